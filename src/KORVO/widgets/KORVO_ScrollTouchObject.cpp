/*
 * Creates the items of a scroll list from a file, a sprite frame or a texture, and tints them
 * while they are pressed. The internal touch events lead through `animPressed` and `animReleased`
 * to `tint`, whose action tag keeps two tints from running at once.
 */
#include "KORVO/widgets/KORVO_ScrollTouchObject.h"

#include "KORVO/widgets/KORVO_Button.h"

KORVO_ScrollTouchObject* KORVO_ScrollTouchObject::create(const std::string& file, bool withDispatcher) {
    auto* item = make<KORVO_ScrollTouchObject>();
    item->setfilename(file);
    item->setDisableDispatcher(!withDispatcher);
    return item->initWithFile(file) ? item : nullptr;
}

KORVO_ScrollTouchObject* KORVO_ScrollTouchObject::createWithSpriteFrame(SpriteFrame* frame) {
    auto* item = make<KORVO_ScrollTouchObject>();
    item->setFromSpriteFrame(true);
    return item->initWithSpriteFrame(frame) ? item : nullptr;
}

KORVO_ScrollTouchObject* KORVO_ScrollTouchObject::createWithTexture(Texture* texture) {
    auto* item = make<KORVO_ScrollTouchObject>();
    return item->initWithTexture(texture) ? item : nullptr;
}

KORVO_ScrollTouchObject* KORVO_ScrollTouchObject::createWithSpriteFrameName(const std::string& name,
                                                                            bool withDispatcher) {
    auto* item = createWithSpriteFrame(spriteFrames().get(name));
    if (!item) return nullptr;
    item->setfilename(name);
    item->setDisableDispatcher(!withDispatcher);
    return item;
}

void KORVO_ScrollTouchObject::eventPressedInternal(const Touch&) {
    // While a tint runs, also one back to white, a press starts no new one.
    if (pressEffectEnabled_ && !hasAction(KORVO_Button::PRESS_EFFECT_TAG)) animPressed();
}

void KORVO_ScrollTouchObject::eventReleasedInternal(const Touch&) {
    // Has no such check, because it must replace a grey tint still running, or the item would stay
    // grey.
    if (pressEffectEnabled_) animReleased();
}

void KORVO_ScrollTouchObject::tint(Color3 color) {
    stopActionByTag(KORVO_Button::PRESS_EFFECT_TAG);
    runAction(tintTo(0.1f, color), KORVO_Button::PRESS_EFFECT_TAG);
}
