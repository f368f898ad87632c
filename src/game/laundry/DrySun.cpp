/*
 * Shows the sun with its glow and switches both between rest and held. hold() and release() each
 * start a resize under one tag, so the later call replaces the earlier one's movement, while the
 * glow changes colour at once.
 */
#include "game/laundry/DrySun.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "game/laundry/DryDepth.h"

namespace {

constexpr int RESIZE_TAG = 1001;
constexpr float RESIZE_SECONDS = 0.5f;

}  // namespace

void DrySun::addTo(Node* page, Selector onPress, Selector onRelease) {
    const Size window = stage().windowSize();
    sun_ = KORVO_TouchObject::create("sole_DryPage.png");
    scaleToHeight(sun_, 0.2f * window.height);
    // The resting scale. hold() works from it and not from the current scale, so pressing again in
    // mid-swell still ends at 1.5 times the resting size.
    sunScale_ = sun_->getScale();
    sun_->setPosition(window.width / 2, 0.99f * window.height - 0.75f * sun_->getBoundingBox().size.height);
    sun_->setDisableCheckTouchInside(true);
    sun_->setSelectorPressed(std::move(onPress));
    // A touch that is cancelled lets the sun go just like one that is lifted.
    sun_->setSelectorCancelled(onRelease);
    sun_->setSelectorRelease(std::move(onRelease));
    page->addChild(sun_, DryDepth::Sun);
    addGlow();
}

void DrySun::addGlow() {
    glow_ = ParticleSystem::create("DrySun.plist");
    glow_->setTexture("drySun_particle.png");
    glow_->setPositionType(ParticleSystem::PositionType::Grouped);
    glow_->setPosition(pointIn(sun_, 0.5f, 0.5f));
    sun_->addChild(glow_);

    ParticleSettings& settings = glow_->settings();
    const float width = sun_->getContentSize().width;
    settings.startSize = {1.1f * width, 0.2f * width};
    settings.endSize = {ParticleSettings::SAME_AS_START, 0};
    sunColors_.normal = sunColors_.hot = settings.startColor.value;
    // A loaded red of 0.5 becomes 0.75 for the held sun.
    sunColors_.hot.r += 0.25f;
    setGlowColor(sunColors_.normal);
}

void DrySun::setGlowColor(Color4F color) {
    glow_->settings().startColor.value = glow_->settings().endColor.value = color;
}

void DrySun::hold() {
    sunHeld_ = true;
    resize(easeSineInOut(scaleTo(RESIZE_SECONDS, 1.5f * sunScale_)));
    cicadaSoundId_.start();
    setGlowColor(sunColors_.hot);
}

void DrySun::release() {
    sunHeld_ = false;
    // The song ends only once the sun has shrunk. A hold() within that half second drops this
    // action, and the cicadas are not stopped.
    resize(sequence(easeSineInOut(scaleTo(RESIZE_SECONDS, sunScale_)), call([this] { stopCicadas(); })));
    setGlowColor(sunColors_.normal);
}

void DrySun::resize(Action* change) {
    sun_->stopActionByTag(RESIZE_TAG);
    sun_->runAction(change, RESIZE_TAG);
}

void DrySun::stopCicadas() {
    if (!cicadaSoundId_.isPlaying()) return;
    cicadaSoundId_.stop();
    playSound("cicale_end.mp3");
}
