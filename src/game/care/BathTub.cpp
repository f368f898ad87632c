/*
 * Builds the tub in layers, the base with its water behind the child and the front before it, and
 * runs what happens there: splashes, tints, flowers and floating toys. A second patch of water
 * belongs to the child, fades in when it lands and out when it leaves, and is tinted along with
 * the tub's. Splashes and screen drops take the colour the tub's water has at that moment. `build`
 * has to come first, and `addBodyWater` before the child lands, the water is tinted or `hides` is
 * asked, since the sprites are used without a check.
 */
#include "game/care/BathTub.h"

#include "KORVO/widgets/KORVO_FactoryAnimation.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/PixelProbe.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "game/care/BathLayout.h"
#include "game/care/ScreenDrops.h"

namespace {

enum Tag { BobTag = 66, DriftTag = 67, TintTag = 68 };

constexpr Color3 CLEAR_WATER{175, 240, 255};
constexpr int BODY_WATER_DEPTH = 500;
constexpr int FLOWER_COLUMNS = 4;
constexpr int FLOWER_ROWS = 3;
constexpr char BIG_SPLASH_SOUND[] = "bigSplash2.mp3";

// Probes a fresh sprite with the same frame, so the original's children, scale and tint have no
// part in the answer. Points outside the picture are turned down before any probing.
bool drawsAt(Sprite* sprite, Vec2 local) {
    if (!Rect({0, 0}, sprite->getContentSize()).contains(local)) return false;
    auto* alone = Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    return !isTransparent(probeColor(*alone, local));
}

/// The sprite's picture alone.
const DrawnPixels& pictureOf(Sprite* sprite, std::optional<DrawnPixels>& kept) {
    // The pixels are not read again, so they hold only as long as the sprite keeps its frame.
    if (!kept)
        kept.emplace(*Sprite::createWithSpriteFrame(sprite->getSpriteFrame()), Rect({0, 0}, sprite->getContentSize()));
    return *kept;
}

// The reverse of `bath::inParent`.
Vec2 fromParent(const Node* node, Vec2 point) {
    return transformed(point, inverted(node->getNodeToParentTransform()));
}

/// The `index`th multiple of `step`, off by up to `share` of a step, and never short of the first.
float scattered(int index, float step, float share) {
    // With a step of 100 and a share of 0.15, index 2 lands between 185 and 215. Index 1 lands
    // between 100 and 115, since whatever falls below 100 is put at 115.
    const float place = step * (index + random::sign() * random::between(0, share));
    return place < step ? step * (1 + share) : place;
}

ParticleSystem* addSplash(Node* parent, Vec2 position, const std::string& file, Color3 color) {
    auto* splash = ParticleSystem::create(file);
    ParticleSettings& settings = splash->settings();
    // Only the colour is replaced; the alpha stays as the effect's file sets it.
    settings.startColor.value = Color4F::from(color, settings.startColor.value.a);
    settings.endColor.value = Color4F::from(color, settings.endColor.value.a);
    splash->setTexture("bagnaSchermo4.png");
    splash->setPositionType(ParticleSystem::PositionType::Grouped);
    splash->setAutoRemoveOnFinish(true);
    splash->setPosition(position);
    parent->addChild(splash);
    return splash;
}

}  // namespace

void BathTub::build(Node* page, Selector onRelease) {
    page_ = page;
    base_ = KORVO_TouchObject::createWithSpriteFrame(spriteFrames().get("vascaBase_BathroomPage.png"));
    base_->setAnchorPoint({0, 0});
    scaleToHeight(base_, byAspect(0.48f, 0.48f, 0.45f, 0.38f) * stage().windowSize().height);
    base_->setNotPassThrough(false);
    base_->setSelectorRelease(std::move(onRelease));
    page->addChild(base_, bath::TubDepth);

    water_ = Sprite::createWithSpriteFrameName("vascaAcqua_BathroomPage.png");
    water_->setPosition(pointIn(base_, 0.5f, 0.55f));
    water_->setColor(CLEAR_WATER);
    base_->addChild(water_);

    front_ = Sprite::createWithSpriteFrameName("vascaTop_BathroomPage.png");
    front_->setAnchorPoint({0, 0});
    // Base and front share their lower left corner and their scale, which keeps the two pictures
    // aligned.
    front_->setScale(base_->getScale());
    page->addChild(front_, bath::TubFrontDepth);
}

void BathTub::addBodyWater(Node* child) {
    bodyWater_ = Sprite::createWithSpriteFrameName("corpoAcqua_BathroomPage.png");
    bodyWater_->setPosition(pointIn(child, 0.5f, 0.36f));
    bodyWater_->setOpacity(0);
    bodyWater_->setColor(CLEAR_WATER);
    child->addChild(bodyWater_, BODY_WATER_DEPTH);
}

void BathTub::raiseBodyWater() {
    Node* child = bodyWater_->getParent();
    // Adding it again makes it the last of the children at its depth. `bodyWater_` keeps it alive
    // in between, and the parent has to be read before the removal clears it.
    bodyWater_->removeFromParent(Cleanup::No);
    child->addChild(bodyWater_, BODY_WATER_DEPTH);
}

bool BathTub::isDrawnAt(Vec2 location) const {
    return drawsAt(front_, front_->convertToNodeSpace(location)) || drawsAt(base_, base_->convertToNodeSpace(location));
}

bool BathTub::hides(const Node* child, Vec2 point) const {
    // Moves the point from where the child is now to where it will sit. With the child at x = 900
    // and the tub's spot at 400, a stain at 920 is tested against the front at 420. The body water
    // travels with the child, so it needs no such shift.
    const Vec2 seated = bath::inParent(child, point) - child->getPosition() + bathSpot();
    return pictureOf(bodyWater_, bodyWaterPixels_).showsAt(fromParent(bodyWater_, point)) ||
           pictureOf(front_, frontPixels_).showsAt(fromParent(front_, seated));
}

