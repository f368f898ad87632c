/*
 * Keeps a mark over a box in step with a yes-or-no state. The `create` methods build both pictures
 * first and set the state last, since `setChecked` can only show or hide a mark that `addMark` has
 * stored. A press goes through `setChecked` too.
 */
#include "KORVO/widgets/KORVO_CheckBox.h"

#include "KORVO/widgets/Sound.h"

KORVO_CheckBox* KORVO_CheckBox::create(const std::string& box, const std::string& check, bool state) {
    auto* checkBox = make<KORVO_CheckBox>();
    if (!checkBox->initWithFile(box, check)) return nullptr;
    // Needed for false as well, as `addMark` does not hide the mark.
    checkBox->setChecked(state);
    return checkBox;
}

KORVO_CheckBox* KORVO_CheckBox::createWithSpriteFrame(SpriteFrame* box, SpriteFrame* check, bool state) {
    auto* checkBox = make<KORVO_CheckBox>();
    if (!checkBox->initWithSpriteFrame(box, check)) return nullptr;
    checkBox->setChecked(state);
    return checkBox;
}

KORVO_CheckBox* KORVO_CheckBox::createWithSpriteFrameName(const std::string& box, const std::string& check,
                                                          bool state) {
    return createWithSpriteFrame(spriteFrames().get(box), spriteFrames().get(check), state);
}

bool KORVO_CheckBox::initWithFile(const std::string& box, const std::string& check) {
    return Sprite::initWithFile(box) && addMark(Sprite::create(check));
}

bool KORVO_CheckBox::initWithSpriteFrame(SpriteFrame* box, SpriteFrame* check) {
    return Sprite::initWithSpriteFrame(box) && addMark(Sprite::createWithSpriteFrame(check));
}

bool KORVO_CheckBox::addMark(Sprite* mark) {
    if (!mark) return false;
    // Puts the mark's lower left corner on the box's, so the two pictures line up only if drawn to
    // the same frame.
    mark->setAnchorPoint({0, 0});
    addChild(mark);
    imageCheck_ = mark;
    return true;
}

void KORVO_CheckBox::setChecked(bool checked) {
    checked_ = checked;
    if (imageCheck_) imageCheck_->setVisible(checked);
}

// The toggle comes with the press, and nothing in this class takes it back on release or
// cancellation.
void KORVO_CheckBox::eventPressedInternal(const Touch&) {
    playSound(TAP_DOWN_SOUND);
    setChecked(!checked_);
}
