/*
 * Runs the cycle of waiting, showing and waiting again on the engine's actions. `startWait` puts
 * the sprites away and runs a tagged delay on this node; when it is over, `showCurrentHint` picks
 * a sprite for the hint type and runs the gesture on it, between two fades. The last step of that
 * sequence calls `startWait` again, and so does a hint that cannot be shown. `shownNode_` links
 * showing to touching: it says which sprite a finger can press, and it is cleared whenever the
 * sprites are put away.
 */
#include "KORVO/widgets/KORVO_HintManager.h"

#include <source_location>

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/PixelProbe.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"

namespace {

// Runs on this node, while `SHOWING_TAG` runs on the sprite that is shown, so either can be looked
// up or stopped without the other.
constexpr int WAIT_TAG = 1;
constexpr int SHOWING_TAG = 2;
constexpr int EMITTER_Z = -1;
constexpr int DRAG_OBJECT_Z = -2;
constexpr Varying<float> SPARKLE_LIFE{0.75f, 0.25f};

// Both ends count. The groups below are ranges of `hintType`, so they depend on the order of its
// values.
bool isBetween(hintType type, hintType first, hintType last) {
    return type >= first && type <= last;
}

bool isKnown(hintType type) {
    return isBetween(type, hintType::Click, hintType::BaloonBedroom);
}

bool hasDestination(hintType type) {
    return isBetween(type, hintType::Move, hintType::CircularRevMove);
}

bool carriesPicture(hintType type) {
    return isBetween(type, hintType::ClickDO, hintType::ScratchDO) ||
           isBetween(type, hintType::Drag, hintType::DragScratch);
}

// The default argument is evaluated where the function is called, so the log names the setter and
// not this helper. Written as a negation, the test also catches NaN. The value is only reported
// and is returned unchanged.
float checkedDuration(float seconds, std::source_location setter = std::source_location::current()) {
    if (!(seconds > 0)) {
        log::error("assert", format("%s function:%s line:%d", setter.file_name(), setter.function_name(),
                                    static_cast<int>(setter.line())));
    }
    return seconds;
}

void putAway(Sprite* sprite, Vec2 place) {
    sprite->stopAllActions();
    sprite->setPosition(place);
    sprite->setOpacity(0);
}

void showLastFrame(Sprite* sprite, const Animation* animation) {
    if (animation) sprite->setSpriteFrame(animation->getLastFrame());
}

// Measures along the longer side of the window: 10 percent of a landscape window 1000 wide makes
// the pointer 100 wide, and 15 percent of a portrait one 1000 high makes it 150 high.
void scalePointer(Sprite* pointer, float percent) {
    const Size share = stage().windowSize() * (percent / 100);
    isLandscape() ? scaleToWidth(pointer, share.width) : scaleToHeight(pointer, share.height);
}

}  // namespace

KORVO_HintManager::~KORVO_HintManager() {
    animations().removeFile(HAND_ANIMATIONS);
    animations().removeFile(BALLOON_ANIMATIONS);
}

KORVO_HintManager* KORVO_HintManager::create(hintType type, Vec2 origin, Vec2 destination, Sprite* drag) {
    auto* hint = makeAndInit<KORVO_HintManager>();
    if (hint) hint->setCurrentHint(type, origin, destination, drag);
    return hint;
}

KORVO_HintManager* KORVO_HintManager::create(hintType type, Vec2 origin, Vec2 destination, Sprite* drag,
                                             float timeForHint, float timeForHintShort) {
    auto* hint = create(type, origin, destination, drag);
    if (!hint) return nullptr;
    hint->setTimeForHint(timeForHint);
    hint->setTimeForHintShort(timeForHintShort);
    return hint;
}

// The order matters: `startWait` resets the sprites, which needs the percentages, both animation
// files, the sprites and the emitter to be there already.
bool KORVO_HintManager::init() {
    setContentSize(stage().windowSize());
    scalePercPointer_ = isLandscape() ? 10 : 15;
    scalePercBaloon_ = isLandscape() ? 40 : 50;
    touchListener_ = TouchListener::forwardingTo(this);

    animations().addFile(HAND_ANIMATIONS);
    animations().addFile(BALLOON_ANIMATIONS);
    if (!addSprites()) return false;
    addEmitter();
    startWait();
    return true;
}

bool KORVO_HintManager::addSprites() {
    pointerSprite_ = Sprite::createWithSpriteFrameName("finger_up.png");
    balloonSprite_ = Sprite::createWithSpriteFrameName("baloon0.png");
    for (auto& marker : markerSprites_) marker = Sprite::create("demo_next.png");
    // The markers all come from one picture, so testing the first stands for the rest.
    if (!pointerSprite_ || !balloonSprite_ || !markerSprites_.front()) return false;

    // The anchor is the spot of the hand that lands on a position: the top edge, 30 percent from
    // the left. The first marker, which serves `Pointing`, touches its position with the middle of
    // its right edge.
    pointerSprite_->setAnchorPoint({0.3f, 1});
    markerSprites_.front()->setAnchorPoint({1, 0.5f});
    balloonSprite_->setAnchorPoint({0, 0});
    addChild(pointerSprite_);
    for (Sprite* marker : markerSprites_) addChild(marker);
    addChild(balloonSprite_);
    return true;
}

