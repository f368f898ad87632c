#pragma once

#include "KORVO/panels/ParentsPanel.h"

class KORVO_Button;

/// The older panel for parents: a scrolling list of four cards.
class KORVO_InfoLayer : public ParentsPanel {
public:
    static constexpr int TAG = 8314;

    static KORVO_InfoLayer* create() { return makeAndInit<KORVO_InfoLayer>(); }
    bool init() override;
    void onExit() override;
    void onKeyReleased(Key key) override;
    void onResponseNotified(Ref* response) override;
    void editBoxEditingDidEndWithAction(TextEntry* entry, EditEnd how) override;

    void buttonReview(Ref*) { rateApp("InfoLayer"); }
    /// Flips the analytics preference, which is stored when the panel leaves.
    void changeTrackingPref() { tracking_ = !tracking_; }
    void onLoginFacebook(Ref*) {}
    void onCloseDashboardPanel(Ref*) { dashboardClosed_(this); }

    void setSelectorDashboardClosed(auto... callback) { dashboardClosed_ = Selector(callback...); }
    // These two are only kept.
    void setSelectorButtonChangeLanguageClicked(auto... callback) { changeLanguage_ = Selector(callback...); }
    void setSelectorMoreGamesChanged(auto... callback) { moreGamesChanged_ = Selector(callback...); }

private:
    void addList(const Rect& box);
    void addCloseButton(const Rect& board);
    void setContentEnabled(bool enabled) override;
    void storeTrackingPref() const;

    Pile* linksCard();
    Pile* settingsCard();
    /// A card that is a text over one button. The texts are given by their keys.
    Pile* offerCard(const char* icon, const char* title, const char* text, const char* caption, Selector selector);
    Pile* newCard() const;
    void addTitle(Pile& card, const char* icon, const char* key) const;
    Node* label(const std::string& text, float size, TextHAlign align = TextHAlign::Center) const;
    void addButton(Pile& card, const std::string& picture, const std::string& caption, Selector selector,
                   float textScale = 1);
    Pile* framed(Pile* card) const;

    KORVO_ScrollViewLayer* list_ = nullptr;
    std::vector<KORVO_Button*> buttons_;
    float textSize_ = 0;
    float titleSize_ = 0;
    float spacing_ = 0;
    float margin_ = 0;
    bool tracking_ = true;
    Selector dashboardClosed_, changeLanguage_, moreGamesChanged_;
};
