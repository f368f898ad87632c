/*
 * Lays out a settings panel as sliding pages, each a column of blocks stacked from the bottom up.
 * The order in init matters: first the panel's size, then the background, which sets the margins
 * and text sizes, then the pages, and only then the blocks that read all of these. The main, help
 * and settings pages are filled once, while the detail page is filled when a question is tapped.
 * Taps reach the handlers through onTap, which is given the page that the button stands on.
 */
#include "KORVO/panels/KORVO_Plus_Settings_Panel.h"

#include "KORVO/panels/Pile.h"
#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/Layout.h"

namespace {

using Panel = KORVO_Plus_Settings_Panel;

/// Widths are in percent of the container's.
struct Shares {
    // Goes between the name and the ending: with the tablet's suffix,
    // settingsplus_mascotte_portrait becomes settingsplus_mascotte_portrait_ipad.png.
    const char* pictureSuffix;
    float wideButton;
    // The height of the crown's centre as a share of the header's height, not a percentage like
    // the others.
    float crownHeightFactor;
    float crown;
    float rowArrow;
    float backArrow;
    float questionArrow;
    float toggle;
};

const Shares& shares() {
    static constexpr Shares phone{"", 80, 0.65f, 35, 4.5f, 6, 3, 13};
    static constexpr Shares tablet{"_ipad", 45, 0.75f, 20, 3, 4, 2, 10};
    // Band 1 alone gets the tablet's shares. On a panel 800 wide a wide button is then 360 wide
    // instead of 640.
    return aspectBand() == 1 ? tablet : phone;
}

constexpr char PLAIN_BUTTON[] = "settingsplus_btn_portrait.png";
constexpr char ARROW[] = "settingsplus_freccia.png";
// In units of the button's picture: the caption belongs to the button and is scaled along with it.
constexpr float CAPTION_SIZE = 50;
constexpr Color3 TITLE_COLOR{91, 63, 176};
constexpr Color3 TEXT_COLOR{74, 53, 72};
// Ends the count even if every key should have a text.
constexpr int MOST_QUESTIONS = 999;

std::string suited(const std::string& picture) {
    return picture + shares().pictureSuffix + ".png";
}

std::string questionKey(int number) {
    return format("settingsplus_FAQ_%i", number);
}

// A key without a text comes back unchanged, which marks the end. The numbers must run from 1
// without a gap: with texts for 1, 2, 3 and 5 the result is 3, and question 5 is not shown.
int countQuestions() {
    int count = 0;
    while (count < MOST_QUESTIONS && KORVO_LocalizedStringOnline(questionKey(count + 1)) != questionKey(count + 1))
        ++count;
    return count;
}

void trackLink(const char* name) {
    KORVO_Bridge::sharedBridge()->trackEvent("Settings_Link", name, "", 0);
}

}  // namespace

bool Panel::init() {
    if (!ParentsPanel::init()) return false;
    setTurnDownVolume(true);
    size_ = getScreenSize();
    // Narrowed before anything is laid out, so that in landscape the widths below are shares of
    // the panel and not of the screen.
    if (isLandscape()) size_.width *= byAspect(0.75f, 0.63f, 0.57f, 0.5f);
    addContainer(size_);
    addBackground();

    pages_ = SlidingPages::create(size_);
    getPanelNode()->addChild(pages_);
    shieldOutside({{0, 0}, size_});
    // The detail page is made here with the others but stays empty until onBtnFAQClick fills it.
    for (Page** page : {&mainPage_, &helpPage_, &detailPage_, &gameSettingsPage_}) *page = pages_->addPage();
    fillMainPage();
    fillHelpPage();
    fill(gameSettingsPage_, {settingsBlock()});
    addMailSheet({.picture = "settingsplus_back_token.png",
                  .entryPicture = "settingsplus_editbox.png",
                  .entryX = 0.46f,
                  .entryHeight = 0.3f,
                  .markRight = 0.94f,
                  .markWidth = 0.07f,
                  .placeholder = "email"});
    KORVO_Bridge::sharedBridge()->trackScreen("Settings Panel");
    return true;
}

void Panel::addBackground() {
    Sprite* background = Sprite::create("settingsplus_background_portrait.jpg");
    background->setAnchorPoint({0, 0});
    // Has to come before the text sizes, which follow the vertical stretch: a scale of 0.5 gives a
    // text size of 18 and a title size of 22.
    stretchTo(background, size_);
    getPanelNode()->addChild(background);
    unitX_ = 0.06f * size_.width;
    unitY_ = 0.01f * size_.height;
    textSize_ = 36 * background->getScaleY();
    titleSize_ = 44 * background->getScaleY();
}

