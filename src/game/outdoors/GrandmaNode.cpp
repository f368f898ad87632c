/*
 * Takes a grandma across the window and, if mud hits her on the way, makes her stop, shout and run
 * off. `update` moves her only while she walks or runs, and returns her to Idle once she has left
 * the window.
 */
#include "game/outdoors/GrandmaNode.h"

#include "game/outdoors/Throwing.h"

bool GrandmaNode::init(grandmaType type) {
    type_ = type;
    if (!initWalker(format("nonna%d_f0.png", type), format("nonna%d_walk", type))) return false;
    angryAnimation_ = animations().get(format("nonna%d_angry", type), ANIMATIONS);
    if (angryAnimation_) angryAnimation_->setDelay(1);
    return true;
}

void GrandmaNode::changeState(grandmaState state) {
    halt();
    state_ = state;
    switch (state) {
        case grandmaState::Idle: setSpriteFrame(walkAnimation_->getFirstFrame()); break;
        // A walk at 100 becomes a run at 700.
        case grandmaState::RunningAway: runAction(stride(7 * getVelocity(), "footstep_run.mp3")); break;
        case grandmaState::WalkingIn:
            // Cleared only here, so what was stuck on her stays while she shouts and runs, and is
            // gone when she next comes in.
            removeAllChildren();
            walkIn();
            break;
        case grandmaState::Angry: shout(); break;
    }
}

void GrandmaNode::shout() {
    utter("nonna_urlo_1.mp3");
    throwing::stickMudOn(this, 0.53f, 0.6f);
    runAction(sequence(animate(angryAnimation_), call(this, &GrandmaNode::goToRunState)));
}

void GrandmaNode::update(float seconds) {
    if (state_ != grandmaState::RunningAway && state_ != grandmaState::WalkingIn) return;
    advance(seconds, 0.25f, 2);
    if (hasLeftWindow()) changeState(grandmaState::Idle);
}
