/*
 * Runs two linked state machines, one for the bush and one for the child inside it. `changeState`
 * starts the moves of the bush, while the child's action sequences report back by setting
 * `childState_` when they reach a certain point. `update` reads that report and sends the bush on,
 * so a round goes WalkingIn, ChildUp, perhaps ChildHit, WalkingOut and back to Idle.
 */
#include "game/outdoors/BushNode.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "game/outdoors/Throwing.h"

namespace {

constexpr char KIDS_SHEET[] = "bimbi_bush.plist";
constexpr char KIDS_ANIMATIONS[] = "bimbi_SheetAnimations.plist";

}  // namespace

bool BushNode::init() {
    setVelocity(random::between(100, 150));
    if (!initWalker("cesp1_f0.png", "cesp_walk")) return false;
    standUpAnimation_ = animations().get("cesp_up", ANIMATIONS);
    return addKid(random::integer(1, 6));
}

BushNode::~BushNode() {
    spriteFrames().removeSheet(KIDS_SHEET);
}

bool BushNode::addKid(int type) {
    spriteFrames().addSheet(KIDS_SHEET);
    preThrowAnimation_ = animations().get(format("bimbo%d_prelancio", type), KIDS_ANIMATIONS);
    throwAnimation_ = animations().get(format("bimbo%d_lancio", type), KIDS_ANIMATIONS);
    hitAnimation_ = animations().get(format("bimbo%d_colpito", type), KIDS_ANIMATIONS);
    kid_ = Sprite::createWithSpriteFrameName(format("bimbo%d_f0.png", type));
    if (!kid_) return false;
    kidRest_ = pointIn(this, 0.5f, 0.4f);
    kidUp_ = kidRest_ + Vec2(0, 100);
    kid_->setPosition(kidRest_);
    kid_->setScale(0.8f);
    kid_->setOpacity(0);
    // Whatever hangs on the child fades in and out with him.
    kid_->setCascadeOpacityEnabled(true);
    addChild(kid_, -1);
    return true;
}

void BushNode::changeState(bushState state) {
    halt();
    if (mud_) mud_->removeFromParent();
    state_ = state;
    switch (state) {
        case bushState::Idle: break;
        case bushState::WalkingIn:
            chooseStop();
            walkIn();
            break;
        case bushState::ChildUp: raiseKid(); break;
        case bushState::WalkingOut: walkOut(); break;
        case bushState::ChildHit: hitKid(); break;
    }
}

void BushNode::chooseStop() {
    const float width = stage().windowSize().width;
    stopX_ = random::integer(static_cast<int>(0.1f * width), static_cast<int>(0.6f * width));
}

// In a window 1000 wide with `stopX_` at 300, a bush going right stops beyond 300 and one going
// left below 700.
bool BushNode::isPastStop(float x) const {
    if (getDirection() == Direction::Right) return x > stopX_;
    return getDirection() == Direction::Left && x < stage().windowSize().width - stopX_;
}

void BushNode::raiseKid() {
    runAction(animateReversed(standUpAnimation_));
    kid_->setPosition(kidRest_);
    // The fade takes no time: it shows the child while he is still at rest behind the bush, and
    // only then does he move up.
    Action* rise = sequence(animate(preThrowAnimation_), fadeIn(0), easeBackOut(moveTo(1, kidUp_)),
                            call([this] { changeStateInternal(childState::Up); }));
    Action* toss = sequence(call(this, &BushNode::setlaunched), animate(throwAnimation_), sound("woosh1.mp3"));
    kid_->runAction(sequence(rise, delay(1), toss, delay(1), sinkKid(1, childState::Down)));
}

void BushNode::hitKid() {
    mud_ = throwing::stickMudOn(kid_, 0.5f, 0.8f);
    throwing::scream();
    // Ends the sequence of `raiseKid`, so a child hit before his toss does not set `launched_`,
    // and no late Down is reported.
    kid_->stopAllActions();
    kid_->runAction(sequence(animate(hitAnimation_), easeExponentialIn(moveTo(1, kidUp_)), delay(1),
                             sinkKid(0.3f, childState::DownAfterHit)));
}

Action* BushNode::sinkKid(float rest, childState then) {
    return sequence(easeSineInOut(moveTo(0.5f, kidRest_)), delay(rest), fadeOut(0),
                    call([this, then] { changeStateInternal(then); }));
}

void BushNode::walkOut() {
    // At a velocity of 150, a bush whose child was hit leaves at 300.
    const float haste = childState_ == childState::DownAfterHit ? 2 : 1;
    // The walk is made now but runs only after the standing up, so the lambda's reference has to
    // keep it alive until then.
    const RefPtr<Action> walk = stride(haste * getVelocity(), WALK_SOUND);
    runAction(sequence(animate(standUpAnimation_), call([this, walk] { runAction(walk); })));
}

void BushNode::update(float seconds) {
    if ((state_ == bushState::ChildUp && childState_ == childState::Down) ||
        (state_ == bushState::ChildHit && childState_ == childState::DownAfterHit)) {
        // `walkOut` reads `childState_` to choose its haste, so the child's state may be cleared
        // only afterwards.
        changeState(bushState::WalkingOut);
        changeStateInternal(childState::None);
    }
    if (state_ != bushState::WalkingIn && state_ != bushState::WalkingOut) return;

    // The stop is tested with the position before this frame's step, so the bush halts one frame
    // after passing it.
    const float oldX = getPositionX();
    advance(seconds, 0.5f, 3);
    if (state_ == bushState::WalkingIn && isPastStop(oldX)) {
        changeStateInternal(childState::Rising);
        changeState(bushState::ChildUp);
    }
    if (hasLeftWindow()) changeState(bushState::Idle);
}
