/*
 * Checks which popup a return to a page brings up, if one comes at all, and what the choice leaves
 * in the key-value store. popupWith() writes a state in which everything is due, lays a case's
 * changes over it, asks the shared manager to choose and reads the newest panel's name from the
 * scene. The manager and the store carry state from one call to the next, so the order of calls
 * within a test matters.
 */
#include "KORVO/pages/KORVO_PopupManager.h"

#include "KORVO/pages/KORVO_PageLayer.h"
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/Downloaded.h"
#include "KORVO/services/PopupSchedule.h"
#include "engine/platform/Files.h"
#include "support/WidgetTest.h"

namespace {

using namespace popups;
using namespace stored;

class PopupManagerTest : public WidgetTest {
protected:
    using Changes = std::map<std::string, std::string>;

    // Times are kept as absolute minutes in text form, so an offset of -1440 names the same minute
    // one day ago.
    static std::string inMinutes(int minutes) { return std::to_string(clock::minutes() + minutes); }

    // The file name carries the picture's size, so a real picture and the 13 bytes of "not a
    // picture" (banner13.png) lie in different files and neither overwrites the other.
    static void offerBanner(int repeatHours, const std::string& picture) {
        KORVO_Banner banner(1, "whale", "a.png", "a.png", "market://whale", "", "", repeatHours, 0, 0);
        banner.setFileName(format("banner%zu.png", picture.size()));
        downloaded::keep(banner.getFileName(), picture);
        KORVO_AdvManager::sharedInstance()->setCurrentBanner(&banner);
    }

    /// What a return to a new page shows when everything is due, but for `changes`.
    std::string popupWith(const Changes& changes) {
        scene()->removeAllChildren();
        add(makeAndInit<KORVO_PageLayer>());
        // Zero means due for countdowns and times alike. NEXT_POPUP_ID and VOTED are not reset
        // here, so a value left by one call is still there for the next.
        for (const StoredNumber& number :
             {ACTIONS_LEFT_AFTER_RETURN, ACTIONS_LEFT_IN_ALL, LAST_POPUP_TIME, NEXT_PROMO_TIME, NEXT_VOTE_TIME}) {
            store().setInt(number, 0);
        }
        for (const char* key : {"BANNER_DISABLED", "BANNER_CLICKED", "BANNER_SHOWED"}) store().setBool(key, false);
        // The changes go in last, since they have to win over the defaults written just above.
        for (const auto& [key, value] : changes) store().setString(key, value);
        KORVO_PopupManager::sharedInstance()->chooseAndShowPopup();
        return Player::panels().empty() ? "" : Player::panels().back();
    }

