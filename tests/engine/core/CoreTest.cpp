/*
 * Checks the ground rules for object lifetime, callbacks, threads and text that other engine code
 * rests on. The object tests let go of references, often in the middle of a callback, and use weak
 * pointers or counters to see what is still alive or still called. The text tests compare
 * conversions of damaged and overlong input with exact results.
 */
#include <gtest/gtest.h>

#include <thread>
#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Text.h"

using namespace engine;

TEST(Ref, LivesUntilThePoolDrainsUnlessHeld) {
    // make() leaves its object to the autorelease pool, so with only a weak pointer to it the
    // object lives until the pool drains.
    const WeakPtr<Ref> loose = make<Ref>();
    RefPtr<Ref> held = make<Ref>();
    const WeakPtr<Ref> watcher = held.get();
    EXPECT_TRUE(loose);

    drainAutoreleasePool();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(watcher);
    held = nullptr;
    EXPECT_FALSE(watcher);
}

TEST(Ref, AWatcherSeesItsObjectGoEvenWhenAnotherTakesItsPlace) {
    std::vector<WeakPtr<Ref>> gone;
    // Each round frees its object at the closing brace, and the next one may well land at the same
    // address. A watcher that went by address alone would then seem alive again.
    for (int round = 0; round < 8; ++round) {
        const RefPtr<Ref> object = makeRef<Ref>();
        const WeakPtr<Ref> watcher = object.get(), another = object.get();
        EXPECT_TRUE(watcher && another);
        gone.push_back(watcher);
    }
    for (const WeakPtr<Ref>& watcher : gone) EXPECT_FALSE(watcher);
}

TEST(Selector, KeepsItsTargetForTheCallAndThenFallsSilent) {
    struct Target : Ref {
        // Letting go of the owner drops the last reference while this method runs, and the next
        // line still reads a member. So the selector has to hold the target for the length of the
        // call.
        void hear(Ref*) {
            *owner = nullptr;
            ++*calls;
        }
        RefPtr<Target>* owner;
        int* calls;
    };
    int calls = 0;
    auto target = makeRef<Target>();
    target->owner = &target;
    target->calls = &calls;

    const Selector selector(target.get(), &Target::hear);
    selector(nullptr);
    // The selector does not keep its target between calls, so this one finds it gone and does
    // nothing.
    selector(nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(Scheduler, KeepsTimeAndLetsACallbackEndOrReplaceItself) {
    Scheduler timers;
    auto owner = makeRef<Ref>();
    int ticks = 0, chained = 0;
    timers.schedule(owner, "tick", 0.4f, Scheduler::Repeat::Forever, [&](float) { ++ticks; });
    // An interval of 0 fires at the next step. The callback then schedules under its own owner and
    // name, which replaces the very timer that is running.
    timers.schedule(owner, "chain", 0, Scheduler::Repeat::Forever, [&](float) {
        timers.schedule(owner, "chain", 1, Scheduler::Repeat::Once, [&](float) { ++chained; });
    });
    for (int i = 0; i < 240; ++i) timers.step(STEP_SECONDS);
    // Ten ticks of 0.4 seconds fill the 240 steps exactly, so rounding in the sum of steps must
    // not cost a tick.
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(chained, 1);

    owner = nullptr;
    // One second would be enough for two more ticks, so the unchanged count shows that the owner's
    // timers went with it.
    timers.step(1);
    EXPECT_EQ(ticks, 10);
}

TEST(NotificationCenter, ObserversMayChangeTheListDuringAPost) {
    NotificationCenter center;
    auto first = makeRef<Ref>(), removed = makeRef<Ref>(), freed = makeRef<Ref>(), late = makeRef<Ref>();
    std::string heard;
    // Changes the list in four ways while a post walks it: the observer drops both its own
    // entries, drops another's, frees a third observer and adds a fourth. What was dropped or
    // freed stays silent within the same post, and the new one is first heard in the next.
    center.addObserver(first, "news", [&](Ref*) {
        heard += "first ";
        center.removeAllObservers(first);
        center.removeObserver(removed, "news");
        freed = nullptr;
        center.addObserver(late, "news", [&](Ref*) { heard += "late "; });
    });
    center.addObserver(first, "news", [&](Ref*) { heard += "twice "; });
    center.addObserver(removed, "news", [&](Ref*) { heard += "removed "; });
    center.addObserver(freed, "news", [&](Ref*) { heard += "freed "; });

    center.post("news");
    EXPECT_EQ(heard, "first ");
    center.post("news");
    EXPECT_EQ(heard, "first late ");
}

TEST(MainThread, RunsAWorkersTaskOnlyWhenAsked) {
    std::thread::id ranOn;
    // join() makes sure that the task has been handed over, so the unset id below means held back,
    // not late.
    std::thread([&] { runOnMainThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id());
    runMainThreadTasks();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Text, Utf8RoundTripsAndSurvivesDamage) {
    EXPECT_EQ(decodeUtf8("aé日🛁"), U"aé日🛁");
    EXPECT_EQ(encodeUtf8(U"aé日🛁"), "aé日🛁");
    // Each bad byte becomes one replacement mark: C0 80 is a forbidden long form of NUL, and E6 97
    // a three-byte character without its last byte. The z between them survives.
    EXPECT_EQ(decodeUtf8("a\xC0\x80z\xE6\x97"), U"a\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Text, AnExcerptCutsTheBytesAsTheyCameAndThenEscapesThem) {
    const std::string a39(39, 'a'), a40(40, 'a');
    const std::tuple<std::string, size_t, std::string> cases[] = {
        {"rubber duck", 40, "rubber duck"},
        {a40, 40, a40},
        {a40 + "b", 40, a40 + "..."},
        // An escape is never cut in half, and what lies past the cut is not escaped at all.
        {a39 + "\n" + "b", 40, a39 + "\\x0a..."},
        {a40 + "\n", 40, a40 + "..."},
        // A character of several bytes is kept whole or left out.
        {a39 + "é", 40, a39 + "..."},
        {a39 + "é", 41, a39 + "é"},
        {std::string(38, 'a') + "日本", 40, std::string(38, 'a') + "..."},
        {"🛁🛁", 5, "🛁..."},
        {std::string("rev\0olute", 9), 40, "rev\\x00olute"},
        {"\t\r\x1b\x7f", 40, "\\x09\\x0d\\x1b\\x7f"},
        {"C:\\bath\\x0a", 40, "C:\\\\bath\\\\x0a"},
    };
    // The limit counts bytes before escaping. With 39 letters, the two bytes of é would end at 41,
    // so a limit of 40 drops it and 41 keeps it. A backslash in the text is doubled, so typed
    // "\x0a" cannot be taken for an escaped newline.
    for (const auto& [text, longest, shown] : cases) EXPECT_EQ(excerpt(text, longest), shown) << text;
}
