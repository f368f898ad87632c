/*
 * Builds a scrolling list of framed cards over a board picture, with a close button and a mail
 * sheet. init measures the board first, because the text sizes, the spacing and the list's box are
 * shares of it, and the methods that build the cards read those fields and list_. A card is filled
 * from the bottom up, so what is added first stands lowest. The tracking choice lives in tracking_
 * while the panel is open and reaches the store when the panel exits.
 */
#include "KORVO/panels/KORVO_InfoLayer.h"

#include "KORVO/panels/Pile.h"
#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Analytics.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/KORVO_ScrollViewLayer.h"
#include "KORVO/widgets/Layout.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/NineSlice.h"

namespace {

// Given without an ending, since addButton makes both info_buttonbig.png and
// info_buttonbig_down.png from it.
constexpr char BIG_BUTTON[] = "info_buttonbig";
constexpr float LINKS_TEXT_SCALE = 0.95f;

}  // namespace

bool KORVO_InfoLayer::init() {
    if (!ParentsPanel::init()) return false;
    // A player who has never chosen counts as tracked. The default must be the same in
    // storeTrackingPref, or just leaving the panel would look like a change.
    tracking_ = store().getBool(analytics::USER_ENABLED, true);
    Node* container = addContainer(getScreenSize());

    Sprite* board = Sprite::create("info_background.png");
    const Size room = getScreenSize() * 0.9f;
    // One side is fitted to nine tenths of the screen, the height in landscape and the width in
    // portrait; the other side follows from the picture's shape.
    isLandscape() ? scaleToHeight(board, room.height) : scaleToWidth(board, room.width);
    board->setPosition(getscreenMiddle());
    container->addChild(board);

    // Read after the board has been scaled and placed, as everything below is measured on it. A
    // box 1000 high gives a text size of 38, a title size of 45 and a spacing of 0.48 * 45 = 21.6.
    const Rect box = board->getBoundingBox();
    textSize_ = 0.038f * box.size.height;
    titleSize_ = 0.045f * box.size.height;
    spacing_ = 0.48f * titleSize_;
    addList(Rect::between(box.at(0.07f, 0.1f), box.at(0.93f, 0.8f)));

    Sprite* bars = Sprite::create("info_barre.png");
    // Takes the board's scale and centre, so that the two pictures line up.
    bars->setScale(board->getScale());
    bars->setPosition(board->getPosition());
    container->addChild(bars);
    addCloseButton(box);
    addMailSheet({.picture = "mail_background.png",
                  .entryPicture = "mail_editBox.png",
                  .entryX = 0.44f,
                  .entryHeight = 0.5f,
                  .markRight = 0.96f,
                  .markWidth = 0.1f,
                  .placeholder = KORVO_LocalizedString("email")});
    KORVO_Bridge::sharedBridge()->trackScreen("InfoLayer");
    return true;
}

void KORVO_InfoLayer::addList(const Rect& box) {
    margin_ = 0.02f * box.size.width;
    // Has to exist before the cards are made: newCard and label take their widths from its view.
    list_ = KORVO_ScrollViewLayer::create(box, ScrollView::Direction::Vertical);
    list_->setPosition(box.origin);
    getPanelNode()->addChild(list_);
    shieldOutside(box);

    Pile* cards = Pile::create(box.size.width);
    // Stacked in this order from the bottom, so the links stand lowest and the rating offer on
    // top, where the list opens.
    for (Pile* card : {linksCard(), settingsCard(),
                       offerCard("icon_news.png", "sconti_titolo", "sconti_testo", "sconti_iscriviti",
                                 {this, &KORVO_InfoLayer::onBtnNewsletterClick}),
                       offerCard("icon_send.png", "titolo_iTunes", "vota_iTunes", "vota_btn",
                                 {this, &KORVO_InfoLayer::buttonReview})}) {
        cards->addCentred(framed(card), spacing_);
    }
    cards->addSpace(spacing_);
    list_->addChild(cards);
    // The size is taken after the last space has been added and before the jump to the top, which
    // depends on it.
    list_->setContentSize(cards->getContentSize());
    list_->scrollToTop();
}

