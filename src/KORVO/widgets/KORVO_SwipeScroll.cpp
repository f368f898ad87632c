/*
 * Keeps a row of slots and shifts their positions to follow a finger, a flick or a timer. A touch
 * stops the running slot moves and the timer; lifting the finger snaps the nearest slot to the
 * middle, unless a flick has already started a move. On each update, current_ is worked out again
 * from where the slots stand, and loop mode then turns the row around it. Since turning changes
 * the row's order, tags identify the slots and index their own scales, while current_ is a place
 * in the row.
 */
#include "KORVO/widgets/KORVO_SwipeScroll.h"

#include <cmath>
#include <numbers>

#include "KORVO/services/KORVO_Bridge.h"
#include "engine/ui/SwipeRecogniser.h"

namespace {

constexpr float FIRST_AUTO_MOVE_DELAY = 3;
// The timer waits this long before each advance, the first included, so the first automatic move
// begins 3 + 4 = 7 seconds after the start.
constexpr float AUTO_MOVE_INTERVAL = 4;
constexpr float AUTO_MOVE_SECONDS = 1;
constexpr float SNAP_SECONDS = 0.2f;
constexpr float SETTLING_SECONDS = 0.1f;
constexpr float SCALE_SECONDS = 0.3f;
/// A finger that has gone this share of the area's width from where it came down is dragging, not tapping.
constexpr float TAP_REACH = 0.1f;
/// The current slot gives way to its neighbour once its edge is past these shares of the width.
constexpr float LEFT_LIMIT = 0.55f;
constexpr float RIGHT_LIMIT = 0.45f;
constexpr float STEEPEST_FOLLOWED_DEGREES = 30;

bool goesUpOrDown(Vec2 move) {
    // The angle runs from 0 (right) to 180 (left). A move of (3, 1) is about 18 degrees and (-3,
    // 1) about 162, so both count as sideways; (1, 1) is 45 and does not.
    const float degrees = std::abs(std::atan2(move.y, move.x)) * 180 / std::numbers::pi_v<float>;
    return degrees > STEEPEST_FOLLOWED_DEGREES && degrees < 180 - STEEPEST_FOLLOWED_DEGREES;
}

}  // namespace

KORVO_SwipeScroll* KORVO_SwipeScroll::create(const Rect& area, float spacing,
                                             const std::vector<KORVO_TouchObject*>& slots, bool loop, bool autoMove) {
    auto* self = make<KORVO_SwipeScroll>();
    self->area_ = area;
    self->spacing_ = spacing;
    self->setSlots(slots);
    self->loop_ = loop;
    self->autoMove_ = autoMove;
    return self->init() ? self : nullptr;
}

bool KORVO_SwipeScroll::init() {
    // Nulls go first, so that a list of nothing but nulls fails as an empty one does, and the
    // layout can use each entry unchecked.
    std::erase(slots_, nullptr);
    if (slots_.empty()) {
        KORVO_Bridge::sharedBridge()->trackError("SwipeScroll", "_slots.size() == 0");
        return false;
    }
    setContentSize(area_.size);
    layOut();
    if (slots_.size() < 3) loop_ = false;

    addChild(SwipeRecogniser::create(Swipe::Right | Swipe::Left, [this](const Swipe& swipe) { didSwipe(swipe); }));
    listener_ = TouchListener::forwardingTo(this);
    if (autoMove_)
        runAction(sequence(delay(FIRST_AUTO_MOVE_DELAY), call(this, &KORVO_SwipeScroll::startAutoMove)), AUTO_MOVE_TAG);
    scheduleUpdate();
    return true;
}

void KORVO_SwipeScroll::layOut() {
    // The first slot starts centred. In an area 1000 wide, with slots of 200 and a spacing of 20,
    // x starts at 400, so the centres fall at 500, 720, 940 and so on.
    float x = middle() - slots_.front()->getBoundingBox().size.width / 2;
    for (size_t i = 0; i < slots_.size(); ++i) {
        KORVO_TouchObject* slot = slots_[i];
        const Size size = slot->getBoundingBox().size;
        // The box's middle goes there, wherever the slot's anchor is.
        const Vec2 anchorShift = (slot->getAnchorPoint() - Vec2(0.5f, 0.5f)) * size.toVec2();
        slot->setPosition(Vec2(x + size.width / 2, area_.size.height / 2) + anchorShift);
        x += size.width + spacing_;
        // The slots must not swallow their touches, because the row needs the same finger to drag.
        slot->setNotPassThrough(false);
        slot->setSelectorPressed(this, &KORVO_SwipeScroll::slotPressed);
        slot->setSelectorRelease(this, &KORVO_SwipeScroll::slotReleased);
        slot->setTag(static_cast<int>(i));
        // Pushed in tag order, which is what makes a tag a valid index here.
        ownScales_.push_back(slot->getScale());
        addChild(slot);
    }
}

