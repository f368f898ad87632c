/*
 * Runs the newsletter sheet, the two audio switches, the reset, the rating and the links for the
 * panels built on it. A sign-up opens the sheet over disabled content, and the send button and the
 * end of editing both lead to buttonMailSend. A bad address is marked there; a good one is posted,
 * and its outcome comes back through onResponseNotified. Either way the mark stays in view until a
 * delayed closeEditboxMail closes the sheet, enables the content and tells the result. A subclass
 * sets its panel node first, then calls addMailSheet, which measures that node; the sheet must
 * exist before the panel is closed.
 */
#include "KORVO/panels/ParentsPanel.h"

#include "KORVO/panels/Pile.h"
#include "KORVO/remote/KORVO_NewsletterProvider.h"
#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_AudioEngine.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/services/KORVO_Network.h"
#include "KORVO/services/KORVO_NotifyResponse.h"
#include "KORVO/services/PopupSchedule.h"
#include "KORVO/widgets/KORVO_CheckBox.h"
#include "KORVO/widgets/KORVO_LabelTTF.h"
#include "KORVO/widgets/KORVO_MessageBox.h"
#include "KORVO/widgets/KORVO_ScrollViewLayer.h"
#include "KORVO/widgets/Layout.h"
#include "engine/platform/Files.h"

namespace {

using Mark = MailSheet::Mark;

constexpr int MAIL_SHEET_Z = 99;
// Names the one pending close of the sheet, so that it can be cancelled or restarted.
constexpr int CLOSE_MAIL_TAG = 1145;
constexpr float MARK_SECONDS = 2;
constexpr int RESULT_SECONDS = 3;
// Counted in characters, not in UTF-8 bytes.
constexpr size_t LONGEST_ADDRESS = 150;
/// With the at sign.
constexpr size_t SHORTEST_DOMAIN = 5;

// Both keys store "off", the opposite of what a checked switch shows.
constexpr char SOUND_OFF[] = "SFX_DISABLED";
constexpr char MUSIC_OFF[] = "MUSIC_DISABLED";
constexpr float MUSIC_VOLUME = 0.2f;

KORVO_Bridge& bridge() {
    return *KORVO_Bridge::sharedBridge();
}

bool isOnline() {
    return KORVO_Network::sharedInstance()->checkConnection();
}

/// Stores, and gives, whether the press turns the switch off.
bool storeSwitch(const char* key, Ref* checkBox) {
    // A box that is still checked was on before this press, so true is stored under the "off" key.
    const bool off = static_cast<KORVO_CheckBox*>(checkBox)->getChecked();
    store().setBool(key, off);
    store().flush();
    return off;
}

}  // namespace

bool ParentsPanel::init() {
    if (!KORVO_PanelLayer::init()) return false;
    notifications().addObserver(this, NOTIFY_ResponseMessage, &ParentsPanel::onResponseNotified);
    return true;
}

void ParentsPanel::runCloseAnimationAndRemove() {
    // Closes the sheet directly and not through closeEditboxMail, so no result box pops up over a
    // panel that is leaving.
    mailSheet_->close();
    KORVO_PanelLayer::runCloseAnimationAndRemove();
}

Node* ParentsPanel::addContainer(Size size) {
    Node* container = Node::create();
    container->setContentSize(size);
    container->setAnchorPoint({0.5f, 0.5f});
    setPanelNode(container);
    return container;
}

void ParentsPanel::shieldOutside(const Rect& box) {
    Node* shield = Node::create();
    auto* touches = make<TouchListener>();
    touches->swallows = true;
    // Returning true claims the touch, and with `swallows` it goes no further. A touch inside the
    // box gets false and passes on.
    touches->onBegan = [shield, box](const Touch& touch) {
        return !box.contains(shield->convertToNodeSpace(touch.location));
    };
    dispatcher().add(touches, shield);
    getPanelNode()->addChild(shield);
}

void ParentsPanel::onTap(KORVO_TouchObject* control, KORVO_ScrollViewLayer* list, Selector selector) {
    control->setNotPassThrough(false);
    // The weak pointer keeps the control from holding the list alive. A release after the list is
    // gone, or one that ends a drag, calls nothing.
    control->setSelectorRelease([list = WeakPtr(list), selector](Ref* sender) {
        if (list && !list->isBeingDragged()) selector(sender);
    });
}

