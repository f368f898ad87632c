/*
 * Decides when a page may interrupt the player, and with what. `actionEvent` counts actions down
 * and leaves one pending; `chooseAndShowPopup` uses it up and, if enough actions and time have
 * passed, tries the promo first and a request for a rating second.
 */
#include "KORVO/pages/KORVO_PopupManager.h"

#include "KORVO/pages/KORVO_PageLayer.h"
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/PopupSchedule.h"

using namespace popups;
using namespace stored;

namespace {

KORVO_PageLayer* runningPage() {
    const Scene* scene = stage().runningScene();
    if (!scene) return nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* page = dynamic_cast<KORVO_PageLayer*>(child)) return page;
    }
    return nullptr;
}

// Both countdowns may run below zero, so they are compared with <= 0. The pause must be longer
// than `DAY`: exactly `DAY` after the last popup is still too early.
bool isDue(int now) {
    return store().getInt(ACTIONS_LEFT_IN_ALL) <= 0 && store().getInt(ACTIONS_LEFT_AFTER_RETURN) <= 0 &&
           now - DAY > store().getInt(LAST_POPUP_TIME);
}

void notePromoShown(int now) {
    store().setInt(LAST_POPUP_TIME, now);
    restartCountdowns();
    // The clock counts minutes, so a repeat time of 24 sets the next promo 1440 minutes ahead. The
    // banner is used without a null test because a promo has just been shown from it.
    store().setInt(NEXT_PROMO_TIME,
                   now + 60LL * KORVO_AdvManager::sharedInstance()->getCurrentBanner()->getRepeatTime());
}

void askForRating(KORVO_PageLayer& page, int now) {
    auto* bridge = KORVO_Bridge::sharedBridge();
    if (bridge->requestReview()) {
        bridge->trackEvent("Vote", "requestReview", "", 0);
    } else if (store().getInt(NEXT_VOTE_TIME) <= now) {
        page.showPopupVote();
    }
}

}  // namespace

KORVO_PopupManager* KORVO_PopupManager::sharedInstance() {
    static KORVO_PopupManager manager;
    return &manager;
}

void KORVO_PopupManager::actionEvent() {
    actionPending_ = true;
    store().setInt(ACTIONS_LEFT_AFTER_RETURN, store().getInt(ACTIONS_LEFT_AFTER_RETURN) - 1);
    store().setInt(ACTIONS_LEFT_IN_ALL, store().getInt(ACTIONS_LEFT_IN_ALL) - 1);
    store().flush();
}

void KORVO_PopupManager::chooseAndShowPopup() {
    KORVO_PageLayer* page = runningPage();
    const int now = clock::minutes();
    // The order matters: without a running page the pending action is kept for a later call, but
    // with one it is used up even if no popup is due.
    if (!page || !std::exchange(actionPending_, false) || !isDue(now)) return;

    if (page->showPopupPromoBanner()) {
        notePromoShown(now);
    } else {
        // A stored id other than 0 skips the rating this once; the reset below lets the next turn
        // ask.
        if (store().getInt(NEXT_POPUP_ID) == 0) askForRating(*page, now);
        store().setInt(NEXT_POPUP_ID, 0);
    }
    store().flush();
}