void KORVO_SwipeScroll::onEnter() {
    Layer::onEnter();
    dispatcher().add(listener_, this);
}

void KORVO_SwipeScroll::setCenterSlotScale(float scale) {
    centreScale_ = scale;
    KORVO_TouchObject* slot = slots_[current_];
    // Worked out from the slot's own scale, so repeated calls do not build up: an own scale of 0.5
    // with 1.2 gives 0.6 each time.
    slot->setScale(ownScales_[slot->getTag()] * scale);
}

void KORVO_SwipeScroll::setCurrentSlot(int tag, float seconds) {
    // Searched by tag, because loop mode may have moved the slot to another index. An unknown tag
    // changes nothing.
    const auto found = std::ranges::find(slots_, tag, &Node::getTag);
    if (found == slots_.end()) return;
    current_ = static_cast<int>(found - slots_.begin());
    const float dx = offsetToMiddle(*found);
    if (seconds > 0) return moveSlot(dx, seconds);
    for (KORVO_TouchObject* slot : slots_) slot->setPositionX(slot->getPositionX() + dx);
}

void KORVO_SwipeScroll::startAutoMove() {
    stopAutoMove();
    runAction(forever(sequence(delay(AUTO_MOVE_INTERVAL), call(this, &KORVO_SwipeScroll::advance))), AUTO_MOVE_TAG);
}

void KORVO_SwipeScroll::advance() {
    // After the last slot comes index 0, so without loop mode the row runs all the way back to its
    // start.
    const size_t next = (current_ + 1) % slots_.size();
    moveSlot(offsetToMiddle(slots_[next]), AUTO_MOVE_SECONDS);
}

void KORVO_SwipeScroll::moveSlot(float dx, float seconds) {
    for (KORVO_TouchObject* slot : slots_) {
        // The offset was measured from where the slots stand now, so what is left of an earlier
        // move must not be added to it.
        slot->stopActionByTag(SLOT_MOVE_TAG);
        slot->runAction(easeSineInOut(moveBy(seconds, {dx, 0})), SLOT_MOVE_TAG);
    }
    // Restarting the wait means that a move cut short by another is not reported by itself. After
    // a snap the report comes 0.2 + 0.1 seconds later.
    stopActionByTag(MOVE_END_TAG);
    runAction(sequence(delay(seconds + SETTLING_SECONDS), call(this, &KORVO_SwipeScroll::moveEnded)), MOVE_END_TAG);
}

void KORVO_SwipeScroll::moveEnded() {
    const int tag = getCurrentSlotId();
    // Compares tags, as the same slot can have another index after the loop has turned.
    if (tag == lastReported_) return;
    lastReported_ = tag;
    slotChangedSelector_(slots_[current_]);
}

void KORVO_SwipeScroll::centerSlot() {
    // In whole points, so that of two slots nearly as far from the middle the one first in the row wins.
    const auto distance = [this](const RefPtr<KORVO_TouchObject>& slot) {
        return std::abs(std::trunc(offsetToMiddle(slot)));
    };
    const auto nearest = std::ranges::min_element(slots_, std::less<>(), distance);
    // Uses the same whole points as the comparison: an offset of 12.7 moves the row by 12, leaving
    // the slot less than a point from the middle.
    moveSlot(std::trunc(offsetToMiddle(*nearest)), SNAP_SECONDS);
}

bool KORVO_SwipeScroll::onTouchBegan(const Touch& touch) {
    if (!enabled_ || touchActive_) return false;
    if (!Rect({0, 0}, getContentSize()).contains(convertToNodeSpace(touch.location))) return false;
    touchActive_ = true;
    touchId_ = touch.id;
    touchStart_ = touch.location;
    handledSwipe_ = false;
    // Stops the row under the finger. pressedSlot_ is left alone, since the slot may already have
    // reported its press for this touch.
    for (KORVO_TouchObject* slot : slots_) slot->stopActionByTag(SLOT_MOVE_TAG);
    if (autoMove_) stopAutoMove();
    return true;
}

