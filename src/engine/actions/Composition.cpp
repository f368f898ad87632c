/*
 * Builds the actions that run others in order, together or repeatedly. The factory functions work
 * out the total duration and make a composite, whose `seek` takes the time since its start and
 * brings the parts up to it. A part has to be started before it is updated, and again for each new
 * round. Callbacks inside a part may stop the whole expression, so the loops ask about that before
 * they go on to a timed part.
 */
#include "engine/actions/Composition.h"

#include <algorithm>
#include <limits>

#include "engine/actions/Composite.h"

namespace engine {
namespace {

using Parts = std::vector<RefPtr<Action>>;

constexpr double ENDLESS = std::numeric_limits<double>::infinity();

class Sequence : public Composite {
public:
    Sequence(Parts steps, double seconds) : Composite(seconds), steps_(std::move(steps)) { rewind(); }

    void start(Node* target) override {
        Composite::start(target);
        rewind();
    }

private:
    void rewind() {
        current_ = 0;
        currentStep_ = steps_.empty() ? nullptr : steps_.front().get();
        currentBegins_ = 0;
        currentHasStarted_ = false;
    }

    void seek(double time) override {
        while (current_ < steps_.size()) {
            Action& step = *currentStep_;
            const float duration = step.getDuration();
            if (duration > 0 && wasStopped()) return;
            if (!std::exchange(currentHasStarted_, true)) startPart(step);

            const bool isOver = duration <= 0 || hasReached(time, currentBegins_ + duration);
            // With steps of 0.25 and 1 second, a seek to 0.3 finishes the first with a last
            // update, starts the second at 0.25 and seeks it to 0.05.
            if (!isOver) return seekPart(step, time - currentBegins_);
            if (current_ + 1 == steps_.size()) {
                // The last step stays current, and follows an ease beyond the end and back.
                const bool overshoots = !hasReached(getDuration(), time);
                // Within rounding the step gets its exact duration, and so a progress of 1. If a 1
                // second sequence ends with a step of 0.5 and an ease asks for 1.1, that step gets
                // 0.6, a progress of 1.2.
                return seekPart(step, overshoots ? time - currentBegins_ : duration);
            }
            // The place moves on before the last update, because a callback in it may start this
            // action again, and that fresh state must not be overwritten. `step` still refers to
            // the step that is ending.
            currentStep_ = steps_[++current_];
            currentBegins_ += duration;
            currentHasStarted_ = false;
            step.update(1);
        }
    }

    Parts steps_;
    size_t current_ = 0;
    /// The one at `current_`, at hand without a look into the list at every step.
    Action* currentStep_ = nullptr;
    double currentBegins_ = 0;
    bool currentHasStarted_ = false;
};

class Spawn : public Composite {
public:
    Spawn(const Parts& parts, double seconds) : Composite(seconds), parts_(parts.begin(), parts.end()) {}

    void start(Node* target) override {
        Composite::start(target);
        for (auto& [part, ended] : parts_) {
            // Cleared at every start, since a spawn inside a repeat is started once a round.
            ended = false;
            startPart(*part);
        }
    }

private:
    struct Part {
        Part(Action* action) : action(action) {}

        RefPtr<Action> action;
        bool ended = false;
    };

    void seek(double time) override {
        for (auto& [action, ended] : parts_) {
            Action& part = *action;
            if (ended || (part.getDuration() > 0 && wasStopped())) continue;
            // The longest parts follow an ease beyond the end and back.
            ended = part.getDuration() < getDuration() && hasReached(time, part.getDuration());
            // With parts of 0.2 and 1 second, a seek to 0.3 gives the first exactly 0.2, its last
            // update, and the second 0.3.
            seekPart(part, ended ? part.getDuration() : time);
        }
    }

    std::vector<Part> parts_;
};

class Repeat : public Composite {
public:
    // ENDLESS is kept out of the product, because infinity times the 0 of an instant action is
    // NaN.
    Repeat(Action* action, double times)
        : Composite(times == ENDLESS ? ENDLESS : times * action->getDuration()), action_(action), times_(times) {}

    void start(Node* target) override {
        Composite::start(target);
        done_ = 0;
        roundHasStarted_ = false;
    }

private:
    void seek(double time) override {
        const double round = action_->getDuration();
        while (done_ < times_ && !wasStopped()) {
            if (!std::exchange(roundHasStarted_, true)) startPart(*action_);
            // An action of 0.5 seconds, sought to 1.2, ends two rounds and gets 0.2 in the third.
            // The first round takes `time` as it is: for an endless action `0 * round` would be
            // NaN.
            if (!hasReached(time, (done_ + 1) * round)) return seekPart(*action_, done_ ? time - done_ * round : time);
            ++done_;
            roundHasStarted_ = false;
            action_->update(1);
            // An instant round is always over, so without this return the loop would go on for
            // ever within one seek.
            if (round <= 0 && times_ == ENDLESS) return;
        }
    }

    RefPtr<Action> action_;
    double times_;
    double done_ = 0;
    bool roundHasStarted_ = false;
};

Parts withoutNulls(const std::vector<Action*>& actions) {
    Parts parts(actions.begin(), actions.end());
    std::erase_if(parts, [](Action* part) { return !part; });
    return parts;
}

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    Parts parts = withoutNulls(steps);
    double seconds = 0;
    // One endless step makes the sum infinite, and the sequence is then stepped by elapsed
    // seconds.
    for (Action* part : parts) seconds += part->getDuration();
    return make<Sequence>(std::move(parts), seconds);
}

Action* spawn(const std::vector<Action*>& parts) {
    Parts present = withoutNulls(parts);
    float seconds = 0;
    for (Action* part : present) seconds = std::max(seconds, part->getDuration());
    return make<Spawn>(present, seconds);
}

Action* repeat(Action* action, int times) {
    if (!action) return nullptr;
    // A count of 0 or less gives an empty sequence, not null, so the caller still has an action
    // that ends at once.
    return times > 0 ? make<Repeat>(action, times) : sequence();
}

Action* forever(Action* action) {
    return action ? make<Repeat>(action, ENDLESS) : nullptr;
}

}  // namespace engine
