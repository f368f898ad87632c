/*
 * Lays a vote button, a close button and a text on a picture card, then scales the card to the
 * window with everything on it. A vote goes through the gate to `onBtnVoteClick`, which tells the
 * owner and closes the popup.
 */
#include "KORVO/panels/KORVO_VotePopup.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/widgets/KORVO_KidsControlButton2.h"
#include "KORVO/widgets/Layout.h"

bool KORVO_VotePopup::init(const std::string& text, const std::string& image, float widthPercent) {
    Sprite* card = Sprite::create(image);
    if (!KORVO_PanelLayer::init() || !card) return false;
    setPanelNode(card);
    addButtons();
    addText(text);
    // Scaled last, so positions and font sizes above are in the picture's own units. A card of 400
    // by 500 at 80 percent of a 1000 by 700 window would be 800 by 1000, and the next step brings
    // it down to 560 by 700.
    scaleToWidth(card, widthPercent / 100 * getScreenSize().width);
    // In a wide window the close button would be out of reach.
    if (card->getBoundingBox().size.height > getScreenSize().height) scaleToHeight(card, getScreenSize().height);
    KORVO_Bridge::sharedBridge()->trackEvent("Vote", "Popup", "Open", 0);
    return true;
}

void KORVO_VotePopup::addButtons() {
    Node* card = getPanelNode();
    auto* vote = KORVO_KidsControlButton2::create("popup_button.png");
    vote->setLabelColor(WHITE);
    vote->setText(KORVO_LocalizedString("vota_btn"), FONT_TREBUCHET_BOLD, 30);
    vote->setPosition(pointIn(card, 0.5f, 0.18f));
    vote->setSelectorRelease(this, &KORVO_VotePopup::onBtnVoteClick);
    card->addChild(vote);

    auto* close = KORVO_Button::create("X_popup.png");
    close->setAnchorPoint({1, 1});
    close->setPosition(pointIn(card, 0.98f, 0.97f));
    scaleToHeight(close, 0.13f * card->getContentSize().height);
    close->setSelectorPressed(this, &KORVO_PanelLayer::onBtnCloseClick);
    card->addChild(close);
}

void KORVO_VotePopup::addText(const std::string& text) {
    Node* card = getPanelNode();
    auto* label = KORVO_LabelTTF::create(text, FONT_TREBUCHET_BOLD, 23, true, {0.9f * card->getContentSize().width, 0});
    label->setPosition(pointIn(card, 0.5f, 0.39f));
    card->addChild(label);
}

void KORVO_VotePopup::onBtnVoteClick(Ref*) {
    // Called before the closing starts, so that the owner gets a panel that is still in place.
    voteSelector_(this);
    runCloseAnimationAndRemove();
}
