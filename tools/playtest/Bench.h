#pragma once

#include "playtest/GameRun.h"

/// Measures the floor, the sprite race and every scenario in the "bench" folder beside the program, or only those
/// whose name matches, and prints the figures. Each scenario gets a process of its own, so that its page is cold.
void runBench(const Options& options, uint32_t seed, const std::string& pattern);

/// Plays one scenario and prints its figures as one line of JSON. A scenario is a play script: the last `page`
/// command before `measure` is timed as the build, and every frame after `measure` is drawn and timed.
void benchScenario(GameRun& game, const std::string& path);
