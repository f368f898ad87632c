#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Timed callbacks, known by owner and key. A timer ends with its owner. Nodes use it through `Node::schedule`.
class Scheduler {
public:
    /// Receives the seconds since its last call.
    using Callback = std::function<void(float)>;
    enum class Repeat { Once, Forever };

    /// Replaces the owner's timer of the same key. An interval of 0 fires at every step.
    void schedule(Ref* owner, const std::string& key, float interval, Repeat repeat, Callback callback);
    void unschedule(const Ref* owner, const std::string& key);
    void unscheduleAll(const Ref* owner);
    /// Holds or lets go the timers that the owner has now.
    void setPaused(const Ref* owner, bool paused);

    void step(float seconds);

private:
    struct Timer {
        WeakPtr<Ref> owner;  // Null once the timer has ended.
        std::string key;
        float interval;
        Repeat repeat;
        Callback callback;
        double elapsed = 0;
        bool paused = false;
    };

    static void advance(Timer& timer, float seconds);

    std::vector<std::unique_ptr<Timer>> timers_;
};

Scheduler& scheduler();

}  // namespace engine