void BathTub::childLands() {
    bodyWater_->runAction(fadeIn(0.25f));
    playSound(BIG_SPLASH_SOUND);
    bagnaSchermo();
}

void BathTub::childLeaves() {
    bodyWater_->runAction(fadeOut(0.25f));
    // This splash rises behind the child; `bagnaSchermo` adds another on the front, before it.
    bigSplash(water_);
    playSound(BIG_SPLASH_SOUND);
    bagnaSchermo();
}

void BathTub::tint(Color3 color) {
    for (Sprite* water : {water_, bodyWater_}) {
        // While a tint is still running on a sprite, a new colour is dropped for it, not queued.
        if (!water->hasAction(TintTag)) water->runAction(easeSineInOut(tintTo(0.25f, color)), TintTag);
    }
}

void BathTub::scatterFlowers(const std::string& picture, int tag) {
    for (Node* flower : std::exchange(flowers_, {})) flower->removeFromParent();
    for (int column = 1; column <= FLOWER_COLUMNS; ++column) {
        for (int row = 1; row <= FLOWER_ROWS; ++row) {
            auto* flower = KORVO_TouchObject::create(picture);
            flower->setTag(tag);
            // The page has to hear the touch that lifts a toy from among the flowers.
            flower->setNotPassThrough(false);
            // Gives 80 to 95% or 105 to 120% of the usual width, so no flower has exactly the
            // usual size.
            const float size = 1 + random::sign() * random::between(0.05f, 0.2f);
            scaleToWidth(flower, 0.1f * water_->getContentSize().width * size);
            const Vec2 place = flowerPlace(column, row);
            // Row 1 is the lowest, nearest the viewer. Its flowers hang on the front, so their
            // place is converted from the water's space; their size needs no change, as front and
            // base have the same scale.
            const bool beforeChild = row == 1;
            flower->setPosition(beforeChild ? front_->convertToNodeSpace(water_->convertToWorldSpace(place)) : place);
            (beforeChild ? front_ : water_)->addChild(flower, beforeChild ? -1 : 0);

            const float angle = random::between(5, 10);
            KORVO_FactoryAnimation::sharedInstance()->runLittleRotationAnimation(flower, angle, random::between(5, 10),
                                                                                 true);
            flowers_.emplace_back(flower);
        }
    }
}

Vec2 BathTub::flowerPlace(int column, int row) const {
    // Four columns make steps of a fifth of the width and three rows steps of a quarter of the
    // height. Even fully scattered, a flower's place stays within 83% of either.
    const Size water = water_->getContentSize();
    return {scattered(column, water.width / (FLOWER_COLUMNS + 1), 0.15f),
            scattered(row, water.height / (FLOWER_ROWS + 1), 0.3f)};
}

void BathTub::dropIn(KORVO_TouchObject* toy) {
    playSound("doccia_splash.mp3");
    toy->setPosition(centre());
    addSplash(toy, pointIn(toy, 0.5f, 0), "Splash.plist", water_->getColor());
    moveInVasca(toy);
}

void BathTub::moveInVasca(KORVO_TouchObject* toy) const {
    const float bobSeconds = random::between(5, 10);
    const float driftSeconds = random::between(2.5f, 10);
    const float rise = random::between(2, 4);
    const float angle = random::sign() * random::between(5, 10);

    const auto bob = [&](float height) { return easeSineInOut(moveBy(bobSeconds / 2, {0, height})); };
    const auto rock = [&](float degrees) { return easeSineInOut(rotateBy(bobSeconds / 4, degrees)); };
    // Four quarter-length turns last as long as one rise and fall, so both end together: with 8
    // seconds, 4 up and 4 down against four turns of 2.
    Action* rocking = repeat(sequence(rock(angle), rock(-angle)), 2);
    toy->runAction(forever(spawn(sequence(bob(rise), bob(-rise)), rocking)), BobTag);

    const auto drift = [&](float u) { return easeSineInOut(moveTo(driftSeconds, pointAt(u, 0.45f))); };
    // The toy sets off to a random side, then swings between 25% and 75% of the tub's width.
    const float firstSide = random::coin() ? 0.75f : 0.25f;
    toy->runAction(forever(sequence(drift(firstSide), drift(1 - firstSide))), DriftTag);
}

bool BathTub::isFloating(const Node* toy) {
    // The running drift is itself the mark of a floating toy; there is no separate flag to keep in
    // step.
    return toy->hasAction(DriftTag);
}

void BathTub::stopFloating(Node* toy) {
    // The toy stops wherever it is, perhaps tilted; `BathTools::lift` straightens it.
    toy->stopActionByTag(BobTag);
    toy->stopActionByTag(DriftTag);
}

void BathTub::bigSplash(Node* parent) const {
    const Vec2 middle = pointIn(parent, 0.5f, 0.5f);
    ParticleSettings& water = addSplash(parent, middle, "BigSplash.plist", water_->getColor())->settings();
    ParticleSettings& spray = addSplash(parent, middle, "BigSplash.plist", WHITE)->settings();
    water.emissionRate *= 2;
    // Copied after the doubling, so the white spray is as dense as the coloured water.
    spray.emissionRate = water.emissionRate;
    spray.startColor.value.a = spray.endColor.value.a = 0.5f;
}

void BathTub::bagnaSchermo() const {
    bigSplash(front_);
    addScreenDrops(page_, bath::OverlayDepth, water_->getColor());
}
