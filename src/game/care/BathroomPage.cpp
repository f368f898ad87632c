/*
 * Tells the bath as a chain of timed actions: the curtain rises, the child undresses behind the
 * partition, jumps into the tub, and later goes between tub and mat. `tubState_` says where the
 * child is, while `busy_` and `motherBusy_` turn presses away until a callback at the end of a
 * stage clears them. `jumpedOutOfvasca` chooses the ending: a clean child gets a balloon and a
 * reward, any other is scolded and jumps back in. Both ways out of the page save the character
 * before the scene changes.
 */
#include "game/care/BathroomPage.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "game/care/BathLayout.h"
#include "game/common/AngryMother.h"
#include "game/common/Balloon.h"
#include "game/common/Room.h"

namespace {

constexpr char PAGE_NAME[] = "BathroomPage";
constexpr float CURTAIN_SECONDS = 0.8f;
const Vec2 BATH_VIEW{0, 0};

}  // namespace

// The callback looks up `child_` when it is called, so it can be bound before the child exists.
BathroomPage::BathroomPage() : foam_(FOAM_CAPACITY, [this](Node& bubble) { child_->removeFromTopLevel(&bubble); }) {}

BathroomPage::~BathroomPage() {
    if (tubState_ == TubState::InTub) shower_.stopDoccia();
    spriteFrames().removeSheet(bath::SHEET);
}

void BathroomPage::onEnter() {
    KORVO_PageLayer::onEnter();
    room::trackStart(PAGE_NAME);
    if (!getEnablePageLayerAnimationOnEnter()) return setup();
    raiseCurtainOverEntry();
    // The wait equals the curtain's rise, so the story starts once the room is in view.
    runAction(sequence(delay(CURTAIN_SECONDS), call(this, &BathroomPage::setup)));
}

/// The page starts panned, so the curtain has to hang where the window is.
void BathroomPage::raiseCurtainOverEntry() {
    Sprite* curtain = getCurtain();
    // A page moved by -300 shows its x = 800 at 500, so on a window 1000 wide the curtain goes to
    // 500 + 300.
    const Vec2 closed = Vec2(getScreenSize().width / 2, getScreenSize().height) - entryView_;
    const Vec2 open = closed + Vec2(0, curtain->getBoundingBox().size.height);
    curtain->stopAllActions();
    curtain->setPosition(closed);
    curtain->runAction(sequence(easeSineInOut(moveTo(CURTAIN_SECONDS, open)), call([this] { endAnimationOnEnter(); })));
}

void BathroomPage::setup() {
    schedule("removeSchiuma", 0.4f, [this](float seconds) { removeSchiuma(seconds); });
    scheduleUpdate();
    // Stays set until the child lands in the tub, which keeps the home button from cutting the
    // scene short.
    busy_ = true;

    // Read before the partition moves, as it has to return to this very place.
    const Vec2 open = partition_->getPosition();
    const Vec2 closed = open - Vec2(partition_->getBoundingBox().size.width, 0);
    const auto slideTo = [](Vec2 place) { return sequence(sound("separe_open.mp3"), moveTo(0.25f, place)); };
    partition_->runAction(sequence(slideTo(closed), delay(0.625f), call(this, &BathroomPage::undressChnWithSound),
                                   delay(0.625f), slideTo(open), call(this, &BathroomPage::jumpIn),
                                   sound("rubinetto.mp3"), delay(0.625f), call(this, &BathroomPage::endAnim)));
}

void BathroomPage::undressChnWithSound() {
    playSound("rubinetto.mp3");
    // The flying copies are made from the worn garments, so this has to come before `undress`.
    for (const DressObject* garment : child_->getWornDresses()) throwOff(garment);
    child_->undress();
    tub_.raiseBodyWater();
}

void BathroomPage::throwOff(const DressObject* garment) {
    const Size screen = getScreenSize();
    auto* flying = Sprite::create(garment->getfilename());
    scaleToWidth(flying, 0.25f * screen.width);
    flying->setPosition(0.75f * roomWidth_, screen.height / 2);
    addChild(flying, bath::FlyingClothesDepth);

    const float side = random::sign();
    // Starting at half the screen's height, a rise of 0.5 to 0.7 of it ends at 1.0 to 1.2, at the
    // top edge or above, where the sprite removes itself.
    const Vec2 flight{side * random::between(0.15f, 0.3f) * screen.width, random::between(0.5f, 0.7f) * screen.height};
    flying->runAction(sequence(easeIn(spawn(moveBy(0.5f, flight), rotateBy(0.5f, 720)), 2), removeSelf()));
}

void BathroomPage::update(float) {
    child_->clearStencil();
    // A finger on a tap never reaches the page, but it holds the child's face all the same.
    const bool held = touch_.fingerDown || shower_.temperature() != enTemperaturaVasca::Neutral;
    const enExpressionTypes face = child_->getCurrentExpression();
    if (face == enExpressionTypes::None || held || tubState_ != TubState::InTub) return;
    // A face of the `In` kind is ended by its own counterpart, and any other by `HappyOut`.
    const bool holdsFace = expression::kindOf(face) == expression::Kind::In;
    child_->runExpression(holdsFace ? expression::outOf(face) : enExpressionTypes::HappyOut);
}