KORVO_LabelTTF* ParentsPanel::addCaption(Node* button, const std::string& text, _csFont font, float size,
                                         float widthShare) {
    auto* caption = KORVO_LabelTTF::create(text, font, size, true);
    const float room = widthShare * button->getContentSize().width;
    // Only shrinks. On a button 200 wide with a share of 0.8 the room is 160: a caption of 240 is
    // scaled down to 160, and one of 100 keeps its size.
    if (caption->getContentSize().width > room) scaleToWidth(caption, room);
    caption->setPosition(pointIn(button, 0.5f, 0.5f) + Vec2(0, caption->verticalOffset));
    button->addChild(caption);
    return caption;
}

void ParentsPanel::addMailSheet(const MailSheet::Look& look) {
    mailSheet_ = MailSheet::create(look, 0.8f * getPanelNode()->getContentSize().width, this);
    mailSheet_->setPosition(pointIn(this, 0.5f, 0.66f));
    addChild(mailSheet_, MAIL_SHEET_Z);
}

bool ParentsPanel::checkMail(const std::string& text) {
    // Decoded first, so that an accented letter counts once against the limits.
    const std::u32string address = decodeUtf8(text);
    const size_t at = address.find(U'@');
    if (address.size() > LONGEST_ADDRESS || at == 0 || at == address.npos) return false;
    return address.find(U'.', at) != address.npos && address.size() - at >= SHORTEST_DOMAIN;
}

void ParentsPanel::postMail(const std::string& text) {
    KORVO_NewsletterProvider::instance()->subscribe(text);
}

void ParentsPanel::onBtnNewsletterClick(Ref*) {
    if (!isOnline()) return showOfflineNotice();
    if (isMailOpen()) return;
    // Stays disabled until closeEditboxMail enables it again.
    setContentEnabled(false);
    mailSheet_->open();
}

void ParentsPanel::editBoxEditingDidBegin(TextEntry*) {
    // Typing again calls off a close that is under way, and clears the old mark so that it is not
    // reported later.
    stopActionByTag(CLOSE_MAIL_TAG);
    mailSheet_->setMark(Mark::None);
}

void ParentsPanel::buttonMailSend(Ref*) {
    const std::string text = mailSheet_->getText();
    // Empty text counts as giving up, so the sheet closes without the usual wait.
    if (text.empty()) return closeEditboxMail();
    // After a post the sheet stays open, and the response decides when it closes.
    checkMail(text) ? postMail(text) : closeMailSoon(Mark::Error);
}

void ParentsPanel::onResponseNotified(Ref* response) {
    using enum enNotifyResponse;
    const enNotifyResponse code = static_cast<KORVO_NotifyResponse*>(response)->getResponse();
    // Other answers share this notification and must not touch the sheet.
    if (code != NewsletterAlreadyListed && code != NewsletterSignedUp && code != NewsletterFailed) return;
    // An address that was already listed counts as a success for the user, but is not tracked as a
    // new subscription.
    closeEditboxWithResponse(code != NewsletterFailed);
    if (code == NewsletterAlreadyListed) return;
    bridge().trackEvent("Newsletter", "Subscribe", code == NewsletterFailed ? "Error" : "OK", 0);
}

void ParentsPanel::closeEditboxWithResponse(bool ok) {
    if (!isMailOpen()) return;
    // A sign-up may take two writes, and has failed if either did.
    const bool failedBefore = mailSheet_->isLocked() && mailSheet_->getMark() == Mark::Error;
    // Must come after the read above. The lock tells a response's error from one that checkMail
    // gave, which does not count. With a failure followed by a success, the second call finds the
    // sheet locked and marked Error, and keeps Error.
    mailSheet_->lock();
    closeMailSoon(ok && !failedBefore ? Mark::Ok : Mark::Error);
}

void ParentsPanel::closeMailSoon(Mark mark) {
    mailSheet_->setMark(mark);
    // A second mark restarts the wait, so two responses lead to one close and one message.
    stopActionByTag(CLOSE_MAIL_TAG);
    runAction(sequence(delay(MARK_SECONDS), call(this, &ParentsPanel::closeEditboxMail)), CLOSE_MAIL_TAG);
}

void ParentsPanel::closeEditboxMail() {
    // A delayed close may find the sheet already closed, and must not tell the result twice.
    if (!isMailOpen()) return;
    mailSheet_->close();
    setContentEnabled(true);
    // Read after close(), which therefore has to leave the mark in place.
    const Mark mark = mailSheet_->getMark();
    if (mark == Mark::None) return;
    showMessageBox(KORVO_LocalizedString(mark == Mark::Ok ? "newsletter_ok" : "newsletter_ko"), RESULT_SECONDS);
}

