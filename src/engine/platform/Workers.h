#pragma once

#include <functional>

namespace engine {

/// Runs `work` on a thread of its own, which ends with it. Does nothing once the workers have been stopped.
void startWorker(std::function<void()> work);

/// True once the program is quitting. Long work checks it and gives up; transfers do so by themselves.
bool workersAreStopping();

/// Tells every worker to give up and waits until they have, so that none outlives what it uses. For quitting.
void stopWorkers();
/// Lets workers start again after `stopWorkers`, as at the start of the program. For tests, which quit many times.
void resumeWorkers();

int runningWorkers();

}  // namespace engine
