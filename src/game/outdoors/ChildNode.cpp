/*
 * Plays a child's round as action sequences that lead back to hiding. Popping out and being hit
 * both finish with `retreat`, whose last step calls `changeState` again with Hidden. A new state
 * stops the running sequence first, so a hit before the throw also cancels the throw.
 */
#include "game/outdoors/ChildNode.h"

#include "game/outdoors/Throwing.h"

namespace {

constexpr char ANIMATIONS[] = "war_SheetAnimations.plist";

}  // namespace

bool ChildNode::init(int type) {
    type_ = type;
    spriteFrames().addSheet(SHEET);
    baseAnimation_ = animations().get(format("b%d_base", type), ANIMATIONS);
    throwAnimation_ = animations().get(format("b%d_lancio", type), ANIMATIONS);
    hitAnimation_ = animations().get(format("b%d_colpito", type), ANIMATIONS);
    return baseAnimation_ && initWithSpriteFrameName(format("b%d_1.png", type));
}

void ChildNode::changeState(childWarState state) {
    stopAllActions();
    removeAllChildren();
    state_ = state;
    setVisible(state != childWarState::Hidden);
    switch (state) {
        case childWarState::Hidden: hide(); break;
        case childWarState::PoppingOut: popOut(); break;
        case childWarState::Hit: getHit(); break;
    }
}

void ChildNode::hide() {
    setHitDisable();
    setPosition(posIn_);
    // It may be sent out again before the animation's first step.
    setSpriteFrame(baseAnimation_->getFirstFrame());
    runAction(animate(baseAnimation_));
}

void ChildNode::popOut() {
    // A hit counts only once the child is fully out, and from then on until `retreat` has waited
    // its half second.
    runAction(sequence(easeBackOut(moveTo(0.5f, posOut_)), call(this, &ChildNode::setHitEnable), delay(1),
                       animate(throwAnimation_), call(this, &ChildNode::launched), retreat()));
}

void ChildNode::getHit() {
    throwing::scream();
    throwing::stickMudOn(this, 0.5f, 0.8f);
    setHitDisable();
    // Jerks the child down by a tenth of its width, 20 for a width of 200. The shift does not add
    // up, since `retreat` moves to the absolute `posIn_`.
    runAction(sequence(moveBy(0, {0, -0.1f * getBoundingBox().size.width}), animate(hitAnimation_), retreat()));
}

Action* ChildNode::retreat() {
    return sequence(delay(0.5f), call(this, &ChildNode::setHitDisable), easeBackIn(moveTo(0.4f, posIn_)),
                    call(this, &ChildNode::goToInPositionState));
}
