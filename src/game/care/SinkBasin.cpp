/*
 * Builds the basin from layered sprites, with the water between the far and the near rim, and runs
 * the water. setUp comes first, since addTaps places the taps by the spout. startWater and
 * stopWater switch the flow and the filling sound; updateLevel, called once a frame, then moves
 * the level up or down. The level is held nowhere but in the water sprite's scale.
 */
#include "game/care/SinkBasin.h"

#include <algorithm>

#include "KORVO/widgets/Layout.h"
#include "engine/actions/Actions.h"
#include "game/care/SinkDepth.h"

namespace {

constexpr int TURNING_TAG = 3;

// The water's scale, in shares of the basin's.
constexpr float EMPTY_LEVEL = 0.1f;
constexpr float FULL_LEVEL = 0.6f;
// From empty to full is 0.5, which takes 50 frames, and draining takes as many.
constexpr float LEVEL_A_FRAME = 0.01f;

}  // namespace

void SinkBasin::setUp() {
    const float width = stage().windowSize().width;
    top_ = Sprite::create("lavandino_top_sinkpage.png");
    scaleToWidth(top_, 1.15f * width);
    top_->setPosition(width / 2, nearRimHeight() / 2);
    page_->addChild(top_, SinkDepth::NearRim);

    bottom_ = Sprite::create("lavandino_bottom_sinkpage.png");
    bottom_->setScale(top_->getScale());
    bottom_->setPosition(width / 2, farRimHeight() / 2);
    page_->addChild(bottom_, SinkDepth::FarRim);

    water_ = Sprite::create("lavandinoAcqua_SinkPage.png");
    water_->setScale(0.05f);
    water_->setPosition(top_->getBoundingBox().at(0.5f, 0.66f));
    page_->addChild(water_, SinkDepth::Water);

    spout_ = Sprite::create("spruzzo_SinkPage.png");
    spout_->setAnchorPoint({0.5f, 0});
    scaleToWidth(spout_, 0.5f * width);
    spout_->setPosition(top_->getBoundingBox().at(0.5f, 0.435f));
    page_->addChild(spout_, SinkDepth::Spout);
}

void SinkBasin::addTaps(const Selector& onPress, const Selector& onRelease) {
    hot_ = addTap("rubinettoCaldo_SinkPage.png", 1);
    cold_ = addTap("rubinettoFreddo_SinkPage.png", -1);
    for (const auto& wheel : {hot_.wheel, cold_.wheel}) {
        wheel->setDisableCheckTouchInside(true);
        wheel->setSelectorPressed(onPress);
        wheel->setSelectorRelease(onRelease);
        wheel->setSelectorCancelled(onRelease);
    }
}

// Wheel and cap share one centre, set so that the wheel's outer edge meets the spout's: with a
// spout 300 wide and a wheel 60 wide, it lies 120 from the spout's middle.
SinkBasin::Tap SinkBasin::addTap(const std::string& capFile, float side) {
    const Tap tap{KORVO_TouchObject::create("rubinettoBase_SinkPage.png"), Sprite::create(capFile)};
    const Rect spout = spout_->getBoundingBox();
    const Size wheel = tap.wheel->getContentSize() * spout_->getScale();
    for (Sprite* part : std::initializer_list<Sprite*>{tap.wheel, tap.cap}) {
        part->setScale(spout_->getScale());
        part->setPosition(spout.midX() + side * (spout.size.width - wheel.width) / 2, spout.minY() + wheel.height / 2);
        page_->addChild(part, SinkDepth::Taps);
    }
    return tap;
}

void SinkBasin::turnTaps() {
    hot_.turnBy(-180);
    cold_.turnBy(180);
}

void SinkBasin::Tap::turnBy(float degrees) const {
    // A call during a turn adds nothing, so a wheel comes to rest at a whole number of half turns.
    if (!wheel->hasAction(TURNING_TAG)) wheel->runAction(rotateBy(0.3f, degrees), TURNING_TAG);
}

void SinkBasin::startWater() {
    isRunning_ = true;
    drainingSound_.stop();
    fillingSound_.start();
    if (stream_) return stream_->flow();
    stream_.emplace(page_, SinkDepth::Stream, spout_->getBoundingBox().at(0.5825f, 0.85f), "Rubinetto.plist",
                    "goccia2.png", ParticleSystem::PositionType::Relative);
}

void SinkBasin::stopWater() {
    // A release can come without a start, as when the press was refused, so there may be no stream
    // yet.
    if (stream_) stream_->drip();
    fillingSound_.stop();
    isRunning_ = false;
}

void SinkBasin::updateLevel() {
    const float level = water_->getScale() / bottom_->getScale() + (isRunning_ ? LEVEL_A_FRAME : -LEVEL_A_FRAME);
    // The level before clamping tells when the basin is empty: at 0.1 the next step down gives
    // 0.09, which ends the sound, and the clamp below puts 0.1 back.
    if (!isRunning_ && level >= EMPTY_LEVEL) {
        drainingSound_.start();
    } else {
        drainingSound_.stop();
    }
    water_->setScale(std::clamp(level, EMPTY_LEVEL, FULL_LEVEL) * bottom_->getScale());
}
