/*
 * Draws the touch object's picture a second time as a child behind it, from the same file name.
 * The first showShadow creates that child; later shows and hides only fade it between two
 * opacities. shadowShown_ turns a hide without a preceding show into a no-op.
 */
#include "KORVO/widgets/KORVO_TouchObjectShadow.h"

#include "KORVO/widgets/Layout.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float FADE_TIME = 0.1f;
constexpr uint8_t SHOWN_OPACITY = 60;
constexpr uint8_t HIDDEN_OPACITY = 1;

}  // namespace

KORVO_TouchObjectShadow* KORVO_TouchObjectShadow::create(const std::string& file) {
    auto* object = make<KORVO_TouchObjectShadow>();
    // addShadow later loads the shadow's picture by this name.
    object->setfilename(file);
    return object->initWithFile(file) ? object : nullptr;
}

KORVO_TouchObjectShadow* KORVO_TouchObjectShadow::createWithSpriteFrameName(const std::string& name) {
    auto* object = make<KORVO_TouchObjectShadow>();
    object->setfilename(name);
    return object->initWithSpriteFrameName(name) ? object : nullptr;
}

void KORVO_TouchObjectShadow::showShadow() {
    shadowShown_ = true;
    if (shadow_) {
        shadow_->runAction(easeInOut(fadeTo(FADE_TIME, SHOWN_OPACITY), 2));
    } else {
        addShadow();
    }
}

void KORVO_TouchObjectShadow::hideShadow() {
    if (!std::exchange(shadowShown_, false) || !shadow_) return;
    shadow_->runAction(easeInOut(fadeTo(FADE_TIME, HIDDEN_OPACITY), 2));
}

void KORVO_TouchObjectShadow::addShadow() {
    shadow_ = Sprite::create(getfilename());
    // If the picture does not load, shadow_ stays null, so hideShadow does nothing and the next
    // show tries again.
    if (!shadow_) return;
    shadow_->setAnchorPoint({0, 0});
    // For a 200 by 100 object this is (4, -2): slightly right and down.
    shadow_->setPosition(pointIn(this, 0.02f, -0.02f));
    shadow_->setOpacity(0);
    addChild(shadow_, -1);
    shadow_->runAction(spawn(tintTo(FADE_TIME, {20, 20, 20}), fadeTo(FADE_TIME, SHOWN_OPACITY)));
}
