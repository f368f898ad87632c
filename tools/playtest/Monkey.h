#pragma once

#include <fstream>
#include <random>
#include <set>

#include "playtest/Script.h"

/// Plays at random and watches for what must never happen. Everything it does is a script line, written down
/// first, so that even a crash leaves a script that repeats it.
class Monkey {
public:
    explicit Monkey(GameRun& game);

    /// With a `homePage`, skips the tutorial and keeps coming back to that scene type. Throws `ScriptError`.
    void play(int events, std::optional<int> homePage);

private:
    void act();
    void touch(int finger);
    void perform(const std::string& line);
    std::string anyTarget();
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(dice_); }
    bool chance(float share) { return between(0, 1) < share; }

    void watchFrame();
    void watchLoops(bool pageChanged);

    GameRun& game_;
    Script script_;
    std::mt19937 dice_;  // Its own, so that the script alone gives the game the same draws.
    std::string recordPath_;
    std::ofstream record_;

    std::set<std::string> reached_;
    engine::WeakPtr<engine::Node> scene_;
    std::vector<std::string> loops_, inheritedLoops_;
    double pageSince_ = 0;
    double inputLastOn_ = 0;
};
