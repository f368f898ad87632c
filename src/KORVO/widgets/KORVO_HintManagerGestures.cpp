// The gestures that the hint pointer acts out.

#include "KORVO/widgets/KORVO_HintManager.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"

namespace {

using Hint = KORVO_HintManager;

// In the order of `hintType`, from 1.
constexpr Action* (Hint::*BUILDERS[])() = {
    &Hint::createAnimClick,
    &Hint::createAnimClickDown,
    &Hint::createAnimClickUp,
    &Hint::createAnimScratch,
    &Hint::createAnimClickDO,
    &Hint::createAnimClickDownDO,
    &Hint::createAnimClickUpDO,
    &Hint::createAnimScratchDO,
    &Hint::createAnimMove,
    &Hint::createAnimMoveTap,
    &Hint::createAnimTapMove,
    &Hint::createAnimMoveAndBack,
    &Hint::createAnimMove121,
    &Hint::createAnimMoveScratch,
    &Hint::createAnimDrag,
    &Hint::createAnimDrop,
    &Hint::createAnimDragDrop,
    &Hint::createAnimDragAndBack,
    &Hint::createAnimDrag121,
    &Hint::createAnimDragScratch,
    &Hint::createAnimCircularMove,
    &Hint::createAnimCircularRevMove,
    &Hint::createAnimPointing,
    &Hint::createAnimOk,
    &Hint::createAnimKo,
    &Hint::createAnimAttenzione,
    &Hint::createAnimBaloonEmpty,
    &Hint::createAnimBaloonPark,
    &Hint::createAnimBaloonBathroom,
    &Hint::createAnimBaloonBedroom,
};
// The table must have one builder for each number up to the last hint, here 30. This catches a
// missing entry at compile time but not two entries in the wrong order, so insert a new builder at
// the place its enumerator has in `hintType`.
static_assert(std::size(BUILDERS) == static_cast<size_t>(hintType::BaloonBedroom));

/// A sequence, or null when any of its steps could not be built.
Action* allOf(auto*... steps) {
    // The arguments are already built when the fold tests them, so a null step only stops the
    // joining. Builders nest through this: a null from an inner one makes the outer one null too.
    return (steps && ...) ? sequence(steps...) : nullptr;
}

// The gesture starts at once and the sound joins it `seconds` later, so the whole lasts as long as
// the longer of the two. A null gesture gives null, which `allOf` can pass on.
Action* withSoundAfter(float seconds, Action* sound, Action* gesture) {
    return gesture ? spawn(sequence(delay(seconds), sound), gesture) : nullptr;
}

Action* frames(const std::string& name, const char* file) {
    return animate(animations().getOrNull(name, file));
}

}  // namespace

// `currentHint_` must lie between 1 and 30, since it is used as an index without a check: Click is
// 1 and picks entry 0, BaloonBedroom is 30 and picks entry 29.
Action* Hint::buildCurrentGesture() {
    const auto build = BUILDERS[static_cast<size_t>(currentHint_) - 1];
    return (this->*build)();
}

Vec2 Hint::halfHand() const {
    return pointerSprite_->getBoundingBox().size.toVec2() / 2.0f;
}

// Pointing begins half a hand away from `origine_`, the same place that `createAnimPointing` jumps
// to. Change both together, or the hand will jump when the gesture starts.
Vec2 Hint::startOfGesture() const {
    return currentHint_ == hintType::Pointing ? origine_ - halfHand() : origine_;
}

// The sound plays when the sequence reaches this step, not when it is built. The lambda keeps the
// pointer and not the text, so `file` must outlive the action, as a string literal does.
Action* Hint::effect(const char* file) {
    return call([this, file] { createPlayEffect(file); });
}

Action* Hint::glideTo(Vec2 place) const {
    return easeSineInOut(moveTo(durationMoveTo_, place));
}

Action* Hint::rest() const {
    return delay(pauseAfterMove_);
}

// The strokes add up to zero, so the hand ends where it began, wherever that is. With a half hand
// of (20, 30) its offsets are (20, 30), (-20, -30), (20, 30) and (0, 0).
Action* Hint::rub() const {
    const auto stroke = [this](float reach) { return easeSineInOut(moveBy(durationMoveBy_, reach * halfHand())); };
    return sequence(stroke(1), stroke(-2), stroke(2), stroke(-1));
}

// Only the distance to `destinazione_` counts, not its direction: the circle always lies on the
// side of growing x. With `origine_` (100, 100), a distance of 50 and `direction` 1 the hand
// passes (150, 150), (200, 100) and (150, 50), then returns. A `direction` of -1 mirrors the y
// values.
Action* Hint::loop(float direction) {
    const Vec2 radius = glm::distance(origine_, destinazione_) * Vec2(1, direction);
    std::vector<Vec2> points{{0, 0},          {0.25f, 0.75f}, {1, 1},          {1.75f, 0.75f}, {2, 0},
                             {1.75f, -0.75f}, {1, -1},        {0.25f, -0.75f}, {0, 0}};
    for (Vec2& point : points) point = origine_ + point * radius;
    return allOf(createAnimClickDown(), easeSineInOut(splineTo(3, points)), createAnimClickUp(), rest());
}

