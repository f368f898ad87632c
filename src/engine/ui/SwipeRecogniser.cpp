/*
 * Follows one finger until it has gone MIN_DISTANCE along either axis, then calls back if that
 * direction was asked for. finger_ is the whole state: begin sets it, and enough distance, a lift,
 * a cancel or the timer clears it, after which moves of that touch are ignored.
 */
#include "engine/ui/SwipeRecogniser.h"

#include "engine/scene/Dispatcher.h"

namespace engine {
namespace {

Swipe::Direction directionOf(Vec2 move) {
    // An exact diagonal counts as horizontal.
    if (std::abs(move.x) >= std::abs(move.y)) return move.x > 0 ? Swipe::Right : Swipe::Left;
    return move.y > 0 ? Swipe::Up : Swipe::Down;
}

}  // namespace

SwipeRecogniser* SwipeRecogniser::create(unsigned directions, Callback callback) {
    auto* self = make<SwipeRecogniser>();
    self->directions_ = directions;
    self->callback_ = std::move(callback);
    self->listener_ = make<TouchListener>();
    // The handlers hold a plain pointer: the node owns the listener, and a counted one would keep
    // both alive for ever.
    self->listener_->onBegan = [self](const Touch& touch) { return self->begin(touch); };
    self->listener_->onMoved = [self](const Touch& touch) { self->follow(touch); };
    self->listener_->onEnded = self->listener_->onCancelled = [self](const Touch& touch) { self->end(touch); };
    return self;
}

void SwipeRecogniser::onEnter() {
    Node::onEnter();
    finger_.reset();
    dispatcher().add(listener_, this);
}

bool SwipeRecogniser::begin(const Touch& touch) {
    if (finger_ || !isShown()) return false;
    const Rect area({0, 0}, getParent()->getContentSize());
    if (!area.isEmpty() && !area.contains(getParent()->convertToNodeSpace(touch.location))) return false;
    finger_ = touch.id;
    scheduleOnce("too slow", MAX_SECONDS, [this](float) { finger_.reset(); });
    return true;
}

void SwipeRecogniser::follow(const Touch& touch) {
    const Vec2 move = touch.location - touch.startLocation;
    if (finger_ != touch.id || std::max(std::abs(move.x), std::abs(move.y)) < MIN_DISTANCE) return;
    // The touch is spent even if its direction is not wanted. A move of (70, 50) is Right, so with
    // only Up and Down asked for nothing is called, and turning upwards later does not help.
    finger_.reset();
    const Swipe swipe{directionOf(move), touch.startLocation};
    if (directions_ & swipe.direction) callback_(swipe);
}

void SwipeRecogniser::end(const Touch& touch) {
    if (finger_ == touch.id) finger_.reset();
}

}  // namespace engine
