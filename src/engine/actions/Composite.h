#pragma once

#include <cmath>

#include "engine/scene/Action.h"

namespace engine {

/// Base of the actions that run other actions. It works in seconds rather than in progress, so that a part may be
/// endless.
class Composite : public Action {
public:
    explicit Composite(double seconds) : Action(static_cast<float>(seconds)), seconds_(seconds) {}

    void start(Node* target) override;
    void update(float progress) override { seek(progress * seconds_); }
    bool step(float seconds) override;

protected:
    /// Runs the parts up to `time` from the start.
    virtual void seek(double time) = 0;

    void startPart(Action& part);
    static void seekPart(Action& part, double time) {
        const float duration = part.getDuration();
        if (std::isfinite(duration)) {
            part.update(duration > 0 ? static_cast<float>(time / duration) : 1);
        } else {
            seekEndlessPart(part, time);
        }
    }
    static bool hasReached(double time, double moment) {
        constexpr double ROUNDING = 1e-5;
        return time + ROUNDING >= moment;
    }
    /// True once a callback has stopped the whole expression that this action is in.
    bool wasStopped() const;

private:
    static void seekEndlessPart(Action& part, double time);

    double seconds_;
    const Action* outermost_ = this;
};

}  // namespace engine