void KORVO_InfoLayer::addCloseButton(const Rect& board) {
    auto* close = KORVO_Button::create("info_X_chiusura.png");
    scaleToHeight(close, 0.1f * board.size.height);
    // The centre of the button lies at 0.81 of the way from the board's centre to its top right
    // corner: for a board of 1000 by 800 that is 405 to the right and 324 up.
    close->setPosition(board.centre() + 0.81f * board.size.toVec2() / 2.0f);
    close->setSelectorPressed(this, &KORVO_PanelLayer::onBtnCloseClick);
    getPanelNode()->addChild(close);
}

Pile* KORVO_InfoLayer::linksCard() {
    auto* bridge = KORVO_Bridge::sharedBridge();
    const BuildSettings& maker = buildSettings();
    Pile* card = newCard();
    // The first line ends up lowest, so the card shows the support address, then the site, then
    // the credits with the version.
    for (const std::string& line : {KORVO_LocalizedString("info_credits") + " Version: " + bridge->getAppVersion(),
                                    "WEB: " + maker.webSite, "INFO: " + maker.supportEmail}) {
        card->addCentred(label(line, LINKS_TEXT_SCALE * textSize_), spacing_ / 2);
    }

    // This helper may capture by reference because it is used only inside this method. The
    // selectors given to it are called later, when the locals are gone, so they capture this and
    // the bridge pointer by value.
    const auto addLink = [&](const char* picture, const std::string& caption, Selector open) {
        addButton(*card, picture, caption, std::move(open), LINKS_TEXT_SCALE);
    };
    addLink(BIG_BUTTON, maker.webSite, [this](Ref*) { openSite(); });
    // The path is joined on directly, so webSite has to end with a slash.
    addLink(BIG_BUTTON, "Privacy Policy", [this](Ref*) { openLink(buildSettings().webSite + "wp/privacy"); });
    addLink("info_buttonfacebook", "Facebook Page", [this, bridge](Ref*) {
        bridge->trackEvent("Facebook", "InfoLayer", "Goto Page", 0);
        openFacebookPage();
    });
    addLink("info_buttoninstagram", "Instagram Page", [this, bridge](Ref*) {
        bridge->trackEvent("Instagram", "InfoLayer", "Goto Page", 0);
        openInstagramPage();
    });
    return card;
}

Pile* KORVO_InfoLayer::settingsCard() {
    Pile* card = newCard();
    // Without a reset on offer the card holds just the switches and its title.
    if (offersReset()) {
        addButton(*card, BIG_BUTTON, KORVO_LocalizedString("btn_reset"), {this, &KORVO_InfoLayer::onBtnResetMapClick});
        card->addCentred(label(KORVO_LocalizedString("reset_map"), textSize_), spacing_);
    }
    // The callback makes the switches' texts in this panel's own font, size and colour.
    addSwitches(*card, {"switch_off.png", "switch_on.png", 0.15f * card->width(), 2 * margin_, spacing_},
                [this](const char* key) { return label(KORVO_LocalizedString(key), textSize_, TextHAlign::Left); });
    addTitle(*card, "icon_gear.png", "titolo_setting");
    return card;
}

Pile* KORVO_InfoLayer::offerCard(const char* icon, const char* title, const char* text, const char* caption,
                                 Selector selector) {
    Pile* card = newCard();
    addButton(*card, BIG_BUTTON, KORVO_LocalizedString(caption), std::move(selector));
    card->addCentred(label(KORVO_LocalizedString(text), textSize_), spacing_);
    addTitle(*card, icon, title);
    return card;
}

Pile* KORVO_InfoLayer::newCard() const {
    Pile* card = Pile::create(list_->getViewSize().width);
    card->addSpace(spacing_ / 2);
    return card;
}