Action* BathroomPage::panTo(Vec2 view) {
    return easeSineInOut(moveTo(0.4f, view));
}

void BathroomPage::jumpTo(Vec2 spot, void (BathroomPage::*landed)()) {
    // Holds until `landed` sets the next state, so neither the tub nor the mat answers in mid-air.
    tubState_ = TubState::Jumping;
    child_->runAction(sequence(engine::jumpTo(0.5f, spot, 0.35f * getScreenSize().height), call(this, landed)));
}

void BathroomPage::vascaPressed(Ref*) {
    if (tubState_ == TubState::OnMat && !motherBusy_) jumpIn();
}

void BathroomPage::jumpIn() {
    // A clean child may be sent back into the tub too, and its balloon must not stay behind.
    removeChild(balloon_);
    jumpTo(tub_.bathSpot(), &BathroomPage::jumpedInVasca);
}

void BathroomPage::jumpedInVasca() {
    tubState_ = TubState::InTub;
    busy_ = false;
    runAction(panTo(BATH_VIEW));
    tub_.childLands();
    hints_.restartHints();
}

void BathroomPage::tappetoPressed(Ref*) {
    // The child leaves only from a settled seat in the tub. `busy_`, set next, also blocks the
    // home button during the jump.
    if (tubState_ != TubState::InTub || busy_ || motherBusy_) return;
    busy_ = true;
    stopShower();
    relax(enExpressionTypes::SadIn);
    relax(enExpressionTypes::HappyIn);
    tub_.childLeaves();
    jumpTo(matSpot_, &BathroomPage::jumpedOutOfvasca);
}

void BathroomPage::jumpedOutOfvasca() {
    if (isClean()) {
        runAction(panTo(matView_));
        celebrate();
    } else {
        // `busy_` is still set from `tappetoPressed` and stays so until the child is in the tub
        // again. This second flag keeps a press on the tub from starting that jump while the
        // mother is there.
        motherBusy_ = true;
        runAction(sequence(panTo(matView_), call(this, &BathroomPage::showAngryMom)));
    }
    tub_.childIsOut();
    tubState_ = TubState::OnMat;
    hints_.childIsOut();
}

void BathroomPage::celebrate() {
    hints_.setShown(false);
    auto* balloon = Balloon::create(Balloon::To::Bedroom, Vec2(0.5f, 0.75f) * child_->getBoundingBox().size.toVec2());
    balloon->setFlippedX(true);
    balloon->setSelectorPressed(this, &BathroomPage::hintPressed);
    addChild(balloon, bath::HintDepth);
    balloon->open();
    balloon_ = balloon;

    // A child that bathes again in the same visit gets a new balloon but no second reward.
    if (!std::exchange(rewardShown_, true)) room::showReward(this, bath::RewardDepth, PAGE_NAME, {}, matView_);
    // The balloon's `hintPressed` does nothing while this is set.
    busy_ = false;
}

void BathroomPage::showAngryMom() {
    auto* mother = AngryMother::create(child_->getEtnia(), {byAspect(0.5f, 0.5f, 0.33f, 0.33f), 0});
    addChild(mother, bath::OverlayDepth);
    mother->scold(
        AngryMother::comeIn({(matSpot_.x - tub_.bathSpot().x) / 2, 0}), [this] { hideAngryMom(); },
        [this] { angryMomHidden(); });
    child_->runExpression(enExpressionTypes::WowIn);
    hints_.resumeWithWhatIsLeft(!stains_.empty(), !foam_.isEmpty());
}

void BathroomPage::hideAngryMom() {
    child_->runExpression(enExpressionTypes::WowOut);
}

void BathroomPage::angryMomHidden() {
    // Has to be cleared first, or `vascaPressed` would refuse to send the child back.
    motherBusy_ = false;
    vascaPressed(nullptr);
}

void BathroomPage::btnHomeReleased(Ref*) {
    // Tests and sets in one step, so a second press, here or on the balloon, cannot start another
    // scene change.
    if (std::exchange(busy_, true)) return;
    hints_.remove();
    // One rub with the sponge is enough here, even if stains or foam are left.
    if (washed_) GameManager::sharedInstance()->setCharacterIsDirty(false);
    GameManager::sharedInstance()->saveCharacter(child_);
    runScene(GameManager::MainScene, true);
}

void BathroomPage::hintPressed(Ref*) {
    if (std::exchange(busy_, true)) return;
    hints_.remove();
    textures().removeUnused();
    // No look at `washed_` is needed, since the balloon is made only for a clean child.
    GameManager::sharedInstance()->setCharacterIsDirty(false);
    GameManager::sharedInstance()->saveCharacter(child_);
    runScene(GameManager::BedroomScene, false, TransitionTypes::QuickFlip);
}

void BathroomPage::onBtnBackClick(Ref* sender) {
    // Going back means home from the tub and into the tub from the mat. During a jump or before
    // the first landing, `vascaPressed` ignores it.
    if (tubState_ == TubState::InTub) {
        btnHomeReleased(sender);
    } else {
        vascaPressed(sender);
    }
}