void ParentsPanel::addSwitches(Pile& pile, const SwitchLook& look, const std::function<Node*(const char*)>& makeLabel) {
    const auto addRow = [&](const char* textKey, const char* offKey, void (ParentsPanel::*pressed)(Ref*)) {
        // The stored flag means "off", hence the negation.
        auto* control = KORVO_CheckBox::create(look.offPicture, look.onPicture, !store().getBool(offKey));
        scaleToWidth(control, look.width);
        control->setSelectorPressed(this, pressed);

        Node* label = makeLabel(textKey);
        const float overhang =
            std::max(0.0f, control->getBoundingBox().size.height - label->getContentSize().height) / 2;
        // A switch taller than its label sticks out by half the difference at both ends, so that
        // much is added below and above. A switch 60 high beside a label of 40 gives 10 on each
        // side, which keeps neighbouring rows apart.
        pile.addLeft(label, look.margin, look.gap + overhang);
        pile.addBeside(control, label, pile.width() - look.margin);
        pile.addSpace(overhang);
    };
    addRow("config_suoni", SOUND_OFF, &ParentsPanel::switchEffettiSonoriChanged);
    addRow("config_musica", MUSIC_OFF, &ParentsPanel::switchMusicaChanged);
}

void ParentsPanel::switchEffettiSonoriChanged(Ref* sender) {
    // Only the flag is written here; nothing that is playing gets stopped.
    storeSwitch(SOUND_OFF, sender);
}

void ParentsPanel::switchMusicaChanged(Ref* sender) {
    auto* audioEngine = KORVO_AudioEngine::sharedInstance();
    if (storeSwitch(MUSIC_OFF, sender)) return audioEngine->stopBackgroundMusic();
    audioEngine->playBackgroundMusic("maintheme.mp3", true);
    audioEngine->setBackgroundMusicVolume(MUSIC_VOLUME);
}

bool ParentsPanel::offersReset() {
    return store().getBool("INFORESET_ENABLED");
}

void ParentsPanel::onBtnResetMapClick(Ref*) {
    using Box = KORVO_MessageBox;
    auto* box = Box::create(KORVO_LocalizedString("are_you_sure"), Box::PICTURE, Box::usualWidthPercent(),
                            Box::OK_PICTURE, Box::CANCEL_PICTURE);
    // The reset hangs on the yes button alone, so cancelling changes nothing.
    box->setYesButtonPressedSelector(this, &ParentsPanel::messageBox_ResetMap_result);
    addChild(box, MESSAGE_BOX_Z);
}

void ParentsPanel::messageBox_ResetMap_result(Ref*) {
    constexpr char MAP_FILE[] = "not_used.xml";
    // A missing file is no error: the callback below runs either way.
    if (bridge().existFile(MAP_FILE)) files::remove(files::writableDirectory() + MAP_FILE);
    resetSelector_(this);
}

void ParentsPanel::rateApp(const std::string& origin) {
    if (!isOnline()) return showOfflineNotice();
    bridge().openReviewsPage();
    // The clock is read in minutes, so the pause has to be in minutes too. Opening the page counts
    // as having voted, as nothing here learns whether a review was written.
    store().setInt(stored::NEXT_VOTE_TIME, clock::minutes() + popups::PAUSE_AFTER_VOTING);
    store().setBool(popups::VOTED, true);
    store().flush();
    bridge().trackEvent("Vote", origin, "Vote Click", 0);
}

void ParentsPanel::openLink(const std::string& url) {
    if (!bridge().hasHost()) return showOfflineNotice();
    bridge().openURL(url);
}

void ParentsPanel::openInstagramPage() {
    openLink(buildSettings().instagramPage);
}

void ParentsPanel::openFacebookPage() {
    // Does not go through openLink, because the bridge takes two addresses here, so the host check
    // is repeated.
    if (!bridge().hasHost()) return showOfflineNotice();
    bridge().openFacebookUrlScheme("fb://page/" + buildSettings().facebookPageId, buildSettings().facebookPage);
}

void ParentsPanel::openSite() {
    // The query is appended as it is, so the site's address must not have one of its own. A
    // package "my.game" gives "?appid=my.game&source=cfg".
    openLink(buildSettings().webSite + format("?appid=%s&source=%s", buildSettings().packageId.c_str(), "cfg"));
}
