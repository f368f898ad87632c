#pragma once

#include "KORVO/widgets/KORVO_PanelLayer.h"

class KORVO_LabelTTF;

/// The parental gate: asks for a sum, which must be answered with one tap. A wrong answer brings a new sum, and after
/// the last attempt the panel closes.
class KORVO_KidsControlPopUp : public KORVO_PanelLayer {
public:
    /// For the caller to add it with.
    static constexpr int TAG = 8238;
    static constexpr int Z_ORDER = 101;

    /// The easier sums are granted only while the remote configuration holds the build's code.
    static KORVO_KidsControlPopUp* create(bool simplified);
    using KORVO_PanelLayer::init;
    bool init(bool simplified);

    /// Called with the panel after a right answer.
    void setPlayButtonPressedSelector(Selector selector) { success_ = std::move(selector); }
    void setPlayButtonPressedSelector(auto* target, auto member) { success_ = {target, member}; }

    void btnPressed(Ref*) { ++presses_; }
    void btnRelease(Ref* button);
    void runCloseAnimationAndRemove() override;

private:
    void addNumberButtons();
    void addQuestion();
    void addTitle();
    void addCloseButton();

    void askNewSum();
    void ask(int first, int second);
    void shake();
    void nextQuestion();

    Selector success_;
    WeakPtr<KORVO_LabelTTF> question_;
    int answer_ = 0;
    int attempts_ = 0;
    int presses_ = 0;
    bool answered_ = false;
    bool simplified_ = false;
};
