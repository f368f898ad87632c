#pragma once

#include <string>

/// Takes the process's standard error, file descriptor 2, for as long as it lives: what the game logs and whatever any
/// library writes there, from any thread.
class CapturedStandardError {
public:
    CapturedStandardError();
    ~CapturedStandardError();
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    /// All that was written so far.
    std::string text() const;

private:
    int saved_;
    int captured_;
};
