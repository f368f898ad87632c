#pragma once

#include <string>

#include "KORVO/Engine.h"

/// The sound of a tool at work: one of a few recordings at random, and then a pause however often it is asked for.
class RubbingSound {
public:
    /// The files are `prefix`, a number from 1 to `variants`, and `suffix`. It has to be a member of `owner`.
    RubbingSound(Node* owner, std::string prefix, int variants, std::string suffix, float pauseSeconds);
    /// Sponge and soap.
    static RubbingSound washing(Node* owner) { return {owner, "wash", 3, "_bathroompage.mp3", 1}; }

    void play();

private:
    void endEffect() { pausing_ = false; }

    Node* owner_;
    std::string prefix_;
    std::string suffix_;
    int variants_;
    float pauseSeconds_;
    bool pausing_ = false;
};
