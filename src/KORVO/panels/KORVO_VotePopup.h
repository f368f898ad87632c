#pragma once

#include "KORVO/widgets/KORVO_PanelLayer.h"

/// Asks for a rating. Its vote button is behind the parental gate.
class KORVO_VotePopup : public KORVO_PanelLayer {
public:
    static constexpr int TAG = 8187;

    /// `widthPercent` is of the window. Null when the picture does not load.
    static KORVO_VotePopup* create(const std::string& text, const std::string& image, float widthPercent) {
        return makeAndInit<KORVO_VotePopup>(text, image, widthPercent);
    }
    using KORVO_PanelLayer::init;
    bool init(const std::string& text, const std::string& image, float widthPercent);

    /// Called with the panel.
    void setVoteButtonPressedSelector(auto... callback) { voteSelector_ = Selector(callback...); }
    void onBtnVoteClick(Ref*);

private:
    void addButtons();
    void addText(const std::string& text);

    Selector voteSelector_;
};
