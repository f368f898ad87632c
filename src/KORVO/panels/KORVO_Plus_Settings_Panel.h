#pragma once

#include "KORVO/panels/ParentsPanel.h"
#include "KORVO/panels/SlidingPages.h"

class KORVO_Button;

/// The panel behind the house's settings button: a main page that leads to help, its answers and the game's settings.
class KORVO_Plus_Settings_Panel : public ParentsPanel {
public:
    static KORVO_Plus_Settings_Panel* create() { return makeAndInit<KORVO_Plus_Settings_Panel>(); }
    bool init() override;

    void onBtnHelpClick(Ref*) { pages_->push(helpPage_); }
    void onBtnGameSettingsClick(Ref*) { pages_->push(gameSettingsPage_); }
    /// The row's tag is its question's number.
    void onBtnFAQClick(Ref* row);
    void onBtnBackMenuClick(Ref*) { pages_->pop(); }
    void onBtnVoteClick(Ref*);

    void onBtnGoToInstagramClick(Ref*);
    void onBtnGoToFacebookClick(Ref*);
    void onBtnGoToSiteClick(Ref*);
    void onBtnContactUsClick(Ref*);

private:
    using Page = KORVO_ScrollViewLayer;
    using Handler = void (KORVO_Plus_Settings_Panel::*)(Ref*);

    void setContentEnabled(bool enabled) override { pages_->shownPage()->setTouchEnabled(enabled); }

    void addBackground();
    void fillMainPage();
    void fillHelpPage();
    /// The blocks go from the bottom to the top.
    void fill(Page* page, const std::vector<Pile*>& blocks) const;

    Pile* endBlock();
    Pile* newsletterBlock();
    Pile* menuRow(const std::string& key, Handler handler);
    Pile* header();
    Pile* contactBlock();
    Pile* questionRow(int number);
    Pile* detailBlock(int number);
    Pile* settingsBlock();

    Pile* newBlock() const;
    /// Puts the page's title on the block, and the way back above that.
    Pile* titled(Pile* block, const std::string& title, Page* page);
    Node* titleLabel(const std::string& text, TextHAlign align = TextHAlign::Left) const;
    Node* textLabel(const std::string& text, TextHAlign align = TextHAlign::Left, float widthShare = 0.8f) const;
    Sprite* sizedPicture(const std::string& file, float widthPercent) const;
    KORVO_Button* addWideButton(Pile& block, const char* picture, Page* page, Handler handler);
    void addPlainButton(Pile& block, const std::string& caption, Page* page, Handler handler);
    Node* addTouchArea(Pile& block, const Rect& box, Page* page, Handler handler);

    SlidingPages* pages_ = nullptr;
    Page* mainPage_ = nullptr;
    Page* helpPage_ = nullptr;
    Page* detailPage_ = nullptr;
    Page* gameSettingsPage_ = nullptr;
    Size size_;
    /// The side margin and the usual gap.
    float unitX_ = 0;
    float unitY_ = 0;
    float textSize_ = 0;
    float titleSize_ = 0;
};
