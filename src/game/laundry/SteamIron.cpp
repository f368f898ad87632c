/*
 * Shows an iron that can be dragged across a page with a puff of steam, and that glides back when
 * released. addTo has to come first, as the other methods use the iron it creates. slideTo moves
 * iron and steam together, so it needs the steam that an earlier press or startVapore has made.
 */
#include "game/laundry/SteamIron.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "game/common/Room.h"

void SteamIron::addTo(Node* page, float width, int z) {
    ironRest_ = pointIn(page, 0.85f, byAspect(0.2f, 0.2f, 0.1f, 0.1f));
    ironSquare_ = static_cast<int>(width / 2);
    iron_ = KORVO_TouchObject::create(PICTURE);
    scaleToWidth(iron_, width);
    iron_->setPosition(ironRest_);
    iron_->setNotPassThrough(false);
    page->addChild(iron_, z);
}

Rect SteamIron::square() const {
    const Vec2 half(ironSquare_ / 2.0f);
    return Rect::between(iron_->getPosition() - half, iron_->getPosition() + half);
}

void SteamIron::press(Vec2 point) {
    isIroning_ = true;
    startVapore();
    // Ends a glide home that putBack may have left running, which would pull the iron away from
    // the finger.
    iron_->stopAllActions();
    iron_->setPosition(point);
}

void SteamIron::slideTo(Vec2 point) {
    iron_->setPosition(point);
    steam_->setPosition(iron_->getBoundingBox().at(0.5f, 1));
}

void SteamIron::putBack() {
    isIroning_ = false;
    iron_->runAction(easeSineInOut(moveTo(0.1f, ironRest_)));
    steam_->setDuration(0.25f);
    steam_->setPosition(ironRest_);
}

void SteamIron::startVapore() {
    steam_ ? steam_->restart() : addSteam();
    playSound("vapore.mp3");
}

void SteamIron::addSteam() {
    steam_ = ParticleSystem::create("BoilingFoam.plist");
    steam_->setTexture("vapore.png");
    steam_->setPosition(ironRest_ + Vec2(0, iron_->getBoundingBox().size.height / 2));

    ParticleSettings& settings = steam_->settings();
    settings.life.value = 1;
    settings.duration = 0.5f;
    settings.startSize.value = 0.2f * iron_->getContentSize().width;
    settings.emissionRate /= 2;
    room::scaleSizesToWindow(settings);
    room::scaleMotionToWindow(settings);
    // The steam is a sibling of the iron, so both take positions in the same coordinates.
    iron_->getParent()->addChild(steam_, iron_->getLocalZOrder() - 1);
}
