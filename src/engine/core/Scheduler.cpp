/*
 * Advances a list of timers in order, once a step. Ending a timer only clears its owner, because
 * the request may come from a callback while the list is being walked; `step` drops such timers
 * afterwards.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::schedule(Ref* owner, const std::string& key, float interval, Repeat repeat, Callback callback) {
    unschedule(owner, key);
    timers_.push_back(std::make_unique<Timer>(Timer{owner, key, interval, repeat, std::move(callback)}));
}

void Scheduler::unschedule(const Ref* owner, const std::string& key) {
    for (auto& timer : timers_) {
        if (timer->owner == owner && timer->key == key) timer->owner = nullptr;
    }
}

void Scheduler::unscheduleAll(const Ref* owner) {
    for (auto& timer : timers_) {
        if (timer->owner == owner) timer->owner = nullptr;
    }
}

void Scheduler::setPaused(const Ref* owner, bool paused) {
    for (auto& timer : timers_) {
        if (timer->owner == owner) timer->paused = paused;
    }
}

void Scheduler::step(float seconds) {
    // Callbacks may add timers, which wait for the next step; ended ones are only marked until the loop is over.
    for (size_t i = 0, count = timers_.size(); i < count; ++i) advance(*timers_[i], seconds);

    // Ended timers are destroyed with `all`, after `timers_` is whole again, so destructors of
    // their captures may call the scheduler.
    std::vector<std::unique_ptr<Timer>> all = std::exchange(timers_, {});
    for (auto& timer : all) {
        if (timer->owner) timers_.push_back(std::move(timer));
    }
}

void Scheduler::advance(Timer& timer, float seconds) {
    // Step lengths add up inexactly; this lets a timer fire on the step that all but reaches its
    // interval.
    constexpr double ROUNDING = 1e-5;
    // Keeps the owner alive until the callback returns.
    const RefPtr<Ref> owner = timer.owner.get();
    if (!owner || timer.paused) return;
    timer.elapsed += seconds;
    if (timer.elapsed + ROUNDING < timer.interval) return;

    // An interval of 0.5 in steps of 0.2 fires at 0.6 and carries 0.1 over. A step longer than the
    // interval gives one call, told the whole step.
    const float period = std::max(timer.interval, seconds);
    timer.elapsed -= period;
    if (timer.repeat == Repeat::Once) timer.owner = nullptr;
    timer.callback(period);
}

Scheduler& scheduler() {
    static auto& instance = *new Scheduler;
    return instance;
}

}  // namespace engine
