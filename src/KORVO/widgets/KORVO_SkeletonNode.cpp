/*
 * Wraps a skeletal animation in a node that follows one finger at a time. Both the box test and
 * the slot test take the touch in this node's space. A claimed touch is kept in lastTouch_, and
 * its id decides which later events are heard; ending or cancelling clears it, which makes room
 * for the next finger.
 */
#include "KORVO/widgets/KORVO_SkeletonNode.h"

#include <span>

namespace {

constexpr float REMOVAL_DELAY = 1.0f;

/// By winding number. A cross product between -1 and 1 counts as on the edge, and adds nothing.
bool polygonContains(std::span<const Vec2> polygon, Vec2 point) {
    // For the square (0,0), (10,0), (10,10), (0,10) and the point (5,5), the right edge gives a
    // cross product of 50 and adds one; the left edge also gives 50, but going down it needs -1 or
    // less, so the sum is 1: inside.
    int winding = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float cross = (point.y - from.y) * (to.x - from.x) - (to.y - from.y) * (point.x - from.x);
        if (from.y <= point.y && point.y < to.y && cross >= 1) ++winding;
        if (to.y <= point.y && point.y < from.y && cross <= -1) --winding;
    }
    return winding != 0;
}

}  // namespace

KORVO_SkeletonNode* KORVO_SkeletonNode::create(const std::string& json, const std::string& atlas) {
    auto* node = make<KORVO_SkeletonNode>();
    return node->initWithJson(json, atlas, false) ? node : nullptr;
}

bool KORVO_SkeletonNode::initWithJson(const std::string& json, const std::string& atlas, bool disableDispatcher) {
    disableDispatcher_ = disableDispatcher;
    skeleton_ = SkeletonAnimation::create(json, atlas);
    if (!skeleton_) return false;
    setCascadeOpacityEnabled(true);
    addChild(skeleton_);
    return true;
}

void KORVO_SkeletonNode::onEnter() {
    Node::onEnter();
    // Set before the listener is added, and again at each entry, so a changed setting takes effect
    // the next time the node enters.
    listener_->swallows = notPassThrough_;
    if (!disableDispatcher_) dispatcher().add(listener_, this);
    scheduleUpdate();
}

void KORVO_SkeletonNode::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void KORVO_SkeletonNode::removeSkeletonFromParentWithDelay() {
    scheduleOnce("remove", REMOVAL_DELAY, [this](float) { removeFromParent(); });
}

bool KORVO_SkeletonNode::skeletonContainsTouch(const Touch& touch) const {
    if (!isVisible()) return false;
    const Vec2 point = convertToNodeSpace(touch.location);
    return checkSingleSlots_ ? anySlotContains(point) : skeleton_->getBoundingBox().contains(point);
}

bool KORVO_SkeletonNode::anySlotContains(Vec2 point) const {
    const Skeleton& skeleton = skeleton_->getSkeleton();
    std::vector<Vec2> vertices;
    for (size_t slot = 0; slot < skeleton.slotCount(); ++slot) {
        const Attachment* attachment = skeleton.attachment(slot);
        if (!attachment) continue;
        skeleton.computeWorldVertices(slot, vertices);
        // Only the first hullLength vertices form the outline, so there must be at least that
        // many.
        if (polygonContains(std::span(vertices).first(attachment->hullLength), point)) return true;
    }
    return false;
}

bool KORVO_SkeletonNode::onTouchBegan(const Touch& touch) {
    if (lastTouch_ || !enabled_ || !skeletonContainsTouch(touch)) return false;
    // Stored before the callbacks, so that they can already read the touch and its id. isPressed_
    // turns true only after them.
    lastTouch_ = touch;
    pressed_(this);
    eventPressedInternal(touch);
    isPressed_ = true;
    return true;
}

void KORVO_SkeletonNode::onTouchMoved(const Touch& touch) {
    if (touch.id != getCurrTouchId()) return;
    lastTouch_ = touch;
    // Coming back inside does not set the flag again, but the release is still reported, since it
    // depends on where the finger lifts.
    if (!skeletonContainsTouch(touch)) isPressed_ = false;
}

void KORVO_SkeletonNode::onTouchEnded(const Touch& touch) {
    if (touch.id != getCurrTouchId()) return;
    if (skeletonContainsTouch(touch) || disableCheckTouchInside_) released_(this);
    eventReleasedInternal(touch);
    // Last, so that the callbacks above can still read the touch.
    forgetTouch();
}

void KORVO_SkeletonNode::onTouchCancelled(const Touch& touch) {
    if (touch.id != getCurrTouchId()) return;
    cancelled_(this);
    eventCancelledInternal(touch);
    forgetTouch();
}

void KORVO_SkeletonNode::forgetTouch() {
    isPressed_ = false;
    lastTouch_.reset();
}
