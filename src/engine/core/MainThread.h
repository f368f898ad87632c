#pragma once

#include <cstddef>
#include <functional>

namespace engine {

bool isMainThread();

/// Queues `task` for the start of the next step. Safe from any thread, also while the process quits.
void runOnMainThread(std::function<void()> task);

/// Runs what was queued before the call, and says how many tasks that was; the frame loop does this once a step.
size_t runMainThreadTasks();
/// Drops what was queued, as quitting does. For tests, which quit many times in one process.
void discardMainThreadTasks();

}  // namespace engine
