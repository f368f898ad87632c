/*
 * Keeps a cloud going through an endless chain of crossings, each with a new height, size, pause
 * and speed. `startNuvola` begins a crossing and is also the last step of every sequence that can
 * end one: reaching the far side, lightning or a puff. `create` does not start the chain, so the
 * owner has to make the first call. The lock is set by a tap and lifted by the next start, which
 * allows one tap per crossing.
 */
#include "game/laundry/DriftingCloud.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"

namespace {

/// The pictures that lie over the cloud.
enum OverlayTag { Darkened = 1, LeftBolt, MiddleBolt, RightBolt };

}  // namespace

DriftingCloud* DriftingCloud::create(std::function<void(DriftingCloud&)> onCrossing) {
    auto* cloud = make<DriftingCloud>();
    if (!cloud->initWithFile("nuvola.png")) return nullptr;
    cloud->onCrossing_ = std::move(onCrossing);
    cloud->setAnchorPoint({0.5f, 0.75f});
    // The tag is also the number in the picture's file name, so the order of `OverlayTag` matters.
    for (int tag = Darkened; tag <= RightBolt; ++tag) {
        auto* overlay = Sprite::create(format("nuvola%d.png", tag));
        overlay->setAnchorPoint({0, 0});
        overlay->setOpacity(0);
        cloud->addChild(overlay, 1, tag);
    }
    return cloud;
}

void DriftingCloud::startNuvola() {
    const Size window = stage().windowSize();
    setOpacity(255);
    setLocked(false);
    const int y = random::integer(static_cast<int>(0.7f * window.height), static_cast<int>(window.height) - 1);
    setPosition(-getBoundingBox().size.width, y);
    // The divisor is 6, 8, 10 or 12, so in a window 960 high the cloud is 160, 120, 96 or 80 high.
    scaleToHeight(this, window.height / (6 + 2 * random::below(4)));

    const float pause = random::integer(10, 49) / 10.0f;
    const Vec2 farSide(window.width + getBoundingBox().size.width, y);
    runAction(sequence(delay(pause), moveTo(random::integer(5, 19), farSide), call(this, &DriftingCloud::startNuvola)));
    onCrossing_(*this);
}

void DriftingCloud::tap() {
    if (getLocked()) return;
    setLocked(true);
    // This also drops the pending call to `startNuvola`, so both endings must make that call
    // themselves or the cloud would never return.
    stopAllActions();
    random::coin() ? flashLightning() : puffAway();
}

void DriftingCloud::flashLightning() {
    playSound("fulmine_anim.mp3");
    getChildByTag(Darkened)->runAction(sequence(delay(0.3f), fadeIn(1), delay(0.8f), fadeOut(1)));
    // The sky overlay is fully dark at 0.3 + 1 = 1.3 seconds, when the first bolt strikes. The
    // five bolts start 0.2 apart, the last at 2.1, just as the darkness and the cloud begin to
    // fade.
    float start = 1.3f;
    for (const int bolt : {LeftBolt, MiddleBolt, RightBolt, MiddleBolt, LeftBolt}) {
        getChildByTag(bolt)->runAction(sequence(delay(start), fadeIn(0), delay(0.2f), fadeOut(0)));
        start += 0.2f;
    }
    runAction(sequence(delay(2.1f), fadeOut(1), call(this, &DriftingCloud::startNuvola)));
}

void DriftingCloud::puffAway() {
    playSound("nuvola_anim.mp3");
    std::vector<Action*> breaths;
    // `getScale()` is read while the list is built, so every size is a multiple of the scale at
    // the tap and they don't compound. The five breaths last 1.5 seconds, and the fade fills the
    // last 0.3.
    for (const float size : {1.5f, 1.0f, 1.5f, 1.0f, 2.5f}) breaths.push_back(scaleTo(0.3f, size * getScale()));
    runAction(sequence(spawn(sequence(breaths), sequence(delay(1.2f), fadeOut(0.3f))),
                       call(this, &DriftingCloud::startNuvola)));
}
