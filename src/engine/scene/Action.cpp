#include "engine/scene/Action.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
}

bool Action::step(float seconds) {
    constexpr double ROUNDING = 1e-5;
    advance(seconds);
    const bool ended = elapsed_ + ROUNDING >= duration_;
    update(ended ? 1.0f : static_cast<float>(elapsed_ / duration_));
    return ended;
}

}  // namespace engine