void Panel::fillMainPage() {
    // Listed from the bottom, so the header comes last and is what the player sees first.
    fill(mainPage_, {endBlock(), newsletterBlock(), menuRow("settingsplus_vota", &Panel::onBtnVoteClick),
                     menuRow("settingsplus_impostazioni", &Panel::onBtnGameSettingsClick),
                     menuRow("settingsplus_help", &Panel::onBtnHelpClick), header()});
}

void Panel::fillHelpPage() {
    std::vector<Pile*> blocks{contactBlock()};
    // Counts down because the column grows upwards: with three questions they are added as 3, 2,
    // 1, and question 1 stands highest.
    for (int number = countQuestions(); number >= 1; --number) blocks.push_back(questionRow(number));
    blocks.push_back(titled(newBlock(), KORVO_LocalizedString("settingsplus_assistenza"), helpPage_));
    fill(helpPage_, blocks);
}

void Panel::fill(Page* page, const std::vector<Pile*>& blocks) const {
    Pile* column = newBlock();
    for (Pile* block : blocks) {
        // The space belongs to the block's height, so it is added before the column takes the
        // block in. The touch areas of the rows count on this unitY_.
        block->addSpace(unitY_);
        column->addCentred(block, unitY_);
    }
    // Clears what an earlier fill left; otherwise the answer to a new question would lie over the
    // last one.
    page->getContainer()->removeAllChildren();
    page->addChild(column);
    // The page needs its new height before it can be scrolled to the top.
    page->setContentSize(column->getContentSize());
    page->scrollToTop();
}

Pile* Panel::endBlock() {
    Pile* block = newBlock();
    block->addCentred(textLabel("Version " + KORVO_Bridge::sharedBridge()->getAppVersion(), TextHAlign::Center),
                      unitY_);
    // Does the same as addPlainButton, but with a picture of its own for each link.
    const auto addLink = [&](const char* picture, const char* caption, Handler handler) {
        addCaption(addWideButton(*block, picture, mainPage_, handler), caption, FONT_MONTSERRAT_BOLD, CAPTION_SIZE,
                   0.95f);
    };
    addLink("settingsplus_btn_instagram.png", "Instagram", &Panel::onBtnGoToInstagramClick);
    addLink("settingsplus_btn_facebook.png", "Facebook", &Panel::onBtnGoToFacebookClick);
    addPlainButton(*block, buildSettings().webSiteLabel, mainPage_, &Panel::onBtnGoToSiteClick);
    block->addCentred(sizedPicture(suited("settingsplus_mascotte_portrait"), 100), unitY_);
    return block;
}

Pile* Panel::newsletterBlock() {
    Pile* block = newBlock();
    // Button, text and title go in from the bottom, so the player reads them the other way round.
    addPlainButton(*block, KORVO_LocalizedString("sconti_iscriviti"), mainPage_, &Panel::onBtnNewsletterClick);
    block->addCentred(textLabel(KORVO_LocalizedString("sconti_testo"), TextHAlign::Center), 2 * unitY_);
    block->addCentred(titleLabel(KORVO_LocalizedString("sconti_titolo"), TextHAlign::Center), unitY_ / 2);
    return block;
}

Pile* Panel::menuRow(const std::string& key, Handler handler) {
    Pile* row = newBlock();
    row->addCentred(sizedPicture(suited("settingsplus_divisorio_portrait"), 90), unitY_);
    // One key gives two texts, the title under the key itself and the description under the key
    // with _desc. The description is added first in order to stand below the title.
    row->addLeft(textLabel(KORVO_LocalizedString(key + "_desc")), unitX_, 2 * unitY_);
    row->addLeft(titleLabel(KORVO_LocalizedString(key)), unitX_, unitY_ / 2);

    Sprite* arrow = sizedPicture(ARROW, shares().rowArrow);
    arrow->setAnchorPoint({1, 0.5f});
    // Placed at 0.6 of the height reached so far, so the texts must already be in the row. The
    // arrow is a plain child, to stand beside them and not on top of them.
    arrow->setPosition(size_.width - unitX_, 0.6f * row->top());
    row->addChild(arrow);
    // The whole row takes the tap. The extra unitY_ is the space that fill will add, so the area
    // ends at the row's final top edge.
    addTouchArea(*row, {0, 0, size_.width, row->top() + unitY_}, mainPage_, handler);
    return row;
}

