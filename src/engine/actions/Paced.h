#pragma once

#include <algorithm>
#include <functional>

#include "engine/scene/Action.h"

namespace engine {

/// A gradual change that an ease can bend in place, so that an eased move or turn is one action and not two. Its
/// pace then behaves as the ease's would: the curve never sees progress below 0, and the end is exact.
class Paced : public Action {
public:
    /// Takes 0 to 0 and 1 to 1.
    using Curve = std::function<float(float)>;

    explicit Paced(float duration) : Action(duration) {}

    void update(float progress) final {
        if (pace_) progress = progress >= 1 ? 1 : pace_(std::max(0.0f, progress));
        place(progress);
    }

    /// False when it follows a curve already, which another ease has to wrap.
    bool takesPace() const { return !pace_; }
    void setPace(Curve curve) { pace_ = std::move(curve); }

protected:
    /// Puts the target where it is at `progress`, which an ease may take beyond 0 and 1.
    virtual void place(float progress) = 0;

private:
    Curve pace_;
};

}  // namespace engine