    static constexpr char PROMO[] = "KORVO_PromoBox";
    static constexpr char NEVER[] = "2147483647";
    static constexpr char VOTE[] = "KORVO_VotePopup";
    const std::string picture = files::read("btnok.png").value();
};

TEST_F(PopupManagerTest, ChoosesByTheCountdownsTheTimesAndTheBannersState) {
    // With a repeat pause of 0 hours, a banner already shown gives way to the vote popup; the 3
    // hours used further down let it come again.
    offerBanner(0, picture);
    const std::pair<Changes, const char*> cases[] = {
        {{{ACTIONS_LEFT_IN_ALL.key, "-3"}}, PROMO},
        {{{ACTIONS_LEFT_IN_ALL.key, "1"}}, ""},
        {{{ACTIONS_LEFT_AFTER_RETURN.key, "1"}}, ""},
        {{{LAST_POPUP_TIME.key, inMinutes(-1440)}}, ""},
        {{{LAST_POPUP_TIME.key, inMinutes(-1441)}}, PROMO},
        {{{NEXT_PROMO_TIME.key, inMinutes(1)}}, VOTE},
        {{{"BANNER_SHOWED", "true"}}, VOTE},
        {{{"BANNER_CLICKED", "true"}}, VOTE},
        {{{"BANNER_DISABLED", "true"}, {NEXT_VOTE_TIME.key, inMinutes(0)}}, VOTE},
        {{{"BANNER_DISABLED", "true"}, {NEXT_VOTE_TIME.key, inMinutes(1)}}, ""},
        {{{"BANNER_DISABLED", "true"}, {NEXT_POPUP_ID.key, "1"}}, ""},
        {{{"BANNER_DISABLED", "true"}}, VOTE},
        // A countdown that never ends starts again, and a last popup that never comes holds nothing back; a near one
        // does. A pause past the window lasts as long as the window.
        {{{ACTIONS_LEFT_IN_ALL.key, NEVER}, {ACTIONS_LEFT_AFTER_RETURN.key, NEVER}}, ""},
        {{{LAST_POPUP_TIME.key, NEVER}}, PROMO},
        {{{LAST_POPUP_TIME.key, inMinutes(30 * 1440)}}, ""},
        {{{NEXT_PROMO_TIME.key, NEVER}}, VOTE},
        {{{NEXT_PROMO_TIME.key, inMinutes(FAR_AHEAD + 1)}}, VOTE},
        {{{NEXT_PROMO_TIME.key, inMinutes(FAR_AHEAD)}}, VOTE},
        {{{"BANNER_DISABLED", "true"}, {NEXT_VOTE_TIME.key, NEVER}}, ""},
        {{{"BANNER_DISABLED", "true"}, {NEXT_VOTE_TIME.key, inMinutes(30 * 1440)}}, ""},
    };
    for (const auto& [changes, popup] : cases) EXPECT_EQ(popupWith(changes), popup) << testing::PrintToString(changes);
}

TEST_F(PopupManagerTest, APageNeverTurnsACountdownFarBelowZeroIntoOneThatNeverEnds) {
    // The lowest 32-bit value is -2147483648. One step takes the first countdown exactly there,
    // while the second already stands there and starts again at 1. The next step restarts the
    // first one at 5.
    store().setString(ACTIONS_LEFT_IN_ALL.key, "-2147483647");
    store().setString(ACTIONS_LEFT_AFTER_RETURN.key, "-2147483648");
    KORVO_PopupManager::sharedInstance()->actionEvent();
    EXPECT_EQ(store().text(ACTIONS_LEFT_IN_ALL.key), "-2147483648");
    EXPECT_EQ(store().text(ACTIONS_LEFT_AFTER_RETURN.key), "1");
    KORVO_PopupManager::sharedInstance()->actionEvent();
    EXPECT_EQ(store().text(ACTIONS_LEFT_IN_ALL.key), "5");
}

TEST_F(PopupManagerTest, EachPopupSetsItsNextTime) {
    // Three hours are stored as 180 minutes from now.
    offerBanner(3, picture);
    EXPECT_EQ(popupWith({{"BANNER_SHOWED", "true"}}), PROMO);
    EXPECT_EQ(store().text(NEXT_PROMO_TIME.key), inMinutes(180));
    EXPECT_EQ(store().text(LAST_POPUP_TIME.key), inMinutes(0));

    // The longest pause a banner may ask for is a hundred years, and it is kept at the window's far end.
    offerBanner(100 * 365 * 24, picture);
    // A hundred years come to 52,560,000 minutes, yet the stored time is only FAR_AHEAD minutes
    // away.
    EXPECT_EQ(popupWith({{"BANNER_SHOWED", "true"}}), PROMO);
    EXPECT_EQ(store().text(NEXT_PROMO_TIME.key), inMinutes(FAR_AHEAD));

    // A picture that cannot be decoded passes the turn to the vote popup, even for a player who
    // has voted, and the banner does not count as shown.
    offerBanner(3, "not a picture");
    EXPECT_EQ(popupWith({{VOTED, "true"}}), VOTE);
    EXPECT_FALSE(store().getBool("BANNER_SHOWED"));
    // The next vote time is read after the popup has left the scene; 40320 minutes are 28 days.
    scene()->removeAllChildren();
    EXPECT_EQ(store().text(NEXT_VOTE_TIME.key), inMinutes(40320));
}

}  // namespace
