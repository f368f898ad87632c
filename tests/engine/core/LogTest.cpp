#include "engine/core/Log.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <thread>

#include "support/StandardError.h"

using namespace engine;

// A library writes to standard error as it pleases, and SDL's log goes there too: what a thread writes while it
// catches is its own notes, while other threads and the game's own lines still reach standard error.
TEST(Log, WhatALibraryWritesOnACatchingThreadIsThatThreadsNotes) {
    const CapturedStandardError said;
    log::LibraryNotes notes, nested;
    {
        const log::Catching catching(notes);
        std::fprintf(stderr, "decoder: ");
        std::fprintf(stderr, "first note\n");
        std::thread([] { std::fprintf(stderr, "another thread\n"); }).join();
        log::error("game", "its own line");
        {
            const log::Catching inner(nested);
            SDL_Log("from SDL");
        }
        std::fputs("second note\n", stderr);
    }
    std::fprintf(stderr, "after\n");

    EXPECT_EQ(notes.first(), "decoder: first note");
    EXPECT_THAT(nested.first(), testing::HasSubstr("from SDL"));
    EXPECT_EQ(said.text(), "another thread\ngame: error: its own line\nafter\n");
    EXPECT_FALSE(log::LibraryNotes().any());
}
