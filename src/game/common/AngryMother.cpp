/*
 * Plays a scolding as one action sequence that runs on the mother herself: entrance, talking, exit
 * and removal, with a callback before and after the exit. The talking frame fades on a sequence of
 * its own beside it, so the two share their timing constants.
 */
#include "game/common/AngryMother.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"

namespace {

constexpr float FADE_SECONDS = 0.75f;
constexpr float HOLD_SECONDS = 0.5f;
constexpr float LEAVE_SECONDS = 0.5f;

std::string frameName(enEtnia etnia, int frame) {
    return format("angryMom_E%d_F%d.png", etnia, frame);
}

Action* callIfSet(std::function<void()> function) {
    // Calling an empty `std::function` would throw, so no call action is made for one.
    return function ? call(std::move(function)) : nullptr;
}

}  // namespace

AngryMother* AngryMother::create(enEtnia etnia, Vec2 anchor, From from) {
    auto* mother = make<AngryMother>();
    if (!mother->initWithFile(frameName(etnia, 0))) return nullptr;
    mother->etnia_ = etnia;
    scaleToHeight(mother, byAspect(0.9f, 0.9f, 0.8f, 0.8f) * stage().windowSize().height);
    mother->setAnchorPoint(anchor);
    mother->setFlippedX(true);
    mother->setCascadeOpacityEnabled(true);
    // Taken after the scaling, because the bounding box has to be the size she has on the page.
    const Size size = mother->getBoundingBox().size;
    mother->setPosition(-size.width, from == From::BottomLeft ? -size.height : 0);
    return mother;
}

void AngryMother::scold(Action* entrance, std::function<void()> onLeaving, std::function<void()> onGone) {
    Action* leave = easeSineInOut(moveTo(LEAVE_SECONDS, {-getBoundingBox().size.width, 0}));
    // The wait is 2 * 0.75 + 0.5 = 2 seconds, exactly the fade in, hold and fade out of the
    // talking frame. Changing one means changing the other.
    runAction(sequence(entrance, call(this, &AngryMother::showAngryMomF1), delay(2 * FADE_SECONDS + HOLD_SECONDS),
                       callIfSet(std::move(onLeaving)), leave, removeSelf(), callIfSet(std::move(onGone))));
}

void AngryMother::showAngryMomF1() {
    playSound("angryMom_blah.mp3");
    auto* talking = Sprite::create(frameName(etnia_, 1));
    if (!talking) return;
    talking->setAnchorPoint(getAnchorPoint());
    // Puts the same anchor point of both pictures on one spot. The content size is unscaled
    // because the child inherits her scale: anchor (0.5, 0) on a 400 wide picture gives (200, 0).
    talking->setPosition(getAnchorPoint() * getContentSize().toVec2());
    talking->setFlippedX(true);
    talking->setOpacity(0);
    addChild(talking);
    talking->runAction(
        sequence(easeSineInOut(fadeIn(FADE_SECONDS)), delay(HOLD_SECONDS), easeSineInOut(fadeOut(FADE_SECONDS))));
}
