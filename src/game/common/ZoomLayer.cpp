/*
 * Moves a background, up to two layers of decoration and a sky between two measured poses, while
 * the background also turns so that the destination comes to stand upright. setupZoom measures
 * both poses, so it has to run before the page enters. The static currentDirection carries the
 * trip over the change of scene: startTransaction sets it, and the next page's onEnter acts on it
 * and clears it. A page without a background skips the animation, yet its end-of-zoom step still
 * runs.
 */
#include "game/common/ZoomLayer.h"

namespace {

constexpr int ZOOM_TAG = 8152;

}  // namespace

ZoomLayer::Plane ZoomLayer::Plane::measure(Sprite* sprite, float yFactor, float scaleFactor) {
    if (!sprite) return {};
    const Pose normal{sprite->getPosition(), {sprite->getScaleX(), sprite->getScaleY()}};
    return {sprite, normal, {normal.position * Vec2(1, yFactor), normal.scale * scaleFactor}};
}

void ZoomLayer::Plane::jumpToZoomedIn() const {
    if (!sprite) return;
    sprite->setPosition(zoomedIn.position);
    sprite->setScale(zoomedIn.scale.x, zoomedIn.scale.y);
}

Action* ZoomLayer::Plane::moveTowards(enState state, float seconds) const {
    const Pose& pose = state == enState::Normal ? normal : zoomedIn;
    return spawn(moveTo(seconds, pose.position), scaleTo(seconds, pose.scale.x, pose.scale.y));
}

void ZoomLayer::setupZoom(Sprite* background, Sprite* destination, Sprite* layer1, Sprite* layer2, Sprite* sky) {
    setZoomBackground(background);
    setZoomDestination(destination);
    // This changes the background's position along with its anchor, so it has to precede the
    // measuring below.
    anchorBackgroundAtDestination();
    backgroundRotation_ = background->getRotation();
    rotationSum_ = destination->getRotation() + backgroundRotation_;

    background_ = Plane::measure(background, 1, 1);
    background_.zoomedIn = {{0, 0}, Vec2(measureZoomedScale())};
    // A layer at y 200 with scale 0.5 goes to y -280 and scale 2 when zoomed in; its x stays.
    layer1_ = Plane::measure(layer1, -1.4f, 4);
    layer2_ = Plane::measure(layer2, 0.5f, 6);
    sky_ = Plane::measure(sky, 1, 1.2f);
}

/// Nothing moves on screen, but the background now scales and turns about the destination.
void ZoomLayer::anchorBackgroundAtDestination() {
    Sprite* background = getZoomBackground();
    // Read before the anchor changes, since a new anchor alone would shift the picture.
    const Vec2 onScreen = background->convertToWorldSpace(destination_->getPosition());
    background->setAnchorPoint(destination_->getPosition() / background->getContentSize().toVec2());
    background->setPosition(onScreen);
}

float ZoomLayer::measureZoomedScale() const {
    // A mirrored destination has a negative scale, hence the abs. A picture 200 wide at scale 0.5
    // in a window of 768 gives 768 / 100 = 7.68.
    const float uprightWidth = destination_->getContentSize().width * std::abs(destination_->getScaleX());
    return getScreenSize().width / uprightWidth;
}

void ZoomLayer::onEnter() {
    KORVO_PageLayer::onEnter();
    if (currentDirection == enDirection::Arriving) arrive();
    if (currentDirection == enDirection::Leaving) enableInput();
    currentDirection = enDirection::None;
}

void ZoomLayer::arrive() {
    startingToState1();
    // With the background at 10 degrees and the destination at 5, the sum is 15: the zoom starts
    // at -5, which the destination's own 5 cancels, and turns by 15 back to 10.
    if (background_.sprite) background_.sprite->setRotation(backgroundRotation_ - rotationSum_);
    for (const Plane* plane : {&background_, &layer1_, &layer2_, &sky_}) plane->jumpToZoomedIn();
    zoomTo(enState::Normal, call([this] { state1reached(); }));
}

void ZoomLayer::startTransaction(enDirection direction, Scene* scene) {
    setNextScene(scene);
    currentDirection = direction;
    if (direction == enDirection::Arriving) stage().replaceScene(scene);
    if (direction != enDirection::Leaving) return;
    // The turn is relative, so a second zoom on top of a running one would add to it.
    if (background_.sprite && background_.sprite->hasAction(ZOOM_TAG)) return;
    startingToState2();
    zoomTo(enState::ZoomedIn, call([this] { state2reached(); }));
}

void ZoomLayer::zoomTo(enState state, Action* atEnd) {
    if (!background_.sprite) {
        runAction(atEnd);
        return;
    }
    const float turn = state == enState::Normal ? rotationSum_ : -rotationSum_;
    Action* zoom = spawn(rotateBy(zoomDuration_, turn), background_.moveTowards(state, zoomDuration_));
    // The background comes last, so that everything is in its place when the page hears of the end.
    for (const Plane* plane : {&layer1_, &layer2_, &sky_})
        if (plane->sprite) plane->sprite->runAction(easeSineInOut(plane->moveTowards(state, zoomDuration_)));
    background_.sprite->runAction(sequence(easeSineInOut(zoom), atEnd), ZOOM_TAG);
}

void ZoomLayer::state1reached() {
    enableInput();
}

void ZoomLayer::state2reached() {
    stage().replaceScene(sceneAfterZoom_);
}

void ZoomLayer::enableInput() {
    dispatcher().setEnabled(true);
    setKeyBackButtonEnabled(true);
}
