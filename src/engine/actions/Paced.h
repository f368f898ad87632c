#pragma once

#include <algorithm>

#include "engine/scene/Action.h"

namespace engine {

/// A pace that takes 0 to 0 and 1 to 1: a shape, with the one number that some shapes take. Small and flat, since
/// every eased tween holds one and reads it at every step.
struct Curve {
    float (*shape)(float progress, float parameter) = nullptr;
    float parameter = 0;

    float operator()(float progress) const { return shape(progress, parameter); }
    explicit operator bool() const { return shape != nullptr; }
};

/// A gradual change that an ease can bend in place, so that an eased move or turn is one action and not two. Its
/// pace then behaves as the ease's would: the curve never sees progress below 0, and the end is exact.
class Paced : public Action {
public:
    explicit Paced(float duration) : Action(duration) {}

    void update(float progress) final {
        if (pace_) progress = progress >= 1 ? 1 : pace_(std::max(0.0f, progress));
        place(progress);
    }

    /// False when it follows a curve already, which another ease has to wrap.
    bool takesPace() const { return !pace_; }
    void setPace(Curve curve) { pace_ = curve; }

protected:
    /// Puts the target where it is at `progress`, which an ease may take beyond 0 and 1.
    virtual void place(float progress) = 0;

private:
    Curve pace_;
};

}  // namespace engine