Pile* Panel::header() {
    Pile* block = newBlock();
    // This picture gives the block its size, on which the positions of the crown, the logo and the
    // close button depend.
    block->addCentred(sizedPicture(suited("settingsplus_pannello_nuvola_portrait"), 100), 0);

    Sprite* crown = sizedPicture("settingsplus_corona.png", shares().crown);
    crown->setPosition(pointIn(block, 0.5f, shares().crownHeightFactor));
    block->addChild(crown);

    Sprite* logo = Sprite::create("settingsplus_logo.png");
    // Shares the crown's scale, so the two keep their proportions. With a crown 200 high the
    // logo's centre lies 136 below the crown's.
    logo->setScale(crown->getScale());
    logo->setPosition(crown->getPosition() - Vec2(0, 0.68f * crown->getBoundingBox().size.height));
    block->addChild(logo);

    auto* close = KORVO_Button::create("settingsplus_btn_chiudi.png");
    close->setNoSound(true);
    scaleToWidth(close, 0.1f * size_.width);
    // Half the scaled size is taken off, so that the button's top right corner, not its centre,
    // lies at 0.98 of the width and 0.95 of the height.
    close->setPosition(pointIn(block, 0.98f, 0.95f) - close->getBoundingBox().size.toVec2() / 2.0f);
    close->setSelectorPressed(this, &Panel::onBtnCloseClick);
    block->addChild(close);
    return block;
}

Pile* Panel::contactBlock() {
    Pile* block = newBlock();
    KORVO_Button* button = addWideButton(*block, PLAIN_BUTTON, helpPage_, &Panel::onBtnContactUsClick);
    Node* caption = addCaption(button, KORVO_LocalizedString("settingsplus_assistenza_btn"), FONT_MONTSERRAT_BOLD,
                               CAPTION_SIZE, 0.75f);
    // Held by its left edge, so that a longer translation grows to the right and not into the
    // icon.
    caption->setAnchorPoint({0, 0.5f});
    caption->setPositionX(0.2f * button->getContentSize().width);
    // The icon stands in the room left of the caption.
    Sprite* icon = Sprite::create("settingsplus_icona_mail_portrait.png");
    // Centred at 0.12 with a width of 0.12, the icon covers 0.06 to 0.18 of the button, just short
    // of the caption at 0.2.
    scaleToWidth(icon, 0.12f * button->getContentSize().width);
    icon->setPosition(pointIn(button, 0.12f, 0.5f));
    button->addChild(icon);

    // The second part of the text is added before the first because it belongs underneath.
    block->addCentred(textLabel(KORVO_LocalizedString("settingsplus_assistenza_desc2"), TextHAlign::Center),
                      2 * unitY_);
    block->addCentred(textLabel(KORVO_LocalizedString("settingsplus_assistenza_desc1"), TextHAlign::Center),
                      unitY_ / 2);
    block->addSpace(unitY_);
    return block;
}

Pile* Panel::questionRow(int number) {
    Pile* row = newBlock();
    row->addCentred(sizedPicture("settingsplus_divisorio_help_portrait.png", 90), 0);
    Node* question = textLabel(KORVO_LocalizedStringOnline(questionKey(number)));
    row->addLeft(question, unitX_, 2 * unitY_);
    row->addBeside(sizedPicture(ARROW, shares().questionArrow), question, size_.width - unitX_);
    // The tag is set on the touch area, as that is the node handed to onBtnFAQClick.
    addTouchArea(*row, {0, 0, size_.width, row->top() + unitY_}, helpPage_, &Panel::onBtnFAQClick)->setTag(number);
    return row;
}

Pile* Panel::detailBlock(int number) {
    Pile* block = newBlock();
    const std::string answer = KORVO_LocalizedStringOnline(questionKey(number) + "_desc");
    // unitX_ is 0.06 of the width, so the answer gets 1 - 0.12 = 0.88 of it, the full room between
    // the two margins.
    block->addLeft(textLabel(answer, TextHAlign::Left, 1 - 2 * unitX_ / size_.width), unitX_, unitY_);
    return titled(block, KORVO_LocalizedStringOnline(questionKey(number)), detailPage_);
}

