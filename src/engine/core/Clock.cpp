/*
 * Reads the time from a replaceable source, or from the system's clock while none is set. Minutes
 * follow it, cut to whole ones: 119 seconds give 1.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine::clock {
namespace {

std::function<double()> source;

}  // namespace

double seconds() {
    if (source) return source();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int32_t minutes() {
    return static_cast<int32_t>(seconds() / 60);
}

void setSource(std::function<double()> secondsSinceEpoch) {
    source = std::move(secondsSinceEpoch);
}

}  // namespace engine::clock