// The turns cancel out: from 0 the hand goes to 30, -30, 30 and back to 0 degrees.
Action* Hint::nod() const {
    const auto turn = [this](float degrees) { return easeSineInOut(rotateBy(rotationTime_, degrees)); };
    return sequence(turn(30), turn(-60), turn(60), turn(-30));
}

// Each balloon needs two animations, `name` with "_in" and with "_out". If either is null there is
// no balloon at all, rather than one that never leaves.
Action* Hint::balloon(const std::string& name) {
    return allOf(delay(fadeTimeBaloon_), effect("baloon_in.mp3"), frames(name + "_in", BALLOON_ANIMATIONS),
                 delay(durationBaloon_), frames(name + "_out", BALLOON_ANIMATIONS), effect("baloon_out.mp3"));
}

Action* Hint::createAnimClick() {
    return withSoundAfter(0.2f, effect("tap_hint.mp3"), frames("click", HAND_ANIMATIONS));
}

Action* Hint::createAnimClickDown() {
    return withSoundAfter(fadeTimePointer_, effect(TAP_DOWN_SOUND), frames("click_down", HAND_ANIMATIONS));
}

Action* Hint::createAnimClickUp() {
    return allOf(effect(TAP_UP_SOUND), frames("click_up", HAND_ANIMATIONS));
}

Action* Hint::createAnimScratch() {
    return sequence(rub(), rest());
}

Action* Hint::createAnimClickDO() {
    return withSoundAfter(0.2f, effect("tap_hint.mp3"),
                          allOf(frames("click", HAND_ANIMATIONS), call(this, &Hint::showDragObject)));
}

// The object appears only after the frames have ended, so a move that follows in a sequence starts
// with it in the hand.
Action* Hint::createAnimClickDownDO() {
    return withSoundAfter(fadeTimePointer_, effect(TAP_DOWN_SOUND),
                          allOf(frames("click_down", HAND_ANIMATIONS), call(this, &Hint::showDragObject)));
}

// Here the object goes before the release frames play, the reverse of the order in
// `createAnimClickDownDO`.
Action* Hint::createAnimClickUpDO() {
    return allOf(effect(TAP_UP_SOUND), call(this, &Hint::hideDragObject), frames("click_up", HAND_ANIMATIONS));
}

Action* Hint::createAnimScratchDO() {
    return sequence(effect(TAP_DOWN_SOUND), call(this, &Hint::showDragObject), rub(), effect(TAP_UP_SOUND),
                    call(this, &Hint::hideDragObject), rest());
}

Action* Hint::createAnimMove() {
    return sequence(glideTo(destinazione_), rest());
}

Action* Hint::createAnimMoveTap() {
    return allOf(createAnimMove(), createAnimClick());
}

Action* Hint::createAnimTapMove() {
    return allOf(createAnimClick(), createAnimMove());
}

// There is no pause at the far end, and the hand finishes at `origine_`, so
// `createAnimDragAndBack` lets go where it picked up.
Action* Hint::createAnimMoveAndBack() {
    return sequence(glideTo(destinazione_), glideTo(origine_), rest());
}

Action* Hint::createAnimMove121() {
    return sequence(glideTo(destinazione_), glideTo(origine_), createAnimMove());
}

Action* Hint::createAnimMoveScratch() {
    return sequence(createAnimMove(), createAnimScratch(), rest());
}

Action* Hint::createAnimDrag() {
    return allOf(createAnimClickDownDO(), createAnimMove());
}

// Nothing here shows the object; it must already be visible if the user is to see it dropped.
Action* Hint::createAnimDrop() {
    return allOf(createAnimMove(), createAnimClickUpDO());
}

Action* Hint::createAnimDragDrop() {
    return allOf(createAnimDrag(), createAnimClickUpDO());
}

Action* Hint::createAnimDragAndBack() {
    return allOf(createAnimClickDownDO(), createAnimMoveAndBack(), createAnimClickUpDO());
}

Action* Hint::createAnimDrag121() {
    return allOf(createAnimClickDownDO(), createAnimMove121(), createAnimClickUpDO());
}

Action* Hint::createAnimDragScratch() {
    return allOf(createAnimDrag(), createAnimScratchDO(), createAnimClickUpDO());
}

Action* Hint::createAnimPointing() {
    return sequence(moveTo(0, origine_ - halfHand()), createAnimScratch());
}