Pile* Panel::settingsBlock() {
    Pile* block = newBlock();
    if (offersReset()) {
        addPlainButton(*block, KORVO_LocalizedString("btn_reset"), gameSettingsPage_, &Panel::onBtnResetMapClick);
        block->addCentred(textLabel(KORVO_LocalizedString("reset_map"), TextHAlign::Center), unitY_);
        block->addSpace(3 * unitY_);
    }
    const float width = shares().toggle / 100 * size_.width;
    // The texts get 0.7 of the width instead of the usual 0.8, which leaves room for the switch.
    addSwitches(*block, {"settingsplus_slide_off.png", "settingsplus_slide_on.png", width, unitX_, 3 * unitY_},
                [this](const char* key) { return textLabel(KORVO_LocalizedString(key), TextHAlign::Left, 0.7f); });
    block->addSpace(2 * unitY_);
    return titled(block, KORVO_LocalizedString("titolo_setting"), gameSettingsPage_);
}

Pile* Panel::newBlock() const {
    return Pile::create(size_.width);
}

Pile* Panel::titled(Pile* block, const std::string& title, Page* page) {
    block->addLeft(titleLabel(title), unitX_, unitY_);
    Sprite* arrow = sizedPicture("settingsplus_btn_back.png", shares().backArrow);
    block->addLeft(arrow, unitX_ / 2, 2 * unitY_);
    const Rect box = arrow->getBoundingBox();
    // The strip to the right of the arrow takes the tap as well, since the arrow itself is only 6
    // or 4 percent of the panel's width.
    addTouchArea(*block, {box.origin, {size_.width, box.size.height}}, page, &Panel::onBtnBackMenuClick);
    block->addSpace(unitY_);
    return block;
}

Node* Panel::titleLabel(const std::string& text, TextHAlign align) const {
    auto* label =
        KORVO_LabelTTF::create(text, FONT_MONTSERRAT_BOLD, titleSize_, false, {size_.width - 2 * unitX_, 0}, align);
    label->setColor(TITLE_COLOR);
    return label;
}

Node* Panel::textLabel(const std::string& text, TextHAlign align, float widthShare) const {
    auto* label =
        KORVO_LabelTTF::create(text, FONT_TREBUCHET_BOLD, textSize_, false, {widthShare * size_.width, 0}, align);
    label->setColor(TEXT_COLOR);
    return label;
}

Sprite* Panel::sizedPicture(const std::string& file, float widthPercent) const {
    Sprite* picture = Sprite::create(file);
    scaleToWidth(picture, widthPercent / 100 * size_.width);
    return picture;
}

KORVO_Button* Panel::addWideButton(Pile& block, const char* picture, Page* page, Handler handler) {
    auto* button = KORVO_Button::create(picture);
    scaleToWidth(button, shares().wideButton / 100 * size_.width);
    onTap(button, page, {this, handler});
    block.addCentred(button, unitY_);
    return button;
}

void Panel::addPlainButton(Pile& block, const std::string& caption, Page* page, Handler handler) {
    addCaption(addWideButton(block, PLAIN_BUTTON, page, handler), caption, FONT_MONTSERRAT_BOLD, CAPTION_SIZE, 0.9f);
}

// An invisible node that takes the taps for a part of the block. It is added as a plain child, so
// the height of the block stays the same.
Node* Panel::addTouchArea(Pile& block, const Rect& box, Page* page, Handler handler) {
    auto* area = KORVO_TouchObject::create("empty.png");
    area->setOpacity(0);
    area->setAnchorPoint({0, 0});
    // Sets the area's size whatever the size of the picture it was made from.
    area->setContentSize(box.size);
    area->setPosition(box.origin);
    onTap(area, page, {this, handler});
    block.addChild(area);
    return area;
}

void Panel::onBtnFAQClick(Ref* row) {
    // Asked before the page is filled, so that a refused slide leaves its present content alone.
    if (!pages_->canSlideTo(detailPage_)) return;
    fill(detailPage_, {detailBlock(static_cast<Node*>(row)->getTag())});
    pages_->push(detailPage_);
}

void Panel::onBtnVoteClick(Ref*) {
    // A finger that lifts after scrolling the page is not meant as a tap.
    if (!mainPage_->isBeingDragged()) rateApp("SettingsPlus");
}

void Panel::onBtnGoToInstagramClick(Ref*) {
    trackLink("Instagram");
    openInstagramPage();
}

void Panel::onBtnGoToFacebookClick(Ref*) {
    trackLink("Facebook");
    openFacebookPage();
}

void Panel::onBtnGoToSiteClick(Ref*) {
    trackLink("Site");
    openSite();
}

void Panel::onBtnContactUsClick(Ref*) {
    // The subject and the body are left empty for the player to fill in.
    openLink("mailto:" + buildSettings().supportEmail + "?subject=&body=");
}
