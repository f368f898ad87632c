/*
 * Shows the panels that lie over a page and stores what their later timing depends on. A promo is
 * marked as shown only once its box has been made and added. The rating panel calls back into the
 * page: a vote stores `VOTED`, and closing the panel reads it to choose the next pause.
 */
#include "KORVO/pages/KORVO_PageLayer.h"
#include "KORVO/panels/KORVO_InfoLayer.h"
#include "KORVO/panels/KORVO_PromoBox.h"
#include "KORVO/panels/KORVO_VotePopup.h"
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/services/KORVO_Network.h"
#include "KORVO/services/PopupSchedule.h"
#include "engine/platform/Files.h"

namespace {

constexpr float PROMO_WIDTH_PERCENT = 80;
constexpr float VOTE_WIDTH_PERCENT = 75;

// A click spends a banner for good, and so does one showing if its repeat time is 0. One shown
// with a repeat time of 24 is due again once the clock reaches NEXT_PROMO_TIME. Until
// BANNER_DISABLED is stored it counts as true, so no banner is due.
bool isDue(const KORVO_Banner& banner) {
    const bool spent =
        store().getBool("BANNER_CLICKED") || (store().getBool("BANNER_SHOWED") && banner.getRepeatTime() == 0);
    return !spent && !store().getBool("BANNER_DISABLED", true) &&
           clock::minutes() >= store().getInt(stored::NEXT_PROMO_TIME);
}

}  // namespace

bool KORVO_PageLayer::showPopupPromoBanner() {
    auto* bridge = KORVO_Bridge::sharedBridge();
    const KORVO_Banner* banner = KORVO_AdvManager::sharedInstance()->getCurrentBanner();
    if (!banner || !isDue(*banner) || !bridge->existCacheFile(banner->getFileName())) return false;
    auto* promo = KORVO_PromoBox::create(files::writableDirectory() + banner->getFileName(), PROMO_WIDTH_PERCENT);
    if (!promo) return false;

    addChild(promo, POPUP_Z);
    store().setBool("BANNER_SHOWED", true);
    store().flush();
    bridge->trackEvent("Banner", "View", banner->getName(), 0);
    return true;
}

void KORVO_PageLayer::showPopupVote() {
    // One number picks both text and picture, so they match: 2 gives popup_voto_msg2 and
    // popup_voto_img2.png.
    const int variant = random::integer(1, 2);
    auto* popup = KORVO_VotePopup::create(KORVO_LocalizedString(format("popup_voto_msg%d", variant)),
                                          format("popup_voto_img%d.png", variant), VOTE_WIDTH_PERCENT);
    if (!popup) return;
    popup->setVoteButtonPressedSelector(this, &KORVO_PageLayer::voteAppOnStore);
    popup->setClosePanelSelector(this, &KORVO_PageLayer::closePopupVote);
    addChild(popup, POPUP_Z, KORVO_VotePopup::TAG);
}

void KORVO_PageLayer::voteAppOnStore(Ref*) {
    // Offline nothing is stored, so closing the panel afterwards still counts as declining unless
    // an earlier vote was stored.
    if (!KORVO_Network::sharedInstance()->checkConnection()) return showOfflineNotice();
    store().setBool(popups::VOTED, true);
    store().flush();
    KORVO_Bridge::sharedBridge()->openReviewsPage();
    KORVO_Bridge::sharedBridge()->trackEvent("Vote", "Popup", "Vote Click", 0);
}

void KORVO_PageLayer::closePopupVote(Ref*) {
    using namespace popups;
    const int now = clock::minutes();
    store().setInt(stored::LAST_POPUP_TIME, now);
    restartCountdowns();
    // `VOTED` is not cleared here, so after one vote every later closing takes the pause for
    // voters.
    store().setInt(stored::NEXT_VOTE_TIME, now + (store().getBool(VOTED) ? PAUSE_AFTER_VOTING : PAUSE_AFTER_DECLINING));
    store().flush();
}

void KORVO_PageLayer::showInfoLayer() {
    if (auto* info = KORVO_InfoLayer::create()) addChild(info, POPUP_Z, KORVO_InfoLayer::TAG);
}
