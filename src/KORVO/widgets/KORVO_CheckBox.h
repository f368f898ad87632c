#pragma once

#include "KORVO/widgets/KORVO_TouchObject.h"

/// A box whose mark each press toggles. The pressed selector sees the old state, the release selector the new one.
class KORVO_CheckBox : public KORVO_TouchObject {
public:
    // Each gives null when a picture does not load.
    static KORVO_CheckBox* create(const std::string& box, const std::string& check, bool state);
    static KORVO_CheckBox* createWithSpriteFrame(SpriteFrame* box, SpriteFrame* check, bool state);
    static KORVO_CheckBox* createWithSpriteFrameName(const std::string& box, const std::string& check, bool state);
    bool initWithFile(const std::string& box, const std::string& check);
    bool initWithSpriteFrame(SpriteFrame* box, SpriteFrame* check);

    bool getChecked() const { return checked_; }
    /// Also shows or hides the mark.
    void setChecked(bool checked);
    Sprite* getImageCheck() const { return imageCheck_; }
    void setImageCheck(Sprite* mark) { imageCheck_ = mark; }

protected:
    void eventPressedInternal(const Touch& touch) override;

private:
    bool addMark(Sprite* mark);

    WeakPtr<Sprite> imageCheck_;
    bool checked_ = false;
};
