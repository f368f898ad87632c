#pragma once

#include "KORVO/widgets/KORVO_Button.h"

/// A button that asks the parental gate when it is released, and runs its selector only after a right answer.
class KORVO_KidsControlButton2 : public KORVO_Button {
public:
    static KORVO_KidsControlButton2* create(const std::string& normal, const char* pressed = nullptr,
                                            const char* tapSound = nullptr);
    static KORVO_KidsControlButton2* createWithSpriteFrameName(const std::string& normal, const char* pressed = nullptr,
                                                               const char* tapSound = nullptr);

    /// Either sets the one gated selector. With `gateOff` the button is a plain one, and the selector a plain one too.
    void setSelectorPressed(Selector selector) override { setSelectorPressed(std::move(selector), false); }
    void setSelectorPressed(Selector selector, bool gateOff);
    void setSelectorPressed(auto* target, auto member, bool gateOff = false) {
        setSelectorPressed(Selector(target, member), gateOff);
    }
    void setSelectorRelease(Selector selector) override { setSelectorRelease(std::move(selector), false); }
    void setSelectorRelease(Selector selector, bool gateOff);
    void setSelectorRelease(auto* target, auto member, bool gateOff = false) {
        setSelectorRelease(Selector(target, member), gateOff);
    }

    void setSelectorKids(Selector selector) { gated_ = std::move(selector); }
    void setSelectorKids(auto* target, auto member) { gated_ = {target, member}; }
    /// Called just before the question opens.
    void setSelectorPreOpenKids(Selector selector) { preOpen_ = std::move(selector); }
    void setSelectorPreOpenKids(auto* target, auto member) { preOpen_ = {target, member}; }
    /// Called when the question has closed, answered or not.
    void setSelectorClosePopup(Selector selector) { closed_ = std::move(selector); }
    void setSelectorClosePopup(auto* target, auto member) { closed_ = {target, member}; }

    // Both are handed to the question panel.
    bool getEnabledManageKeyBackOnExit() const { return manageKeyBackOnExit_; }
    void setEnabledManageKeyBackOnExit(bool enabled) { manageKeyBackOnExit_ = enabled; }
    bool getEnableSemplifiedKidsControl() const { return simplified_; }
    void setEnableSemplifiedKidsControl(bool simplified) { simplified_ = simplified; }

protected:
    void eventReleasedInternal(const Touch& touch) override;

private:
    Node* findHomeForGate() const;
    void openGate();
    void gateUnlocked(Ref*) { gated_(this); }
    void gateClosed(Ref*) { closed_(this); }

    Selector gated_, preOpen_, closed_;
    bool gateOff_ = false;
    bool manageKeyBackOnExit_ = true;
    bool simplified_ = false;
};
