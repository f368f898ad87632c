/*
 * Keeps the future of each worker's thread, so that quitting can wait for them all; `mutex` guards
 * the list.
 */
#include "engine/platform/Workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <vector>

namespace engine {

namespace {

std::atomic<bool> stopping = false;
std::mutex mutex;
std::vector<std::future<void>> workers;

void forgetFinished() {
    // Destroying an unfinished future of `std::async` would block, so only finished ones go.
    std::erase_if(workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

}  // namespace

void startWorker(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    // Checked under the lock: a worker is either listed before `stopWorkers` takes the list, or
    // never started.
    if (stopping) return;
    forgetFinished();
    workers.push_back(std::async(std::launch::async, std::move(work)));
}

bool workersAreStopping() {
    return stopping;
}

void stopWorkers() {
    std::vector<std::future<void>> remaining;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        remaining.swap(workers);
    }
    // Waits without the lock, which a worker may itself need in `startWorker`.
    for (const auto& worker : remaining) worker.wait();
}

void resumeWorkers() {
    const std::lock_guard lock(mutex);
    stopping = false;
}

int runningWorkers() {
    const std::lock_guard lock(mutex);
    forgetFinished();
    return static_cast<int>(workers.size());
}

}  // namespace engine