void KORVO_HintManager::addEmitter() {
    emitter_ = ParticleSystem::createFlower();
    ParticleSettings& sparkles = emitter_->settings();
    sparkles.life = SPARKLE_LIFE;
    sparkles.emissionRate *= 2;
    emitter_->setPosition(pointIn(pointerSprite_, 0.5f, 0.5f));
    pointerSprite_->addChild(emitter_, EMITTER_Z);
}

void KORVO_HintManager::onEnter() {
    if (!disableDispatcher_) {
        touchListener_->swallows = notPassThrough_;
        dispatcher().add(touchListener_, this);
    }
    Node::onEnter();
}

// `Drag` keeps both the destination and the picture, `CircularMove` only the destination,
// `ScratchDO` only the picture and `Click` neither. An unknown type leaves the old values in place
// but is still recorded, so the waits go on and show nothing.
void KORVO_HintManager::setCurrentHint(hintType type, Vec2 origin, Vec2 destination, Sprite* drag) {
    if (isKnown(type)) {
        origine_ = origin;
        destinazione_ = hasDestination(type) ? destination : OFF_SCREEN;
        replaceDragObject(carriesPicture(type) ? drag : nullptr);
    }
    currentHint_ = type;
    pressed_ = nullptr;
    resetWait();
    firstWait_ = true;
}

// The old picture may still hang on the hand from `showDragObject`, so it is detached before the
// reference to it is dropped.
void KORVO_HintManager::replaceDragObject(Sprite* picture) {
    if (dragObject_) dragObject_->removeFromParent();
    dragObject_ = picture;
}

void KORVO_HintManager::setTimeForHint(float seconds) {
    timeForHint_ = seconds;
    resetWait();
}

void KORVO_HintManager::setTimeForHintShort(float seconds) {
    timeForHintShort_ = seconds;
    // Set before the restart, because `startWait` reads it when it builds the delay.
    firstWait_ = true;
    resetWait();
}

void KORVO_HintManager::setDurationMoveto(float seconds) {
    durationMoveTo_ = checkedDuration(seconds);
}

void KORVO_HintManager::setDurationMoveToSmall(float seconds) {
    durationMoveToSmall_ = checkedDuration(seconds);
}

void KORVO_HintManager::setDurationMoveBy(float seconds) {
    durationMoveBy_ = checkedDuration(seconds);
}

// Does nothing while a wait is running, so repeated calls leave a single wait. Otherwise it also
// cuts short a hint that is playing, since resetting the sprites stops their actions.
void KORVO_HintManager::startWait() {
    if (hintsDisabled_ || hasAction(WAIT_TAG)) return;
    resetSprites();
    emitter_->settings().duration = 0.01f;
    Action* timeIsUp = call([this] {
        stopWait();  // Or a hint that cannot be shown could not start the next wait.
        showCurrentHint();
    });
    runAction(sequence(delay(firstWait_ ? timeForHintShort_ : timeForHint_), timeIsUp), WAIT_TAG);
}

void KORVO_HintManager::stopWait() {
    stopActionByTag(WAIT_TAG);
}

// Stopping first is what lets a changed time take effect, as `startWait` leaves a running wait
// alone.
void KORVO_HintManager::resetWait() {
    stopWait();
    startWait();
}

void KORVO_HintManager::resetSprites() {
    putAwayPointers();
    putAway(balloonSprite_, OFF_SCREEN);
    // A click that was cut short could leave the hand pressed or the balloon half open, so both go
    // back to their resting frames.
    showLastFrame(pointerSprite_, animations().get("click_up", HAND_ANIMATIONS));
    showLastFrame(balloonSprite_, animations().get("BaloonEmpty_out", BALLOON_ANIMATIONS));

    scalePointer(pointerSprite_, scalePercPointer_);
    for (Sprite* marker : markerSprites_) scalePointer(marker, scalePercPointer_);
    scaleToWidth(balloonSprite_, stage().windowSize().width * scalePercBaloon_ / 100);
}

// Leaves the balloon out, which `resetSprites` adds, so `disableHints` can let one finish.
// Clearing `shownNode_` still ends its response to presses.
void KORVO_HintManager::putAwayPointers() {
    putAway(pointerSprite_, OFF_SCREEN);
    for (Sprite* marker : markerSprites_) putAway(marker, OFF_SCREEN);
    // Gets its own position back: it is stopped and hidden, but not moved.
    if (dragObject_) putAway(dragObject_, dragObject_->getPosition());
    shownNode_ = nullptr;
}

// A balloon left in flight still calls `startWait` at its end, which the flag turns into nothing.
void KORVO_HintManager::disableHints() {
    hintsDisabled_ = true;
    emitter_->stop();
    stopAllActions();
    putAwayPointers();
}

