#pragma once

#include "KORVO/widgets/KORVO_LabelTTF.h"
#include "KORVO/widgets/KORVO_TouchObject.h"

/// How a button without a pressed picture answers a press.
enum class enumPressEffect { Tint, Scale, ElasticScale, None };

/// A touch object that clicks and looks pressed. It may carry a label, and work as a switch or in a radio group.
class KORVO_Button : public KORVO_TouchObject {
public:
    static constexpr int PRESS_EFFECT_TAG = 12;
    static constexpr int LABEL_TAG = 967283;

    /// `pressed` and `tapSound` may be null. Null when the normal picture does not load.
    static KORVO_Button* create(const std::string& normal, const char* pressed = nullptr,
                                const char* tapSound = nullptr);
    static KORVO_Button* createWithSpriteFrameName(const std::string& normal, const char* pressed = nullptr,
                                                   const char* tapSound = nullptr);
    bool init(const std::string& normal, const char* pressed, const char* tapSound);
    bool initWithSpritesFrameName(const std::string& normal, const char* pressed, const char* tapSound);

    /// The press effects return to the scale that the button has now.
    void onEnter() override;

    void animPressed();
    void animReleased();

    /// Replaces the label. The text turns to upper case.
    void setText(KORVO_LabelTTF* label, TextHAlign align = TextHAlign::Center);
    void setText(const std::string& text, _csFont font, float size, TextHAlign align = TextHAlign::Center);
    Color3 getLabelColor() const { return labelColor_; }
    void setLabelColor(Color3 color);
    int getFontDimension() const { return fontDimension_; }
    void setFontDimension(int size) { fontDimension_ = size; }

    /// Played on the press only. When empty, the usual pair of clicks is played on press and release.
    const std::string& getSoundTap() const { return soundTap_; }
    void setSoundTap(const std::string& file) { soundTap_ = file; }
    bool getNoSound() const { return noSound_; }
    void setNoSound(bool silent) { noSound_ = silent; }
    enumPressEffect getEffect() const { return effect_; }
    void setEffect(enumPressEffect effect) { effect_ = effect; }
    float getPercScale() const { return percScale_; }
    void setPercScale(float factor) { percScale_ = factor; }

    /// A switch changes its state at each press, and keeps the pressed look while the state is true.
    bool getSwitchModality() const { return switchModality_; }
    void setSwitchModality(bool isSwitch) { switchModality_ = isSwitch; }
    bool getSwitchState() const { return switchState_; }
    void setSwitchState(bool state);
    /// In a group of switches the chosen one has the normal look, and all the others the pressed look.
    const std::vector<WeakPtr<KORVO_Button>>& getRadioButtons() const { return radioButtons_; }
    void setRadioButtons(const std::vector<KORVO_Button*>& group) { radioButtons_.assign(group.begin(), group.end()); }

protected:
    void eventPressedInternal(const Touch& touch) override;
    void eventReleasedInternal(const Touch& touch) override;
    void eventCancelledInternal(const Touch& touch) override;

private:
    void dress(const std::string& name, Sprite* pressedPicture, const char* tapSound);
    void showPressed(bool pressed);
    void chooseInGroup();
    float pressedScale() const;
    void runPressEffect(Action* effect);

    WeakPtr<Sprite> pressedPicture_;
    Vec2 savedScale_{1, 1};
    enumPressEffect effect_ = enumPressEffect::Scale;
    float percScale_ = 1;
    std::string soundTap_;
    bool noSound_ = false;
    Color3 labelColor_ = BLACK;
    int fontDimension_ = -1;
    bool switchModality_ = false;
    bool switchState_ = false;
    std::vector<WeakPtr<KORVO_Button>> radioButtons_;
};
