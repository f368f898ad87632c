#pragma once

#include <cstdint>

/// The one generator behind every draw, so that a seed repeats a whole game. Main thread only.
namespace engine::random {

void seed(uint32_t value);
void seedFromEntropy();

uint32_t bits();
/// In [0, 1).
float fraction();
/// In [low, high).
float between(float low, float high);
/// From 0 to count - 1; 0 when count is not positive.
int below(int count);
/// From low to high, both included.
int integer(int low, int high);
bool coin();
/// -1 or 1.
float sign();

}  // namespace engine::random
