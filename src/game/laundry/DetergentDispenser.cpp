/*
 * Swaps a closed drawer for an open one, works out how a bottle near it should tilt, and runs the
 * stream that fills the tray. A caller passes the finger to `holdFor`, then calls `pour` or
 * `stopPouring` according to the result. `pour` only sets the stream going; the tray grows in
 * `update`, which acts while `isPouring_` is set. The tray and streams are children of the open
 * drawer and so show only with it.
 */
#include "game/laundry/DetergentDispenser.h"

#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"

namespace {

constexpr char SLIDE_SOUND[] = "washer_dispenser.mp3";
constexpr int STREAM_TAG = 2;
constexpr float POURING_ANGLE = -45;

// In shares of the tray's own scale.
constexpr float TRAY_GROWTH_PER_FRAME = 0.02f;
constexpr float FULL_TRAY = 1.1f;

KORVO_Button* addDrawer(Node* washer, const std::string& file) {
    auto* drawer = KORVO_Button::create(file);
    drawer->setPosition(pointIn(washer, 0.3f, 0.86f));
    drawer->removeFromDispatcher();
    washer->addChild(drawer);
    return drawer;
}

Sprite* addCentred(Node* drawer, const std::string& file) {
    auto* sprite = Sprite::create(file);
    sprite->setPosition(pointIn(drawer, 0.5f, 0.5f));
    drawer->addChild(sprite);
    return sprite;
}

Vec2 worldPointIn(const Node* node, float u, float v) {
    return node->convertToWorldSpace(pointIn(node, u, v));
}

Action* swell() {
    return spawn(scaleTo(0.15f, 1, 1.075f), fadeTo(0.15f, 255));
}

Action* thin() {
    return spawn(scaleTo(0.15f, 0.75f, 0.975f), fadeTo(0.15f, 100));
}

}  // namespace

void DetergentDispenser::addTo(Node* washer) {
    KORVO_Button* closed = addDrawer(washer, "dispenser_close_washpage.png");
    closed->setSwitchModality(true);
    closed_ = closed;
    open_ = addDrawer(washer, "dispenser_open_washpage.png");
    open_->setVisible(false);

    tray_ = addCentred(open_, "detersivo_vaschetta.png");
    // The natural scale has to be read before the tray is shrunk to almost nothing, since growth
    // and the full mark are both shares of it.
    trayScale_ = tray_->getScale();
    tray_->setScale(0.01f);
    streams_ = {addCentred(open_, "detersivo_frame_1.png"), addCentred(open_, "detersivo_frame_2.png")};
    for (Sprite* stream : streams_) {
        // Anchored at its top, a stream hangs down from the spout and stretches downwards as it
        // swells.
        stream->setAnchorPoint({0.75f, 1});
        stream->setVisible(false);
    }
    // Added last, so that it covers the tray and the streams.
    addCentred(open_, "dispenser_open_top_washpage.png");

    // Taken once in window points, so moving the washer later would leave this centre behind.
    dispenserCentre_ = washer->convertToWorldSpace(closed_->getBoundingBox().centre());
    pourRange_ = 1.5f * open_->getBoundingBox().size.height;
}

void DetergentDispenser::open() {
    open_->setVisible(true);
    closed_->setVisible(false);
    playSound(SLIDE_SOUND);
}

void DetergentDispenser::close() {
    if (!open_->isVisible()) return;
    open_->setVisible(false);
    closed_->setVisible(true);
    playSound(SLIDE_SOUND);
    pourSoundId_.stop();
}

DetergentDispenser::Hold DetergentDispenser::holdFor(Vec2 finger) const {
    const float floor = worldPointIn(closed_, 0, 0.75f).y;
    const float nearness = std::max(0.0f, 1 - std::abs(finger.y - dispenserCentre_.y) / pourRange_);
    // Only the height of the finger counts. The angle would reach twice the pouring angle at the
    // centre, so the bottle is fully tipped from half the range inwards. With a range of 200, a
    // finger 150 away gives a nearness of 0.25 and -22.5 degrees; at 80 away it gives 0.6 and -54,
    // which is held at -45 and counts as tilted.
    const float angle = nearness * 2 * POURING_ANGLE;
    const bool tilted = angle < POURING_ANGLE || finger.y < floor;

    const Vec2 position{finger.x, std::max(finger.y, floor)};
    const Vec2 topRight = worldPointIn(open_, 1.33f, 1.5f);
    // No lower bound is needed, because `position.y` has already been raised to the floor.
    const bool overTray =
        position.x >= worldPointIn(open_, 0.5f, 0).x && position.x <= topRight.x && position.y <= topRight.y;
    return {position, tilted ? POURING_ANGLE : angle, tilted && overTray};
}

void DetergentDispenser::pour(Color3 color, Vec2 spout) {
    // The spout comes in window points, while the streams are placed in the open drawer's own
    // space.
    for (Sprite* stream : streams_) stream->setPosition(open_->convertToNodeSpace(spout));
    if (open_->isVisible()) pourSoundId_.start();
    // Meant to be called repeatedly while a bottle is held: the exchange lets only the first call
    // start the animations, and later ones just move the streams. A new colour therefore shows
    // only after `stopPouring`.
    if (!std::exchange(isPouring_, true)) startStreams(color);
}

void DetergentDispenser::startStreams(Color3 color) {
    for (Sprite* stream : streams_) {
        stream->setVisible(true);
        stream->setColor(color);
    }
    // The two streams run in opposite phase, one swelling while the other thins, so the flow seems
    // to ripple.
    streams_[0]->runAction(forever(sequence(swell(), thin())), STREAM_TAG);
    streams_[1]->runAction(forever(sequence(thin(), swell())), STREAM_TAG);
    tray_->runAction(tintTo(0.2f, color));
}

void DetergentDispenser::stopPouring() {
    for (Sprite* stream : streams_) {
        stream->stopActionByTag(STREAM_TAG);
        stream->setVisible(false);
    }
    isPouring_ = false;
    pourSoundId_.stop();
}

void DetergentDispenser::update() {
    if (!isPouring_) return;
    const float full = FULL_TRAY * trayScale_;
    // Growth is per call, not per second. With a tray scale of 1 it goes from 0.01 to 1.1 in 55
    // calls. Nothing shrinks the tray again, so a second pour carries on from the level reached.
    tray_->setScale(std::min(tray_->getScale() + TRAY_GROWTH_PER_FRAME * trayScale_, full));
    trayFull_ = tray_->getScale() >= full;
}
