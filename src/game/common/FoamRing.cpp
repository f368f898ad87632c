/*
 * Makes foam bubbles and keeps a bounded ring of them. `add` fills the ring and then replaces from
 * the oldest on, and `rinse` empties it; both let go of a bubble at once and leave its fading to
 * an action.
 */
#include "game/common/FoamRing.h"

#include "KORVO/widgets/KORVO_FactoryAnimation.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float SWELL_SECONDS = 0.2f;
constexpr float DISSOLVE_SECONDS = 1.5f;

Action* scaleAndFade(float seconds, float scale, float opacity) {
    return spawn(easeSineInOut(scaleTo(seconds, scale)), easeSineInOut(fadeTo(seconds, opacity)));
}

}  // namespace

FoamRing::FoamRing(size_t capacity, std::function<void(Node&)> remove)
    : capacity_(capacity), remove_(std::move(remove)) {}

KORVO_TouchObject* FoamRing::createBubble() {
    auto* bubble = KORVO_TouchObject::create(PICTURE);
    bubble->removeFromDispatcher();
    froth(bubble);
    return bubble;
}

void FoamRing::froth(Sprite* bubble) {
    KORVO_FactoryAnimation::sharedInstance()->runLittleRotationAnimation(bubble, 5, 5, 5, true);
    bubble->setRotation(random::between(0, 360));
    bubble->setOpacity(static_cast<uint8_t>(random::between(175, 225)));
}

void FoamRing::add(Sprite* bubble) {
    // While the ring fills, `index_` equals the size. Once it is full, `index_` points at the
    // oldest: with a capacity of 3, the fourth bubble replaces slot 0.
    if (index_ < bubbles_.size()) {
        dissolve(bubbles_[index_]);
        bubbles_[index_] = bubble;
    } else {
        bubbles_.emplace_back(bubble);
    }
    index_ = (index_ + 1) % capacity_;

    // Built before the two lines below, because it takes the present scale and opacity as its
    // targets.
    bubble->runAction(scaleAndFade(SWELL_SECONDS, bubble->getScale(), bubble->getOpacity()));
    bubble->setScale(0);
    bubble->setOpacity(static_cast<uint8_t>(0.75f * bubble->getOpacity()));
}

void FoamRing::rinse() {
    for (Sprite* bubble : bubbles_) dissolve(bubble);
    bubbles_.clear();
    // `add` relies on this: a leftover index would no longer point at the oldest bubble after
    // refilling.
    index_ = 0;
}

void FoamRing::dissolve(Sprite* bubble) const {
    bubble->runAction(sequence(scaleAndFade(DISSOLVE_SECONDS, 0, 0), remove_ ? callWithNode(remove_) : removeSelf()));
}
