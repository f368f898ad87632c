#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "game/care/BathroomPage.h"

namespace {

constexpr int TAP_TURN_TAG = 100;

/// From 15% to 30% of `extent`, either way.
float strayFrom(float extent) {
    const float side = random::sign();
    return side * random::between(0.15f, 0.3f) * extent;
}

}  // namespace

void BathroomPage::objectPressed(Ref* sender) {
    if (tubState_ == TubState::InTub) tools_.lift(static_cast<KORVO_TouchObjectShadow*>(sender));
}

bool BathroomPage::onTouchBegan(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    touch_ = {.fingerDown = true,
              .beganInTub = tub_.box().contains(point),
              .beganInCupboard = cupboard_->getBoundingBox().contains(point)};
    child_->lookAtPoint(touch.location);
    return true;
}

void BathroomPage::onTouchMoved(const Touch& touch) {
    if (!touch_.fingerDown) return;
    const Vec2 point = convertToNodeSpace(touch.location);
    child_->lookAtPoint(touch.location);
    touch_.outsideTub = !tub_.box().contains(point);
    if (!tools_.isHeldBy(touch)) return;

    Node* held = tools_.getCurrentObject();
    held->setPosition(held->getPosition() + touch.delta());
    if (touch_.beganInCupboard) {
        const BathTools::Outcome outcome = tools_.approachTub(point);
        if (outcome == BathTools::Outcome::Tinted) hints_.waterTinted();
        if (outcome == BathTools::Outcome::ToyDropped) touch_.fingerDown = false;
    }
    if (tools_.holds(BathTools::Sponge) && tubState_ == TubState::InTub) scrub(touch.location);
}

void BathroomPage::onTouchEnded(const Touch&) {
    touch_.fingerDown = false;
    child_->openEyes();
    tools_.release(touch_.beganInTub && !touch_.outsideTub);
}

void BathroomPage::scrub(Vec2 location) {
    washing::wipeStains(stains_, location);
    if (!child_->containsTouchLocation(location)) return;
    child_->closeEyes();
    if (glm::distance(location, lastFoamPoint_) <= getScreenSize().width / 30) return;

    hints_.childRubbed(!stains_.empty());
    washed_ = true;
    washSound_.play();
    lastFoamPoint_ = location;
    lather(location);
}

/// One large bubble, with two small ones close by.
void BathroomPage::lather(Vec2 location) {
    const Vec2 middle = child_->convertToNodeSpace(location);
    const float width = random::between(0.2f, 0.3f) * child_->getContentSize().width;
    const auto addBubble = [&](float share, Vec2 offset) {
        KORVO_TouchObject* bubble = FoamRing::createBubble();
        scaleToWidth(bubble, share * width);
        bubble->setPosition(middle + offset);
        const Size box = bubble->getBoundingBox().size;
        foam_.add(bubble);
        child_->addAtTopLevel(bubble);
        return box;
    };

    const Size large = addBubble(1, {0, 0});
    for (const float share : {random::between(0.25f, 0.4f), random::between(0.2f, 0.5f)}) {
        addBubble(share, {strayFrom(large.width), strayFrom(large.height)});
    }
}

void BathroomPage::removeSchiuma(float) {
    if (removingFoam_ || !shower_.isRinsing()) return;
    removingFoam_ = true;
    foam_.rinse();
    runAction(sequence(delay(0.5f), call(this, &BathroomPage::resetRemovingSchiuma)));
    if (!isClean()) return;
    shower_.finishRinsing();
    hints_.childRinsedClean();
}

void BathroomPage::spruzzoPressed(Ref*) {
    if (startShower(enTemperaturaVasca::Neutral)) sitStill();
}

void BathroomPage::spruzzoReleased(Ref*) {
    if (tubState_ == TubState::InTub) stopShower();
}

void BathroomPage::rubinettoCpressed(Ref* sender) {
    openTap(sender, enTemperaturaVasca::Hot, enExpressionTypes::HappyIn);
}

void BathroomPage::rubinettoCreleased(Ref*) {
    closeTap(enExpressionTypes::HappyIn);
}

void BathroomPage::rubinettoFpressed(Ref* sender) {
    if (openTap(sender, enTemperaturaVasca::Cold, enExpressionTypes::SadIn)) child_->cold();
}

void BathroomPage::rubinettoFreleased(Ref*) {
    closeTap(enExpressionTypes::SadIn);
}

bool BathroomPage::openTap(Ref* sender, enTemperaturaVasca temperature, enExpressionTypes face) {
    if (!startShower(temperature)) return false;
    if (auto* tap = static_cast<Node*>(sender); !tap->hasAction(TAP_TURN_TAG)) {
        playSound("rubinetto.mp3");
        tap->runAction(easeSineInOut(rotateBy(0.25f, 360)), TAP_TURN_TAG);
    }
    child_->stopExpressionRepeater();
    child_->runExpression(face);
    return true;
}

void BathroomPage::closeTap(enExpressionTypes face) {
    if (tubState_ != TubState::InTub) return;
    stopShower();
    relax(face);
}

bool BathroomPage::startShower(enTemperaturaVasca temperature) {
    if (tubState_ != TubState::InTub || shower_.isRinsing()) return false;
    shower_.startDoccia(temperature);
    child_->closeEyes();
    return true;
}

void BathroomPage::stopShower() {
    shower_.stopDoccia();
    child_->openEyes();
    sitStill();
}

/// Ends that face, if it is the one being held.
void BathroomPage::relax(enExpressionTypes face) {
    if (child_->getCurrentExpression() == face) child_->runExpression(expression::outOf(face));
}

/// A shiver may stop anywhere in its round.
void BathroomPage::sitStill() {
    child_->stopMoving();
    child_->setPosition(tub_.bathSpot());
}
