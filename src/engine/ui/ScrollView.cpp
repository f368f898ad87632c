/*
 * Scrolls by moving a container node behind a clipped view. While finger_ is set, touch moves
 * shift the content directly and the timer only measures their speed; once the finger lifts, the
 * same timer spends that speed in a glide. Drags, glides and setContentOffset all end in
 * moveContent, which tells the delegate. A drag that is broken off, by a cancelled touch,
 * disabling or leaving the stage, puts the content back within its ends with no glide.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Dispatcher.h"

namespace engine {
namespace {

/// Past an end the content follows this share of the finger's movement.
constexpr float PULL_RESISTANCE = 0.4f;
/// The share of the latest step in the finger's measured speed.
constexpr float SPEED_SMOOTHING = 0.5f;
// Rates of exponential decay, a second.
constexpr float FRICTION = 3;
constexpr float FRICTION_PAST_END = 35;
constexpr float SPRING = 14;
// A glide ends below this speed and this near its end.
constexpr float REST_SPEED = 20;
constexpr float REST_DISTANCE = 0.5f;

}  // namespace

ScrollView::ScrollView() : container_(Node::create()), listener_(TouchListener::forwardingTo(this)) {
    setAnchorPoint({0, 0});
    // Called on Node, because this class's own override would add the container to itself.
    Node::addChild(container_, 0);
    listener_->swallows = true;
}

ScrollView* ScrollView::create(Size viewSize) {
    auto* view = make<ScrollView>();
    return view->initWithViewSize(viewSize) ? view : nullptr;
}

bool ScrollView::initWithViewSize(Size viewSize) {
    setViewSize(viewSize);
    setContentSize(viewSize);
    return true;
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    container_->setContentSize(size);
}

// The node's own content size is that of what scrolls, so the box has to come from view().
Rect ScrollView::getBoundingBox() const {
    return transformed(view(), getNodeToParentTransform());
}

void ScrollView::setContentOffset(Vec2 offset) {
    gliding_ = false;
    velocity_ = {0, 0};
    moveContent(offset);
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) abandonDrag();
}

// Off the stage the number just waits for onEnter, which registers the listener with it.
void ScrollView::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (isOnStage()) dispatcher().addFixed(listener_, priority, this);
}

void ScrollView::onEnter() {
    Layer::onEnter();
    dispatcher().addFixed(listener_, touchPriority_, this);
    schedule("scroll", 0, [this](float seconds) { advance(seconds); });
}

void ScrollView::onExit() {
    abandonDrag();
    if (touchPriority_ != 0) dispatcher().remove(listener_);
    Layer::onExit();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // The same id again means that a subclass declined the earlier touch after this view had taken it.
    if (finger_ == touch.id) finger_.reset();
    const Vec2 point = convertToNodeSpace(touch.location);
    if (finger_ || !touchEnabled_ || !isShown() || !view().contains(point)) return false;
    finger_ = touch.id;
    fingerPoint_ = point;
    draggedThisStep_ = velocity_ = {0, 0};
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (finger_ != touch.id) return;
    const Vec2 point = convertToNodeSpace(touch.location);
    const Vec2 drag = (point - std::exchange(fingerPoint_, point)) * axes();
    draggedThisStep_ += drag;

    const Vec2 offset = getContentOffset();
    // Undoes the resistance, adds the drag in full, then resists again, so a move that crosses an
    // end is slowed only beyond it. At 40 past an end the finger has really pulled 100; a drag of
    // 10 more makes 110, which shows as 44.
    const Vec2 unresisted = withinEnds(offset) + (offset - withinEnds(offset)) / PULL_RESISTANCE + drag;
    const Vec2 inside = withinEnds(unresisted);
    moveContent(bounces_ ? inside + (unresisted - inside) * PULL_RESISTANCE : inside);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (finger_ != touch.id) return;
    finger_.reset();
    gliding_ = true;
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (finger_ == touch.id) abandonDrag();
}

void ScrollView::abandonDrag() {
    // Without a finger down this does nothing, so a glide goes on. The finger is cleared before
    // the content moves, so a delegate told of the move finds isDragging false.
    if (!std::exchange(finger_, std::nullopt)) return;
    setContentOffset(withinEnds(getContentOffset()));
}

Vec2 ScrollView::axes() const {
    const bool both = direction_ == Direction::Both;
    return {both || direction_ == Direction::Horizontal, both || direction_ == Direction::Vertical};
}

Vec2 ScrollView::minOffset() const {
    // Content smaller than the view keeps to the left and to the top.
    const Vec2 spare = viewSize_.toVec2() - container_->getContentSize().toVec2();
    // A view of 100 by 100 on content of 300 by 300 gives -200 both ways. On content of 60 by 60
    // it gives 0 across and 40 up, and withinEnds then allows just that one offset.
    return {std::min(spare.x, 0.0f), spare.y};
}

Vec2 ScrollView::withinEnds(Vec2 offset) const {
    const Vec2 low = minOffset();
    // An axis that does not scroll is not clamped: it keeps whatever offset it was given.
    return glm::mix(offset, glm::clamp(offset, low, glm::max(low, Vec2(0))), axes());
}

void ScrollView::moveContent(Vec2 offset) {
    if (offset == getContentOffset()) return;
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::advance(float seconds) {
    if (finger_) {
        // Averages the finger's speed with the latest step. A finger at rest drags 0, which halves
        // the speed each step, so one that pauses before lifting throws the content little or not
        // at all.
        velocity_ = glm::mix(velocity_, std::exchange(draggedThisStep_, Vec2(0)) / seconds, SPEED_SMOOTHING);
    } else if (gliding_) {
        glide(seconds);
    }
}

// Decay by exp(-seconds * rate) does not depend on how time is cut into steps. Inside the ends
// half a second leaves about 22% of the speed; past an end a tenth of a second leaves about 3%,
// while the spring draws the overshoot in.
void ScrollView::glide(float seconds) {
    const Vec2 coasted = getContentOffset() + velocity_ * seconds;
    const Vec2 inside = withinEnds(coasted);
    for (const int axis : {0, 1}) {
        velocity_[axis] *= std::exp(-seconds * (coasted[axis] == inside[axis] ? FRICTION : FRICTION_PAST_END));
    }
    const Vec2 pastEnd = bounces_ ? (coasted - inside) * std::exp(-seconds * SPRING) : Vec2(0);
    // Set before moveContent, since the delegate may call setContentOffset from there to stop the
    // glide. The last step drops what is left of the overshoot, so the content rests exactly on
    // its end.
    gliding_ = glm::length(velocity_) > REST_SPEED || glm::length(pastEnd) > REST_DISTANCE;
    moveContent(gliding_ ? inside + pastEnd : inside);
}

void ScrollView::drawWithChildren(DrawList& list, const Transform& toWorld) {
    const Rect box = transformed(view(), toWorld);
    if (list.mayShow(box)) list.scissored(box, [&] { Node::drawWithChildren(list, toWorld); });
}

}  // namespace engine