void KORVO_SwipeScroll::onTouchMoved(const Touch& touch) {
    // After a handled flick the row is already moving to its target, and dragging it as well would
    // spoil where it lands.
    if (!enabled_ || !isOwnTouch(touch) || handledSwipe_) return;
    if (stopScrollWhenDifferentDirection_ && goesUpOrDown(touch.delta())) return;
    const int reach = static_cast<int>(touch.location.x - touchStart_.x);
    // In an area 1000 wide, a reach of 100 is still a tap and 101 is not. Forgetting the slot is
    // what keeps slotReleased from reporting it.
    if (pressedSlot_ && std::abs(reach) > TAP_REACH * area_.size.width) {
        pressedSlot_->setIsPressed(false);
        pressedSlot_ = nullptr;
        hasMoved_ = true;
    }
    for (KORVO_TouchObject* slot : slots_) slot->setPositionX(slot->getPositionX() + touch.delta().x);
}

void KORVO_SwipeScroll::onTouchEnded(const Touch& touch) {
    // Does not ask for enabled_, so a finger that was down when the row was disabled is still let
    // go. The slot's own release has to arrive before this, as slotReleased needs pressedSlot_.
    if (!isOwnTouch(touch)) return;
    touchActive_ = false;
    touchId_ = KORVO_TouchObject::NO_TOUCH;
    pressedSlot_ = nullptr;
    hasMoved_ = false;
    if (!handledSwipe_) centerSlot();
    if (autoMove_) startAutoMove();
}

void KORVO_SwipeScroll::slotReleased(Ref* slot) {
    if (slot == pressedSlot_.get()) releaseSelector_(slot);
}

void KORVO_SwipeScroll::didSwipe(const Swipe& swipe) {
    if (!enabled_ || !touchActive_) return;
    pressedSlot_ = nullptr;
    hasMoved_ = true;
    int target = -1;
    if (swipe.direction == Swipe::Left && current_ + 1 < static_cast<int>(slots_.size())) target = current_ + 1;
    if (swipe.direction == Swipe::Right && current_ >= 1) target = current_ - 1;
    // At an end of the row there is no target: handledSwipe_ stays false, so the drag goes on and
    // lifting the finger snaps the row back.
    if (target < 0) return;
    handledSwipe_ = true;
    moveSlot(offsetToMiddle(slots_[target]), SNAP_SECONDS);
}

void KORVO_SwipeScroll::update(float) {
    // Comes before the loop turns, which relies on an up-to-date current_.
    followCurrent();
    if (loop_) turnLoop();
}

void KORVO_SwipeScroll::followCurrent() {
    const Rect box = slots_[current_]->getBoundingBox();
    const int last = static_cast<int>(slots_.size()) - 1;
    // In an area 1000 wide, the previous slot takes over when the left edge passes 550, the next
    // when the right edge falls below 450. With slots of 200 and a spacing of 20, a drag of 151 to
    // the left puts the current one at 249 to 449 and the next at 469 to 669, which is within the
    // limits and stays current. Each call goes one slot at most.
    if (box.minX() > LEFT_LIMIT * area_.size.width) {
        current_ = std::max(current_ - 1, 0);
    } else if (box.maxX() < RIGHT_LIMIT * area_.size.width) {
        current_ = std::min(current_ + 1, last);
    } else {
        return;
    }
    if (centreScale_ > 1) scaleSlots(SCALE_SECONDS);
}

void KORVO_SwipeScroll::scaleSlots(float seconds) {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        KORVO_TouchObject* slot = slots_[i];
        const float own = ownScales_[slot->getTag()];
        slot->runAction(scaleTo(seconds, i == current_ ? own * centreScale_ : own));
    }
}

void KORVO_SwipeScroll::turnLoop() {
    // Keeps the current slot at this index, with slots on both sides. Of five slots the index is
    // 2: when current_ becomes 3, the first slot goes to the end and current_ drops to 2, still
    // naming the same slot. One slot moves per call.
    const int half = static_cast<int>(slots_.size()) / 2;
    if (current_ == half) return;
    // The distance between the first two slots serves for the one that changes ends, so the
    // spacing stays even when the slots are equally wide and anchored alike.
    const float step = slots_[1]->getPositionX() - slots_[0]->getPositionX();
    if (current_ > half) {
        RefPtr<KORVO_TouchObject> first = slots_.front();
        slots_.erase(slots_.begin());
        first->setPositionX(slots_.back()->getPositionX() + step);
        slots_.push_back(first);
        --current_;
    } else {
        RefPtr<KORVO_TouchObject> last = slots_.back();
        slots_.pop_back();
        last->setPositionX(slots_.front()->getPositionX() - step);
        slots_.insert(slots_.begin(), last);
        ++current_;
    }
}
