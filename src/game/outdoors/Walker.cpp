/*
 * Takes an actor across the window: walkIn places it beyond one edge, stride sets pace and
 * footsteps, advance moves it at that speed and hasLeftWindow reports the far side. Set the
 * direction first: walkIn treats None like Left, but advance then leaves the walker's x alone.
 */
#include "game/outdoors/Walker.h"

#include <utility>

namespace {

/// How far a walker gets while one frame of its animation shows.
constexpr float POINTS_A_FRAME = 7;

}  // namespace

Walker::~Walker() {
    KORVO_AudioEngine::sharedInstance()->stopAllEffects();
    spriteFrames().removeSheet(SHEET);
}

bool Walker::initWalker(const std::string& frame, const std::string& walkAnimation) {
    spriteFrames().addSheet(SHEET);
    walkAnimation_ = animations().get(walkAnimation, ANIMATIONS);
    if (!walkAnimation_ || !initWithSpriteFrameName(frame)) return false;
    walkAnimation_->setLoops(Animation::ENDLESS);
    setfilename(frame);
    scheduleUpdate();
    return true;
}

void Walker::walkIn() {
    const float halfWidth = 0.5f * getBoundingBox().size.width;
    const bool goesRight = direction_ == Direction::Right;
    setFlippedX(goesRight);
    setPositionX(goesRight ? -halfWidth : stage().windowSize().width + halfWidth);
    runAction(stride(velocity_, WALK_SOUND));
}

Action* Walker::stride(float speed, const char* footsteps) {
    utter(footsteps, true);
    speed_ = speed;
    // Ties the feet to the ground covered: at speed 100 a frame shows for 7 / 100 = 0.07 seconds.
    // The speed must not be 0.
    walkAnimation_->setDelay(POINTS_A_FRAME / speed);
    return animate(walkAnimation_);
}

void Walker::utter(const char* file, bool loop) {
    // Only the newest id is kept, so halt stops the sound uttered last.
    footstepId_ = KORVO_AudioEngine::sharedInstance()->playEffect(file, loop);
}

void Walker::halt() {
    // Clears the id as it is used, so a second halt does not name the same sound again.
    KORVO_AudioEngine::sharedInstance()->stopEffect(std::exchange(footstepId_, KORVO_AudioEngine::NO_SOUND));
    stopAllActions();
}

void Walker::advance(float seconds, float wobbleChance, int wobble) {
    if (random::fraction() < wobbleChance) setPositionY(getPositionY() + random::integer(-wobble, wobble));
    if (direction_ == Direction::Right) setPositionX(getPositionX() + speed_ * seconds);
    if (direction_ == Direction::Left) setPositionX(getPositionX() - speed_ * seconds);
}

bool Walker::hasLeftWindow() const {
    const float width = getBoundingBox().size.width;
    if (direction_ == Direction::Right) return getPositionX() > stage().windowSize().width + width;
    return direction_ == Direction::Left && getPositionX() < -width;
}
