/*
 * Turns a sprite into a button that follows one finger and reports press, release, cancel and hold
 * through selectors and the internal event methods. currTouchId_ holds the claimed finger from the
 * press until forgetTouch. propagateEvent_ tells the end and cancel handlers whether the touch is
 * to be reported or was only blocked by a disabled object. The hold timer is an action on the
 * sprite, started by a press and stopped when the touch is forgotten.
 */
#include "KORVO/widgets/KORVO_TouchObject.h"

#include "KORVO/services/KORVO_Notifications.h"
#include "KORVO/widgets/PixelProbe.h"
#include "engine/actions/Actions.h"

KORVO_TouchObject::KORVO_TouchObject() : touchListener_(TouchListener::forwardingTo(this)) {
    // Counts the objects alive; the destructor takes each one off again.
    ++staticCounter;
}

KORVO_TouchObject::~KORVO_TouchObject() {
    --staticCounter;
}

KORVO_TouchObject* KORVO_TouchObject::create(const std::string& file) {
    auto* object = make<KORVO_TouchObject>();
    object->setfilename(file);
    return object->initWithFile(file) ? object : nullptr;
}

KORVO_TouchObject* KORVO_TouchObject::createWithSpriteFrame(SpriteFrame* frame) {
    auto* object = make<KORVO_TouchObject>();
    object->setFromSpriteFrame(true);
    return object->initWithSpriteFrame(frame) ? object : nullptr;
}

KORVO_TouchObject* KORVO_TouchObject::createWithTexture(Texture* texture) {
    auto* object = make<KORVO_TouchObject>();
    return object->initWithTexture(texture) ? object : nullptr;
}

void KORVO_TouchObject::onEnter() {
    if (!disableDispatcher_) attachListener(priorityTouch_);
    notifications().addObserver(this, NOTIFY_DisablePropagateEvent, &KORVO_TouchObject::disablePropagateEvent);
    Sprite::onEnter();
}

void KORVO_TouchObject::onExit() {
    Sprite::onExit();
    if (priorityTouch_ != 0) dispatcher().remove(touchListener_);
}

void KORVO_TouchObject::attachListener(int priority) {
    // Copied to the listener each time it is attached, before the dispatcher gets it.
    touchListener_->swallows = notPassThrough_;
    dispatcher().addFixed(touchListener_, priority, this);
}

void KORVO_TouchObject::removeFromDispatcher() {
    // Also keeps onEnter from attaching the listener again, until addToDispatcher clears the flag.
    disableDispatcher_ = true;
    dispatcher().remove(touchListener_);
    dispatcher().removeListenersOf(this, true);
}

void KORVO_TouchObject::addToDispatcher() {
    disableDispatcher_ = false;
    attachListener(0);
}

void KORVO_TouchObject::updatePriorityTouch(int priority) {
    priorityTouch_ = priority;
    dispatcher().setPriority(touchListener_, priority);
}

bool KORVO_TouchObject::containsTouchLocation(Vec2 world) {
    const Vec2 local = convertToNodeSpace(world);
    const bool inside = Rect({0, 0}, getContentSize()).contains(local);
    // The pixel is read only for a point inside and with the option on. The result goes into the
    // flag, not the return value, so sliding onto a transparent pixel does not end a press.
    isLastTouchOnAlphaChannel_ = inside && discardTouchOnAlphaChannel_ && isTransparent(getColorForPoint(local));
    return inside;
}

Color4 KORVO_TouchObject::getColorForPoint(Vec2 local) {
    return probeColor(*this, local);
}

bool KORVO_TouchObject::onTouchBegan(const Touch& touch) {
    if (!isVisible()) return false;
    propagateEvent_ = true;
    // The call must come first, as it sets the alpha flag read at the end of the condition.
    if (!containsTouchLocation(touch.location) || currTouchId_ != NO_TOUCH || isLastTouchOnAlphaChannel_) return false;
    if (!enabled_) {
        // A disabled object can still claim the touch, to keep it from what lies beneath; this
        // flag then silences its end or cancellation.
        propagateEvent_ = false;
        return notPassThrough_;
    }

    // Set before the callbacks, so that the finger is already taken when they run.
    currTouchId_ = touch.id;
    pressed_(this);
    eventPressedInternal(touch);
    if (hold_) holdEventManagment();
    isPressed_ = true;
    return true;
}

void KORVO_TouchObject::onTouchMoved(const Touch& touch) {
    // Sliding back in does not restore the flag, so a finger that has once left no longer counts
    // as holding.
    if (touch.id == currTouchId_ && !containsTouchLocation(touch.location)) isPressed_ = false;
}

void KORVO_TouchObject::onTouchEnded(const Touch& touch) {
    if (propagateEvent_) {
        if (touch.id != currTouchId_) return;
        if (releaseCounts(touch)) reportRelease();
        // Called for the claimed finger even when the release does not count.
        eventReleasedInternal(touch);
    }
    forgetTouch();
}

void KORVO_TouchObject::onTouchCancelled(const Touch& touch) {
    if (propagateEvent_) {
        if (touch.id != currTouchId_) return;
        cancelled_(this);
        eventCancelledInternal(touch);
    }
    forgetTouch();
}

void KORVO_TouchObject::forgetTouch() {
    isPressed_ = false;
    currTouchId_ = NO_TOUCH;
    // Without this, a hold timer from a short tap could go off during a later press.
    stopActionByTag(HOLD_TAG);
}

void KORVO_TouchObject::setSelectorHold(Selector selector, float seconds) {
    hold_ = std::move(selector);
    // Read when a press starts the timer, so a new delay does not change one already running.
    holdDelay_ = seconds;
}

void KORVO_TouchObject::holdEventManagment() {
    if (!hasAction(HOLD_TAG)) runAction(sequence(delay(holdDelay_), call([this] { holdEventOccur(); })), HOLD_TAG);
}

void KORVO_TouchObject::holdEventOccur() {
    // With a delay of 2 seconds, a finger that slides out after 1 and stays down lets the timer
    // run out, but no hold is reported.
    if (isPressed_) hold_(this);
}
