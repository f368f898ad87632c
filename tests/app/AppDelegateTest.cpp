/*
 * Prepares the stored settings and files as an earlier run would have left them, starts the game
 * and checks what the start has changed. The game starts with the first call of player() or
 * play(), so whatever it should find has to be stored before that. Times are kept in minutes: 1440
 * is a day.
 */
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_UserDefault.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "game/common/GameManager.h"
#include "support/EngineTest.h"

namespace {

/// Counts the questions about the connection, with which every load of the remote content begins.
struct WatchingBridge : KORVO_Bridge {
    int getConnectionStatus() override {
        ++loads;
        return 0;
    }
    int loads = 0;
};

class AppDelegateTest : public GameTest {
protected:
    void installEarlier(const std::string& version) {
        // Marks the game as started before. The two flags below are both true, so a test can tell
        // which of them an update resets.
        store().setBool("UDEF_FIRSTRUN", false);
        store().setString("LAST_VERSION_INSTALLED", version);
        store().setBool("ISVOTED", true);
        store().setBool("FACEBOOK_OK", true);
    }

    static std::string collectionFile() { return files::writableDirectory() + "collection.xml"; }
    static KORVO_UserDefault& secrets() { return *KORVO_UserDefault::sharedUserDefault(); }
};

TEST_F(AppDelegateTest, FirstLaunchStartsTheBookkeeping) {
    secrets().setEncryptedStringForKey("UDEF_CAMPAIGN_ID", "-1");
    player();
    const int installed = store().getInt("INSTALL_DATE");
    EXPECT_NEAR(installed, clock::minutes(), 1);
    EXPECT_EQ(store().getInt("MINUTES_NEXT_POPUP_VOTE"), installed + 1440);
    // Three days after the installation, against one day for the vote.
    EXPECT_EQ(store().getInt("MINUTES_NEXT_POPUP_PROMO"), installed + 4320);
    EXPECT_FALSE(GameManager::isFirstRun());
    EXPECT_TRUE(files::exists(collectionFile()));
    // An empty text must really be stored; the fallback "unset" would show that the entry is
    // missing.
    EXPECT_EQ(secrets().getEncryptedStringForKey("UDEF_CAMPAIGN_ID", "unset"), "");
}

TEST_F(AppDelegateTest, AnUpdateResetsThePopupsAndNothingElse) {
    installEarlier("0.9");
    store().setInt("INSTALL_DATE", 77);
    // Not a usable collection, but an update has to leave it exactly as it is.
    files::write(collectionFile(), "<kept/>");
    player();
    EXPECT_FALSE(store().getBool("ISVOTED"));
    EXPECT_EQ(store().getString("LAST_VERSION_INSTALLED"), KORVO_Bridge::sharedBridge()->getAppVersion());
    EXPECT_EQ(store().getInt("INSTALL_DATE"), 77);
    EXPECT_TRUE(store().getBool("FACEBOOK_OK"));
    EXPECT_EQ(files::read(collectionFile()), "<kept/>");
}

TEST_F(AppDelegateTest, TheSameVersionOnlyFillsInAMissingInstallDate) {
    installEarlier(KORVO_Bridge::sharedBridge()->getAppVersion());
    // No install date was stored, so the start has to supply one while the vote stays.
    player();
    EXPECT_TRUE(store().getBool("ISVOTED"));
    EXPECT_NEAR(store().getInt("INSTALL_DATE"), clock::minutes(), 1);
}

TEST_F(AppDelegateTest, TheBackgroundFreezesTheGameAndAReturnAfterADayReloadsTheContent) {
    const auto bridge = makeRef<WatchingBridge>();
    KORVO_Bridge::setSharedBridge(bridge.get());
    // The splash is still there after 20 s in the background, so that time did not count for the
    // game, and the music has not begun.
    play("background\nwait 20\nforeground\nwait 1\nexpect page KORVO_Splash\nexpect no-loop maintheme.mp3");

    const auto returnReloads = [&] {
        // Both counters are cleared first, so the values read afterwards come from this one round
        // trip.
        store().setInt("ACTIONS_GAME_LEFT_SESSION", 0);
        bridge->loads = 0;
        player().runtime().enterBackground();
        player().runtime().enterForeground();
        EXPECT_EQ(store().getInt("ACTIONS_GAME_LEFT_SESSION"), 2);
        return bridge->loads > 0;
    };
    EXPECT_FALSE(returnReloads());
    // One minute short of a day, so not yet old enough to load again.
    store().setInt("TIME_REMOTE_CONFIG", clock::minutes() - 1439);
    EXPECT_FALSE(returnReloads());
    // This carries the age past the 1440 minutes.
    player().skipTime(60);
    EXPECT_TRUE(returnReloads());
}

TEST_F(AppDelegateTest, ADamagedCollectionStillGivesAWholeChildAndAWorkingCreator) {
    installEarlier("1.0");
    // An empty file, a tag cut off in the middle and bytes that are no XML.
    for (const char* content : {"", "<collection><charac", "\xff\xfe garbage"}) {
        files::write(collectionFile(), content);
        // Body, head and hair must all be there, not just some of the parts.
        play("page 0\nexpect picture corpo_M_E1.png\nexpect picture testa_E1.png\nexpect picture capelli_M_E1_01.png");
        // The creator must still react: choosing the girl changes the hair.
        play("page 2\nwait 3\ntap sex_F_on.png\nexpect picture capelli_F_E1_01.png");
    }
}

}  // namespace
