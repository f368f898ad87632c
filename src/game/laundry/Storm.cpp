/*
 * Runs a thunderstorm across a page as a chain of timed actions: the cloud rolls in, flashes,
 * rolls out and is removed, with a callback at the end of one stage starting the next.
 * creaNuvolone starts the chain on the nodes given to setUp, which therefore has to be called
 * first. These callbacks run on the cloud itself, so taking it off the page early would break the
 * chain. stormsAllowed_ stays false from the start until the calm after the storm is over.
 */
#include "game/laundry/Storm.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "game/laundry/DryDepth.h"

namespace {

constexpr int CALM_TAG = 1;
constexpr int FLASH_COUNT = 3;

constexpr float ROLLING_SECONDS = 2;
constexpr float THUNDER_SECONDS = 5;
constexpr float CALM_SECONDS = 15;
constexpr float CLOUD_FADE_SECONDS = 0.25f;
// Taken off each colour channel at the start and added back at the end. tintBy is relative, so
// both steps have to use the same amount.
constexpr float GLOOM = 75;

Action* rollTo(float x) {
    return easeSineInOut(moveTo(ROLLING_SECONDS, {x, stage().windowSize().height}));
}

Action* flash(float pause, float lit, Action* clap = nullptr) {
    return sequence(delay(pause), fadeIn(0.3f), clap, delay(lit), fadeOut(0.3f));
}

}  // namespace

void Storm::creaNuvolone() {
    if (!std::exchange(stormsAllowed_, false)) return;
    setting_.onStart();
    addCloud();
    addRain();
    addFog();

    const float middle = stage().windowSize().width / 2;
    setting_.background->runAction(tintBy(ROLLING_SECONDS, -GLOOM, -GLOOM, -GLOOM));
    setting_.sun->runAction(fadeTo(ROLLING_SECONDS, 25));
    stormCloud_->runAction(sequence(rollTo(middle), call([this] { startTuoni(); })));
    rain_->runAction(rollTo(middle));
    for (Node* cloud : setting_.clouds) cloud->runAction(easeSineInOut(fadeOut(CLOUD_FADE_SECONDS)));
}

void Storm::addCloud() {
    const Size window = stage().windowSize();
    stormCloud_ = KORVO_TouchObject::create("nuvolaNera_DryPage.png");
    scaleToWidth(stormCloud_, 1.33f * window.width);
    // Hangs the cloud by its top centre. In a window 1000 wide it is 1330 wide and starts centred
    // at -1330, with its right edge at -665, out of sight.
    stormCloud_->setAnchorPoint({0.5f, 1});
    stormCloud_->setPosition(-stormCloud_->getBoundingBox().size.width, window.height);
    stormCloud_->setDisableDispatcher(true);
    for (int tag = 0; tag < FLASH_COUNT; ++tag) {
        auto* lightning = Sprite::create(format("nuvolaNera%d_DryPage.png", tag));
        lightning->setAnchorPoint({0, 0});
        lightning->setOpacity(0);
        stormCloud_->addChild(lightning, 1, tag);
    }
    setting_.page->addChild(stormCloud_, DryDepth::StormCloud);
}

void Storm::addRain() {
    const float width = stage().windowSize().width;
    rain_ = ParticleSystem::createRain();
    rain_->settings().startSize.value = 0.015f * width;
    rain_->settings().speed.value *= 2;
    rain_->setAutoRemoveOnFinish(true);
    rain_->setPosition(-width / 2, stormCloud_->getPositionY());
    setting_.page->addChild(rain_, DryDepth::Rain);
}

void Storm::addFog() {
    fog_ = Sprite::create("nebbia_DryPage.png");
    scaleToHeight(fog_, stage().windowSize().height);
    fog_->setPosition(pointIn(setting_.page, 0.5f, 0.5f));
    fog_->setOpacity(0);
    fog_->runAction(fadeIn(ROLLING_SECONDS));
    setting_.page->addChild(fog_, DryDepth::Fog);
}

void Storm::startTuoni() {
    setting_.onThunder();
    const float lit = random::between(0.25f, 0.75f);
    const float firstPause = random::between(0.25f, 0.75f) + random::fraction() * lit;
    const float shortPause = random::between(0.5f, 1);
    const float longPause = random::between(0.25f, 0.75f) + random::fraction() * shortPause;

    const auto repeatOn = [this](int tag, Action* first, Action* second) {
        stormCloud_->getChildByTag(tag)->runAction(forever(sequence(first, second)));
    };
    repeatOn(0, flash(firstPause, lit, sound("tuono.mp3")), flash(lit, lit, sound("tuono.mp3")));
    // Tags 1 and 2 use the same two pauses in opposite order, so their loops last equally long
    // while their flashes fall at different moments, unless the pauses happen to match.
    repeatOn(1, flash(shortPause, lit), flash(longPause, lit));
    repeatOn(2, flash(longPause, lit), flash(shortPause, lit));
    stormCloud_->runAction(sequence(delay(THUNDER_SECONDS), call([this] { stopTuoni(); })));
}

void Storm::stopTuoni() {
    // The flashes loop forever, so they have to be stopped here, and may be caught half lit.
    for (const RefPtr<Node>& lightning : stormCloud_->getChildren()) {
        lightning->stopAllActions();
        lightning->setOpacity(0);
    }
    setting_.background->runAction(tintBy(ROLLING_SECONDS, GLOOM, GLOOM, GLOOM));
    setting_.sun->runAction(fadeIn(ROLLING_SECONDS));
    fog_->runAction(sequence(fadeOut(ROLLING_SECONDS), removeSelf()));

    const float width = stage().windowSize().width;
    // In the window 1000 wide the cloud's centre ends at 2330 and its left edge at 1665, past the
    // right side.
    stormCloud_->runAction(
        sequence(rollTo(width + stormCloud_->getBoundingBox().size.width), call([this] { removeNuvolone(); })));
    rain_->runAction(rollTo(1.5f * width));
}

void Storm::removeNuvolone() {
    stormCloud_->removeFromParent();
    stormCloud_ = nullptr;
    rain_->stop();
    setting_.onEnd();
    // The wait runs on the page, because the cloud is already gone.
    setting_.page->runAction(sequence(delay(CALM_SECONDS), call([this] { stormsAllowed_ = true; })), CALM_TAG);
    for (Node* cloud : setting_.clouds) cloud->runAction(easeSineInOut(fadeIn(CLOUD_FADE_SECONDS)));
}
