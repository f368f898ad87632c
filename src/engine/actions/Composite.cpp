/*
 * Starts and steps composites: finite ones by progress through the base class, endless ones by
 * elapsed seconds, with nested ones sharing the outermost action to learn whether they were
 * stopped.
 */
#include "engine/actions/Composite.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

void Composite::start(Node* target) {
    Action::start(target);
    // The node runs only the outermost action itself; a nested composite keeps what `startPart`
    // gave it.
    if (target->isRunning(this)) outermost_ = this;
}

bool Composite::step(float seconds) {
    if (std::isfinite(seconds_)) return Action::step(seconds);
    seek(advance(seconds));
    return false;
}

void Composite::startPart(Action& part) {
    if (auto* composite = dynamic_cast<Composite*>(&part)) composite->outermost_ = outermost_;
    part.start(target_);
}

void Composite::seekEndlessPart(Action& part, double time) {
    if (auto* endless = dynamic_cast<Composite*>(&part)) endless->seek(time);
}

bool Composite::wasStopped() const {
    return !target_->isRunning(outermost_);
}

}  // namespace engine