void KORVO_HintManager::enableHints() {
    hintsDisabled_ = false;
    resetWait();
}

void KORVO_HintManager::stopAndRemove() {
    stopWait();
    removeFromParent();
}

// Relies on the order of `hintType`: below `Pointing` is the hand, from `BaloonEmpty` on the
// balloon, and between them the distance from `Pointing` is the index, so `Attenzione` gives 26 -
// 23 = 3.
Sprite* KORVO_HintManager::spriteForCurrentHint() const {
    if (currentHint_ < hintType::Pointing) return pointerSprite_;
    if (currentHint_ >= hintType::BaloonEmpty) return balloonSprite_;
    return markerSprites_[static_cast<size_t>(currentHint_) - static_cast<size_t>(hintType::Pointing)];
}

void KORVO_HintManager::showCurrentHint() {
    Action* gesture = isKnown(currentHint_) && isEnabled_ && !hintsDisabled_ ? buildCurrentGesture() : nullptr;
    if (!gesture) return startWait();
    Sprite* sprite = spriteForCurrentHint();
    // No wait has to be started here, because the sequence that is playing ends with `startWait`
    // itself.
    if (sprite->hasAction(SHOWING_TAG)) return;

    const float fadeTime = sprite == balloonSprite_ ? fadeTimeBaloon_ : fadeTimePointer_;
    sprite->setPosition(startOfGesture());
    sprite->setOpacity(0);
    sprite->setRotation(anglePointer_);
    // With the default times a hand takes 1 to fade in, 1 to fade out and 1 to rest, and then
    // waits 15, so two showings start 18 seconds apart plus the length of the gesture.
    sprite->runAction(sequence(fadeIn(fadeTime), gesture, call(this, &KORVO_HintManager::stopEmitter),
                               fadeOut(fadeTime), delay(1), call(this, &KORVO_HintManager::startWait)),
                      SHOWING_TAG);
    shownNode_ = sprite;
    startEmitter();
    // Cleared only once a hint really plays. Until then, failed or disabled showings are tried
    // again after the short wait.
    firstWait_ = false;
}

// Hangs the picture on the shown sprite, so it moves, turns and scales with it, behind both the
// hand and its sparkles. The width is in the hand's own units: at 120 percent, a hand with a
// content width of 200 asks for 240 before its own scale applies.
void KORVO_HintManager::showDragObject() {
    if (!shownNode_ || !dragObject_) return;
    dragObject_->removeFromParent(Cleanup::No);
    shownNode_->addChild(dragObject_, DRAG_OBJECT_Z);
    dragObject_->setAnchorPoint(anchorDragObject_);
    dragObject_->setPosition(pointIn(shownNode_, 0.35f, 0.85f));
    scaleToWidth(dragObject_, shownNode_->getContentSize().width * scalePercDragObject_ / 100);
    dragObject_->setOpacity(125);
    dragObject_->setRotation(angleDragObject_);
}

void KORVO_HintManager::hideDragObject() {
    if (dragObject_) dragObject_->setOpacity(0);
}

// Has to set the duration and life again each time, since `startWait` shortens the first and
// `stopEmitter` sets both to zero.
void KORVO_HintManager::startEmitter() {
    if (!emitterEnabled_) return;
    emitter_->setVisible(true);
    emitter_->settings().duration = ParticleSettings::ENDLESS;
    emitter_->settings().life = SPARKLE_LIFE;
    emitter_->restart();
}

void KORVO_HintManager::stopEmitter() {
    emitter_->settings().duration = 0;
    emitter_->settings().life = {0, 0};
    emitter_->stop();
    emitter_->setVisible(false);
}

void KORVO_HintManager::createPlayEffect(const std::string& file) {
    if (soundEnabled_) playSound(file);
}

bool KORVO_HintManager::isTransparentWithSprite(Sprite* sprite, Vec2 local) {
    return isTransparent(probeColor(*sprite, local));
}

// The box is tested in this node's space, because the sprite is its child, and the pixel in the
// sprite's own. Only a point inside the box is probed, and the clear parts of the picture do not
// count as touched.
bool KORVO_HintManager::touchesShownSprite(Vec2 world) const {
    return shownNode_ && shownNode_->getPosition() != OFF_SCREEN &&
           shownNode_->getBoundingBox().contains(convertToNodeSpace(world)) &&
           !isTransparentWithSprite(shownNode_, shownNode_->convertToNodeSpace(world));
}

bool KORVO_HintManager::onTouchBegan(const Touch& touch) {
    // Comes before `disableHints`, which clears `shownNode_`; after it no touch would be found on
    // the sprite.
    if (pressed_ && touchesShownSprite(touch.location)) pressed_(this);
    if (stopHintOnTouch_ && isEnabled_) disableHints();
    return true;
}

void KORVO_HintManager::onTouchEnded(const Touch&) {
    if (stopHintOnTouch_) enableHints();
}
