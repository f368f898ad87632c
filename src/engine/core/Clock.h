#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The game advances in steps of this many seconds on every display.
inline constexpr float STEP_SECONDS = 1.0f / 60;

/// The wall clock.
namespace clock {

/// Since the epoch.
double seconds();
/// Whole minutes since the epoch, the unit of every stored time.
int32_t minutes();
/// Replaces the system's clock; an empty function brings it back.
void setSource(std::function<double()> secondsSinceEpoch);

}  // namespace clock
}  // namespace engine
