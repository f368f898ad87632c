/*
 * Keeps a garment's picture, its falling drops and its steam in step with one number, the wetness
 * kept in the sprite's tag. The constructor puts sprite and drops on the page, `hangAt` ends the
 * wobble and sets full wetness, and from then on `takeRain` and `takeSun` move the number while
 * `setWetness` turns it into grey, stretch and drip rate. The drops are a sibling of the sprite,
 * so carrying, hanging and removing must act on both; the steam is the sprite's child and follows
 * it.
 */
#include "game/laundry/WetGarment.h"

#include "KORVO/widgets/Layout.h"
#include "engine/actions/Actions.h"
#include "game/common/Room.h"
#include "game/laundry/DryDepth.h"
#include "game/model/Category.h"

namespace {

enum Tag { WobbleTag = 80, FrontSteamTag = 1002, BackSteamTag = 1003 };

constexpr uint8_t SOAKED_GREY = 150;
const Vec2 SOAKED_STRETCH{0.8f, 1.3f};
constexpr float SOAKED_DRIPS_A_SECOND = 4.5f;
constexpr float MOST_DRYING_A_FRAME = 15;
constexpr float FEWEST_FRAMES_TO_SOAK = 800;

/// No two garments dry quite in step.
float unevenly(float amount) {
    return amount * random::between(0.7f, 1);
}

}  // namespace

WetGarment::WetGarment(Node* page, DressObject* sprite, float width) : sprite_(sprite) {
    sprite->setAnchorPoint({0.5f, 0.92f});
    scaleToWidth(sprite, width);
    dryScale_ = sprite->getScale();
    sprite->setColor({SOAKED_GREY, SOAKED_GREY, SOAKED_GREY});
    page->addChild(sprite, DryDepth::Carried, fullWetness());

    // Both ends of the wobble are absolute scales, so it cannot drift: a dry scale of 0.5 swings
    // between 0.5 and 0.4 by 0.65.
    const Vec2 stretched = dryScale_ * SOAKED_STRETCH;
    sprite->runAction(forever(sequence(easeSineInOut(scaleTo(0.75f, stretched.x, stretched.y)),
                                       easeSineInOut(scaleTo(0.75f, dryScale_)))),
                      WobbleTag);
    addDrip(page);
}

// In the units that sun takes away: a top's 7000, losing at most 15 a frame, needs at least 467
// frames to dry.
int WetGarment::fullWetness() const {
    switch (sprite_->getIdCategory()) {
        case category::FOOTWEAR: return 4200;
        case category::TOP: return 7000;
        case category::BOTTOM: return 5600;
        default: return 2800;
    }
}

ParticleSystem* WetGarment::drip() const {
    // The cast throws if the user data holds anything else, so `addDrip` has to run before any
    // method that reaches the drops.
    return std::any_cast<const RefPtr<ParticleSystem>&>(sprite_->getUserData());
}

void WetGarment::addDrip(Node* page) {
    const Size size = sprite_->getBoundingBox().size;
    auto* drops = ParticleSystem::createRain();
    drops->setTexture("goccia4.png");
    drops->setPosition(size.width / 2, size.height / 4);

    ParticleSettings& settings = drops->settings();
    settings.positionVariance = {0.4f * size.width, 0};
    settings.startSize = {0.05f * size.width, 0.02f * size.width};
    settings.emissionRate = SOAKED_DRIPS_A_SECOND;
    settings.speed = {700, 200};
    settings.life.value = 2;
    room::scaleMotionToWindow(settings);
    settings.gravity *= room::windowScale();

    page->addChild(drops, DryDepth::Carried - 1, sprite_->getIdObject());
    sprite_->setUserData(RefPtr<ParticleSystem>(drops));
}

void WetGarment::carryBy(Vec2 offset) {
    sprite_->setPosition(sprite_->getPosition() + offset);
    drip()->setPosition(drip()->getPosition() + offset);
}

void WetGarment::hangAt(Vec2 peg, int z) {
    const float height = sprite_->getBoundingBox().size.height;
    sprite_->setLocalZOrder(z);
    // The anchor lies 0.08 of the height under the top edge, so the garment's top ends up just
    // 0.005 of its height above the peg.
    sprite_->setPosition(peg - Vec2(0, 0.075f * height));
    drip()->setLocalZOrder(z - 1);
    drip()->setPosition(sprite_->getPosition() - Vec2(0, 0.75f * height));
    // The wobble sets the scale as it runs, so it must end before `setWetness` gives the sprite
    // its resting stretch.
    sprite_->stopActionByTag(WobbleTag);
    setWetness(fullWetness());
}

void WetGarment::remove() {
    drip()->removeFromParent();
    sprite_->removeFromParent();
    sprite_ = nullptr;
}

void WetGarment::takeRain() {
    const int wetter = static_cast<int>(sprite_->getTag() + unevenly(fullWetness() / FEWEST_FRAMES_TO_SOAK));
    setWetness(std::min(wetter, fullWetness()));
}

void WetGarment::takeSun() {
    // The tag may fall below zero; `isDry` accepts that, and the share below is then 0.
    setWetness(static_cast<int>(sprite_->getTag() - unevenly(MOST_DRYING_A_FRAME)));
}

void WetGarment::setWetness(int wetness) {
    sprite_->setTag(wetness);
    // Half wet gives 2.25 drops a second, a grey of 202 and 0.9 by 1.15 times the dry scale.
    const float share = std::clamp(static_cast<float>(wetness) / fullWetness(), 0.0f, 1.0f);
    drip()->settings().emissionRate = SOAKED_DRIPS_A_SECOND * share;
    const auto grey = static_cast<uint8_t>(255 - (255 - SOAKED_GREY) * share);
    sprite_->setColor({grey, grey, grey});
    const Vec2 scale = dryScale_ * glm::mix(Vec2(1), SOAKED_STRETCH, share);
    sprite_->setScale(scale.x, scale.y);
}

void WetGarment::startVapore() {
    // Removes earlier steam first, so that repeated calls do not pile up clouds.
    stopVapore();
    addSteam(FrontSteamTag, 1, 0.33f, 0.5f, 0.75f);
    addSteam(BackSteamTag, -1, 0.67f, 0.75f, 0.5f);
}

void WetGarment::addSteam(int tag, int z, float across, float firstSwaySeconds, float secondSwaySeconds) {
    auto* steam = ParticleSystem::create("Steam.plist");
    if (!steam) return;
    steam->setTexture("vapore.png");
    steam->setPosition(pointIn(sprite_, across, 0.75f));

    ParticleSettings& settings = steam->settings();
    settings.duration = ParticleSettings::ENDLESS;
    settings.startSize *= 0.3f;
    // The end size follows the shrunken start size, not the plist's own: 0.09 of the start size in
    // the file.
    settings.endSize = settings.startSize;
    settings.endSize *= 0.3f;
    settings.life *= 0.5f;

    const Vec2 inwards = pointIn(sprite_, across < 0.5f ? 0.33f : -0.33f, 0);
    steam->runAction(forever(sequence(easeSineInOut(moveBy(firstSwaySeconds, inwards)),
                                      easeSineInOut(moveBy(secondSwaySeconds, -inwards)))));
    sprite_->addChild(steam, z, tag);
}

void WetGarment::stopVapore() {
    sprite_->removeChildByTag(FrontSteamTag);
    sprite_->removeChildByTag(BackSteamTag);
}

void WetGarment::stopDripping() {
    drip()->stop();
    drip()->setAutoRemoveOnFinish(true);
}
