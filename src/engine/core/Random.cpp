/*
 * Draws from one shared sequence, so a seed repeats a run only if the draws come in the same order
 * and number.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937 generator;

}  // namespace

void seed(uint32_t value) {
    generator.seed(value);
}

void seedFromEntropy() {
    seed(std::random_device()());
}

uint32_t bits() {
    return static_cast<uint32_t>(generator());
}

float fraction() {
    // A float holds 24 bits exactly; more could round up to 1.
    return static_cast<float>(bits() >> 8) / (1 << 24);
}

float between(float low, float high) {
    return low + (high - low) * fraction();
}

int below(int count) {
    // A count of 0 or less takes no draw from the sequence.
    return count > 0 ? static_cast<int>(bits() % static_cast<uint32_t>(count)) : 0;
}

int integer(int low, int high) {
    // For 3 to 5, below(3) gives 0 to 2.
    return low + below(high - low + 1);
}

bool coin() {
    return bits() & 1;
}

float sign() {
    return coin() ? -1.0f : 1.0f;
}

}  // namespace engine::random
