/*
 * Hands work from any thread to the frame loop as a batch, swapped out under a mutex and run
 * without it.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

Queue& queue() {
    // Never destroyed, so threads can still queue while static objects are torn down.
    static auto& instance = *new Queue;
    return instance;
}

const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

bool isMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void runOnMainThread(std::function<void()> task) {
    const std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

size_t runMainThreadTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(queue().mutex);
        // With the lock released before they run, tasks may queue others, which wait for the next
        // call.
        tasks.swap(queue().tasks);
    }
    for (const auto& task : tasks) task();
    return tasks.size();
}

void discardMainThreadTasks() {
    std::vector<std::function<void()>> tasks;
    // Declared after `tasks`, so it unlocks before their captures are destroyed.
    const std::lock_guard lock(queue().mutex);
    tasks.swap(queue().tasks);
}

}  // namespace engine
