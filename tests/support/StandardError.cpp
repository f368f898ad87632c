/*
 * Points descriptor 2 at an unnamed temporary file and puts the old one back at the end, flushing
 * stderr before each switch.
 */
#include "support/StandardError.h"

#include <unistd.h>

#include <cstdio>

CapturedStandardError::CapturedStandardError() {
    std::fflush(stderr);
    saved_ = dup(2);
    std::FILE* file = std::tmpfile();
    captured_ = dup(fileno(file));
    std::fclose(file);
    dup2(captured_, 2);
}

CapturedStandardError::~CapturedStandardError() {
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    close(captured_);
}

std::string CapturedStandardError::text() const {
    std::fflush(stderr);
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        // Reads at its own offset, since a plain read would move the one that writers to
        // descriptor 2 share.
        const ssize_t got = pread(captured_, buffer, sizeof buffer, at);
        if (got <= 0) return text;
        text.append(buffer, got);
        at += got;
    }
}