// Must be called when the card is complete: the paper takes the card's size at this moment and
// does not grow with later additions. It goes to depth -1 to lie behind what is already there.
Pile* KORVO_InfoLayer::framed(Pile* card) const {
    card->addSpace(spacing_);
    auto* paper = NineSlice::create("info_cella.png");
    paper->setAnchorPoint({0, 0});
    paper->setContentSize(card->getContentSize());
    card->addChild(paper, -1);
    return card;
}

void KORVO_InfoLayer::addTitle(Pile& card, const char* icon, const char* key) const {
    Sprite* picture = Sprite::create(icon);
    scaleToWidth(picture, 0.1f * card.width());
    card.addLeft(picture, 2 * margin_, spacing_ / 2);

    auto* title = KORVO_LabelTTF::create(KORVO_LocalizedString(key), FONT_TREBUCHET_BOLD, titleSize_, true);
    title->setColor(BLACK);
    // The last argument is the title's right edge. With an icon that ends at 120, a margin of 10
    // and a title 300 wide it is 430, so the title starts at 130.
    card.addBeside(title, picture, picture->getBoundingBox().maxX() + margin_ + title->getContentSize().width);
}

Node* KORVO_InfoLayer::label(const std::string& text, float size, TextHAlign align) const {
    const Size room{list_->getViewSize().width - 2 * margin_, 0};
    auto* made = KORVO_LabelTTF::create(text, FONT_TREBUCHET, size, false, room, align);
    made->setColor(BLACK);
    return made;
}

void KORVO_InfoLayer::addButton(Pile& card, const std::string& picture, const std::string& caption, Selector selector,
                                float textScale) {
    auto* button = KORVO_Button::create(picture + ".png", (picture + "_down.png").c_str());
    // The caption's size is measured on the unscaled button, since the caption shrinks with it in
    // the next step. A picture 100 high and a textScale of 0.95 give 45.6.
    addCaption(button, caption, FONT_TREBUCHET_BOLD, 0.48f * textScale * button->getContentSize().height, 0.88f);
    scaleToWidth(button, 0.6f * card.width());
    onTap(button, list_, std::move(selector));
    card.addCentred(button, spacing_);
    buttons_.push_back(button);
}

// Reaches the buttons made by addButton through buttons_; the close button is not among them and
// keeps its state.
void KORVO_InfoLayer::setContentEnabled(bool enabled) {
    list_->setTouchEnabled(enabled);
    for (KORVO_Button* button : buttons_) button->setEnabled(enabled);
}

void KORVO_InfoLayer::editBoxEditingDidEndWithAction(TextEntry* entry, EditEnd how) {
    // The mail is sent only when the entry was ended with Return; any other ending closes the
    // sheet.
    how == EditEnd::Return ? buttonMailSend(entry) : closeEditboxMail();
}

void KORVO_InfoLayer::onResponseNotified(Ref* response) {
    // Removed before the base class handles the answer, so that a box put up there would not be
    // taken away again.
    removeMessageBox();
    ParentsPanel::onResponseNotified(response);
}

void KORVO_InfoLayer::onKeyReleased(Key key) {
    // Back undoes one step at a time: an open mail sheet first, the panel with the next press.
    if (key == Key::Back) isMailOpen() ? closeEditboxMail() : runCloseAnimationAndRemove();
}

void KORVO_InfoLayer::onExit() {
    // Saving at the exit instead of at each flip means that a switch turned off and on again is
    // neither stored nor reported.
    storeTrackingPref();
    ParentsPanel::onExit();
}

/// The change is reported while tracking is on: before it goes off, or after it has come on.
void KORVO_InfoLayer::storeTrackingPref() const {
    if (tracking_ == store().getBool(analytics::USER_ENABLED, true)) return;
    auto* bridge = KORVO_Bridge::sharedBridge();
    if (!tracking_) bridge->trackEvent("Tracking", "UserDidChangePreference", "disabled", 0);
    store().setBool(analytics::USER_ENABLED, tracking_);
    if (tracking_) bridge->trackEvent("Tracking", "UserDidChangePreference", "enabled", 0);
    // Written out at once, so that the choice is not lost if the app is ended soon after.
    store().flush();
    bridge->setFirebaseAutoTracking(tracking_);
}
