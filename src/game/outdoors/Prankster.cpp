/*
 * Shows the enemy as three pictures that take each other's place. `aiming_` leads: it gets the
 * position, size and lean, runs the timetable of the visit even while hidden, and lends its place
 * to the laughing and the hit picture. The calls follow an order: lurk, then visit, then
 * showLaughing or getHit, and at the end putAway, which resets the pictures for the next visit.
 */
#include "game/outdoors/Prankster.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"

namespace {

enum Depth { AimingZ = 50, LaughingZ = 55, HitZ = 60 };
constexpr int VISIT_TAG = 3;
constexpr float POP_SECONDS = 0.75f;
constexpr float POP_PERIOD = 0.4f;
/// As long as the first throw back at him flies.
constexpr float SECONDS_TO_IMPACT = 0.6f;
constexpr float CHANGE_SECONDS = 0.1f;

std::string poseFile(int pose) {
    return format("nemicoF%d_ParkPage.png", pose);
}

/// A touch object that knows where it was pressed.
class Target : public KORVO_TouchObject {
public:
    bool init(const std::string& file, std::function<void(Vec2)> onPress) {
        onPress_ = std::move(onPress);
        return initWithFile(file);
    }

private:
    void eventPressedInternal(const Touch& touch) override { onPress_(touch.location); }

    std::function<void(Vec2)> onPress_;
};

}  // namespace

bool Prankster::init(std::function<void(Vec2)> onPress) {
    aiming_ = makeAndInit<Target>(poseFile(0), std::move(onPress));
    laughing_ = KORVO_TouchObject::create(poseFile(1));
    if (!aiming_ || !laughing_) return false;
    nemicoHidden_ = -0.5f * stage().windowSize().toVec2();
    aiming_->setAnchorPoint({0.5f, 0});
    addChild(aiming_, AimingZ);
    addChild(laughing_, LaughingZ);
    // This gives the first hidden state, so both pictures and `nemicoHidden_` have to be set
    // before it.
    putAway();
    return true;
}

void Prankster::lurk(const std::string& thing, float height, float y) {
    scaleToHeight(aiming_, height);
    const bool onLeft = random::coin();
    const float inwards = onLeft ? 1 : -1;
    edge_ = {onLeft ? 0 : stage().windowSize().width, y};
    aiming_->setFlippedX(onLeft);
    aiming_->setRotation(inwards * random::between(10, 30));
    // Scale and lean come first, because he steps back by the width of the leaning box. In a
    // window 1000 wide, with a box of 200, he waits at x = -200 on the left or at 1200 on the
    // right.
    aiming_->setPosition(edge_ - Vec2(inwards * aiming_->getBoundingBox().size.width, 0));
    aiming_->setVisible(true);
    holdThing(thing);
}

void Prankster::holdThing(const std::string& thing) {
    aiming_->removeAllChildren();
    auto* held = Sprite::createWithSpriteFrameName(thing);
    scaleToWidth(held, 0.2f * aiming_->getContentSize().width);
    // The thing's place is mirrored here to match the flipped picture.
    held->setPosition(pointIn(aiming_, aiming_->isFlippedX() ? 0.8f : 0.2f, 0.94f));
    aiming_->addChild(held);
}

// popOut returns to where he stands at this call, so visit must follow lurk before he has moved.
// Leaving the giggle aside, `onThrow` comes after 2.75 s and `onGone` after 4.5 s.
void Prankster::visit(Action* onThrow, Action* onGone) {
    Action* popIn = easeElasticOut(moveTo(POP_SECONDS, edge_), POP_PERIOD);
    Action* popOut = easeElasticIn(moveTo(POP_SECONDS, aiming_->getPosition()), POP_PERIOD);
    Action* giggle = sound(format("risata_colpito_%d.mp3", random::integer(1, 2)));
    aiming_->runAction(sequence(popIn, giggle, delay(2), onThrow, delay(1), popOut, onGone), VISIT_TAG);
}

void Prankster::showLaughing() {
    takeAimingPlace(laughing_);
    laughing_->setVisible(true);
    aiming_->setVisible(false);
}

void Prankster::getHit(int pose, Action* onGone) {
    // Otherwise the visit would run on and still call its `onThrow` and `onGone` after the hit.
    aiming_->stopActionByTag(VISIT_TAG);
    playSound(format("risata_scoperto_%d.mp3", random::integer(1, 2)));
    for (Sprite* old : {aiming_.get(), laughing_.get()})
        old->runAction(sequence(delay(SECONDS_TO_IMPACT), fadeOut(CHANGE_SECONDS)));

    removeHitPose();
    hit_ = Sprite::create(poseFile(pose));
    takeAimingPlace(hit_);
    hit_->setOpacity(0);
    addChild(hit_, HitZ);
    Action* dropThing = call([this] { aiming_->removeAllChildren(); });
    hit_->runAction(sequence(sound("woosh1.mp3"), sound("stomp_fischio.mp3"), delay(SECONDS_TO_IMPACT),
                             fadeIn(CHANGE_SECONDS), dropThing, delay(0.6f), onGone));
}

void Prankster::takeAimingPlace(Sprite* pose) const {
    pose->setAnchorPoint(aiming_->getAnchorPoint());
    pose->setPosition(aiming_->getPosition());
    pose->setScale(aiming_->getScale());
    pose->setRotation(aiming_->getRotation());
    pose->setFlippedX(aiming_->isFlippedX());
}

void Prankster::putAway() {
    for (Sprite* pose : {aiming_.get(), laughing_.get()}) {
        pose->stopAllActions();
        // getHit may have faded this picture out, and the next visit needs it opaque.
        pose->setOpacity(255);
        pose->setVisible(false);
        pose->setPosition(nemicoHidden_);
    }
    removeHitPose();
}

void Prankster::removeHitPose() {
    if (hit_) hit_->removeFromParent();
    hit_ = nullptr;
}
