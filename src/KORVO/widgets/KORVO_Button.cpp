/*
 * Turns touches into clicks and a pressed look. A plain button's touches lead to `showPressed`,
 * which swaps in the pressed picture if there is one and otherwise runs the chosen effect; a
 * switch goes there only when its state changes. The effects share one action tag, by which a
 * running one is found or replaced, and the scaling ones return to the scale saved in `onEnter`.
 * Radio buttons are switches that set each other's states.
 */
#include "KORVO/widgets/KORVO_Button.h"

#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float ELASTIC_PERIOD = 0.3f;
constexpr int DARKENING = 100;

// The label's own box does the aligning; this only shifts that box.
float labelX(float width, TextHAlign align) {
    if (align == TextHAlign::Center) return width / 2;
    return width / (align == TextHAlign::Left ? 1.8f : 2.2f);
}

}  // namespace

KORVO_Button* KORVO_Button::create(const std::string& normal, const char* pressed, const char* tapSound) {
    return makeAndInit<KORVO_Button>(normal, pressed, tapSound);
}

KORVO_Button* KORVO_Button::createWithSpriteFrameName(const std::string& normal, const char* pressed,
                                                      const char* tapSound) {
    auto* button = make<KORVO_Button>();
    return button->initWithSpritesFrameName(normal, pressed, tapSound) ? button : nullptr;
}

bool KORVO_Button::init(const std::string& normal, const char* pressed, const char* tapSound) {
    if (!initWithFile(normal)) return false;
    dress(normal, pressed ? Sprite::create(pressed) : nullptr, tapSound);
    return true;
}

bool KORVO_Button::initWithSpritesFrameName(const std::string& normal, const char* pressed, const char* tapSound) {
    if (!initWithSpriteFrameName(normal)) return false;
    dress(normal, pressed ? Sprite::createWithSpriteFrameName(pressed) : nullptr, tapSound);
    return true;
}

void KORVO_Button::dress(const std::string& name, Sprite* pressedPicture, const char* tapSound) {
    setfilename(name);
    soundTap_ = tapSound ? tapSound : "";
    pressedPicture_ = pressedPicture;
    if (!pressedPicture) return;
    pressedPicture->setAnchorPoint({0, 0});
    pressedPicture->setVisible(false);
    addChild(pressedPicture);
}

void KORVO_Button::onEnter() {
    savedScale_ = {getScaleX(), getScaleY()};
    KORVO_TouchObject::onEnter();
}

void KORVO_Button::setText(KORVO_LabelTTF* label, TextHAlign align) {
    removeChildByTag(LABEL_TAG);
    if (!label) return;
    const Size size = getContentSize();
    label->setPosition(labelX(size.width, align), size.height / 2 + label->verticalOffset);
    label->toUpper();
    label->addDropShadow();
    addChild(label, 1, LABEL_TAG);
}

void KORVO_Button::setText(const std::string& text, _csFont font, float size, TextHAlign align) {
    setText(KORVO_LabelTTF::create(text, font, size, true, {0.94f * getContentSize().width, 0}, align), align);
    // The new label does not have the button's colour yet; a label passed in ready-made keeps its
    // own.
    setLabelColor(labelColor_);
}

void KORVO_Button::setLabelColor(Color3 color) {
    labelColor_ = color;
    if (Node* label = getChildByTag(LABEL_TAG)) label->setColor(color);
}

void KORVO_Button::eventPressedInternal(const Touch&) {
    // A press during a running effect is dropped whole: no click, and no change of a switch.
    if (hasAction(PRESS_EFFECT_TAG)) return;
    if (!noSound_) playSound(soundTap_.empty() ? TAP_DOWN_SOUND : soundTap_);

    if (!switchModality_) {
        showPressed(true);
    } else if (radioButtons_.empty()) {
        setSwitchState(!switchState_);
    } else if (switchState_) {
        // The chosen button has the state false, so pressing it again does nothing and the group
        // keeps its choice.
        chooseInGroup();
    }
}

void KORVO_Button::eventReleasedInternal(const Touch&) {
    if (!noSound_ && soundTap_.empty()) playSound(TAP_UP_SOUND);
    if (!switchModality_) showPressed(false);
}

void KORVO_Button::eventCancelledInternal(const Touch&) {
    if (!switchModality_) showPressed(false);
}

void KORVO_Button::setSwitchState(bool state) {
    // Setting the same state again must not start the effect twice. The look follows only if the
    // button is already a switch, so `setSwitchModality` comes first.
    if (state == switchState_) return;
    if (switchModality_) showPressed(state);
    switchState_ = state;
}

void KORVO_Button::chooseInGroup() {
    setSwitchState(false);
    for (KORVO_Button* other : radioButtons_) {
        // The list may hold this button too; without the check it would lose the choice it has
        // just got.
        if (other && other != this) other->setSwitchState(true);
    }
}

void KORVO_Button::showPressed(bool pressed) {
    if (!pressedPicture_) return pressed ? animPressed() : animReleased();
    pressedPicture_->setVisible(pressed);
    // The normal picture is hidden by opacity because the pressed one is its child and must stay
    // in sight. Release sets full opacity, whatever it was before.
    setOpacity(pressed ? 0 : 255);
}

float KORVO_Button::pressedScale() const {
    const Size size = getContentSize();
    const float longSide = std::max(size.width, size.height) * std::max(savedScale_.x, savedScale_.y);
    // In a window 1000 wide, a button 300 long shrinks by 1.5 percent (4.5 points) and one 100
    // long by 5 percent (5 points), so both edges move about as far.
    return longSide > stage().windowSize().width / 4 ? 0.985f : 0.95f;
}

void KORVO_Button::animPressed() {
    // The tint is relative, so the release adds back what the press took. The scale effects aim at
    // fixed scales instead, and reach them from wherever the last effect stopped.
    if (effect_ == enumPressEffect::Tint) return runPressEffect(tintBy(0.05f, -DARKENING, -DARKENING, -DARKENING));
    percScale_ = pressedScale();
    const Vec2 scale = savedScale_ * percScale_;
    if (effect_ == enumPressEffect::Scale) runPressEffect(scaleTo(0.05f, scale.x, scale.y));
    if (effect_ == enumPressEffect::ElasticScale) {
        runPressEffect(easeElasticOut(scaleTo(0.1f, scale.x, scale.y), ELASTIC_PERIOD));
    }
}

void KORVO_Button::animReleased() {
    if (effect_ == enumPressEffect::Tint) return runPressEffect(tintBy(0.05f, DARKENING, DARKENING, DARKENING));
    Action* springBack = scaleTo(0.1f, savedScale_.x, savedScale_.y);
    if (effect_ == enumPressEffect::Scale) runPressEffect(springBack);
    if (effect_ == enumPressEffect::ElasticScale) runPressEffect(easeElasticOut(springBack, ELASTIC_PERIOD));
}

void KORVO_Button::runPressEffect(Action* effect) {
    // A quick tap is released before the press effect is over, and the two would pull against each
    // other if both ran.
    stopActionByTag(PRESS_EFFECT_TAG);
    runAction(effect, PRESS_EFFECT_TAG);
}
