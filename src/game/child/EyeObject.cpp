/*
 * Draws a pair of eyes and moves them with tagged actions. `create` stores the file names and the
 * distance first, because the pupils and the eyelid are built from those fields. The blink cycle
 * runs on the eyes themselves and toggles the eyelid, while a glance runs on the pupils, so
 * neither replaces the other.
 */
#include "game/child/EyeObject.h"

#include <glm/common.hpp>

#include "KORVO/widgets/Layout.h"
#include "engine/render/Renderer.h"
#include "game/child/Silhouette.h"

namespace {

enum ActionTag { RightGlanceTag = 11, LeftGlanceTag = 12, BlinkTag = 15 };

constexpr float GLANCE_GAIN = 0.9f;
/// In pupil sizes.
constexpr float WIDEST_GLANCE = 0.25f;
constexpr float GLANCE_STEP_SECONDS = 0.25f;

}  // namespace

EyeObject* EyeObject::create(const std::string& eyeFile, const std::string& pupilFile, int distance,
                             const std::string& lidFile) {
    auto* eyes = make<EyeObject>();
    if (!eyes->initWithFile(eyeFile)) return nullptr;
    eyes->setfilename(eyeFile);
    eyes->setPupillaName(pupilFile);
    eyes->setDistanzaPupille(distance);
    eyes->setPalpebraName(lidFile);
    if (!pupilFile.empty()) eyes->buildPupils();
    if (!lidFile.empty()) eyes->buildEyelid();
    return eyes;
}

void EyeObject::buildPupils() {
    auto* whites = Sprite::createWithTexture(getTexture());
    whites->setAnchorPoint({0, 0});
    auto* clip = clipToSilhouette(whites);
    renderer().clearStencil();
    addChild(clip);
    // Half the distance to each side of the middle: 100 puts the pupils at -50 and +50.
    leftPupil_ = addPupil(clip, -distanzaPupille_ / 2.0f);
    rightPupil_ = addPupil(clip, distanzaPupille_ / 2.0f);
}

EyeObject::Pupil EyeObject::addPupil(Node* clip, float offset) {
    const Pupil pupil{Sprite::create(pupillaName_), pointIn(this, 0.5f, 0.5f) + Vec2(offset, 0)};
    if (pupil.sprite) pupil.sprite->setPosition(pupil.rest);
    clip->addChild(pupil.sprite);
    return pupil;
}

void EyeObject::buildEyelid() {
    eyelid_ = Sprite::create(palpebraName_);
    if (!eyelid_) return;
    eyelid_->setPosition(pointIn(this, 0.5f, 0.5f));
    eyelid_->setVisible(false);
    addChild(eyelid_);
    startBlinking();
}

void EyeObject::showEyelid(bool shown) {
    if (eyelid_) eyelid_->setVisible(shown);
}

void EyeObject::startBlinking() {
    // A second start keeps the running cycle, so two cycles never open and close the lid against
    // each other.
    if (hasAction(BlinkTag)) return;
    // The waits and the closed time are drawn once, when the action is built. `forever` then
    // repeats the same rhythm until blinking is stopped and started again.
    const float firstWait = random::between(3.5f, 5.5f);
    const float secondWait = random::between(3.5f, 5.5f);
    const float closed = random::between(0, 0.5f);
    // Called three times below, because each place in the sequence needs an action of its own.
    const auto blink = [&] {
        return sequence(call([this] { closeEyes(); }), delay(closed), call([this] { openEyes(); }));
    };
    runAction(forever(sequence(delay(firstWait), blink(), delay(0.05f), blink(), delay(secondWait), blink())),
              BlinkTag);
}

void EyeObject::stopBlinking() {
    // Halts the cycle where it is, so a lid that is down stays down until `openEyes`.
    stopActionByTag(BlinkTag);
}

void EyeObject::lookAt(Vec2 worldPoint) {
    const Vec2 centre = convertToWorldSpace(pointIn(this, 0.5f, 0.5f));
    // The offset counts as a fraction of the window. A point 0.2 of the width to the right gives
    // 0.18 pupil widths; one at 0.5 gives 0.45, which the clamp cuts to 0.25.
    const Vec2 towards = (worldPoint - centre) / stage().windowSize().toVec2() * GLANCE_GAIN;
    const Vec2 direction = glm::clamp(towards, -WIDEST_GLANCE, WIDEST_GLANCE);
    rightPupil_.glance(direction, RightGlanceTag);
    leftPupil_.glance(direction, LeftGlanceTag);
}

void EyeObject::Pupil::glance(Vec2 direction, int tag) const {
    if (!sprite) return;
    // Measured from the rest position, not from where the pupil is now, so glances that interrupt
    // each other do not add up.
    const Vec2 target = rest + direction * sprite->getContentSize().toVec2();
    sprite->stopActionByTag(tag);
    sprite->runAction(sequence(easeSineInOut(moveTo(GLANCE_STEP_SECONDS, target)), delay(GLANCE_STEP_SECONDS),
                               easeSineInOut(moveTo(GLANCE_STEP_SECONDS, rest))),
                      tag);
}
