#pragma once

#include <string>

#include "KORVO/services/KORVO_AudioEngine.h"

/// A looping effect that stops when its owner goes, whichever way the page is left. Keep it as a member.
class LoopedSound {
public:
    explicit LoopedSound(std::string file) : file_(std::move(file)) {}
    LoopedSound(const LoopedSound&) = delete;
    LoopedSound& operator=(const LoopedSound&) = delete;
    ~LoopedSound() { stop(); }

    /// Does nothing while it plays.
    void start();
    void stop();
    /// False also while the player has turned the effects off.
    bool isPlaying() const;

private:
    std::string file_;
    int id_ = KORVO_AudioEngine::NO_SOUND;
};
