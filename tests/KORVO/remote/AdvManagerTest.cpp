/*
 * Drives the shared manager against a scripted content server and checks what it sends, stores,
 * caches and reports to the host. A test scripts answers or host state first, then starts a loader
 * and waits for the network to settle, since the results can be read only after that. One table
 * describes four lists, so the same checks run over XML and JSON alike. Where a value must survive
 * a restart, it is read back from the settings file through a second store instead of the one in
 * memory.
 */
#include <filesystem>

#include "KORVO/remote/ContentScript.h"
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Analytics.h"
#include "KORVO/services/KORVO_UserDefault.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "support/Services.h"

using namespace engine;
using enum ContentServer::Answer::Manner;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// One row per list: the loader to call, the script that answers it, the word that names its
// handler in error reports, the cached file, and the settings key that holds the check number of
// the accepted list.
struct List {
    void (KORVO_AdvManager::*load)();
    std::string script, handler, file, checkKey;
    /// An answer without entries, with a place for its check number.
    const char* empty;
};

const List LISTS[] = {
    {&KORVO_AdvManager::loadKORVO_Adv, "/getAdv_xml.php", "Adv", "list_adv.xml", "DATACHECK_FILE_ADV",
     "<listAdvRoot><check>%s</check></listAdvRoot>"},
    {&KORVO_AdvManager::loadKORVO_Banner, "/getBanner_xml.php", "Banner", "list_banner.xml", "DATACHECK_FILE_BANNER",
     "<listBannerRoot><check>%s</check></listBannerRoot>"},
    {&KORVO_AdvManager::loadKORVO_Store, "/getDataStore_xml.php", "Store", "list_store_en.xml", "DATACHECK_FILE_STORE",
     "<listStoreDataRoot><check>%s</check></listStoreDataRoot>"},
    {&KORVO_AdvManager::loadKORVO_StorePlus, "/getDataStore_json.php", "StorePlus", "list_store_plus_en.json",
     "DATACHECK_FILE_STORE_PLUS", R"({"checkDate": "%s"})"},
};

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

class AdvManagerTest : public HostTest {
protected:
    void load(void (KORVO_AdvManager::*loader)()) {
        (manager.*loader)();
        // The assertion returns from this helper alone: if the network does not settle, the test
        // fails, but the caller's next lines still run.
        ASSERT_TRUE(settleNetwork());
    }

    // Serves a configuration with just these elements and loads it. The map sends them sorted by
    // name, whatever order a test writes them in, and the texts go in unescaped.
    void configure(const std::map<std::string, std::string>& elements) {
        std::string xml = "<listConfigRoot>";
        for (const auto& [name, text] : elements) xml += "<" + name + ">" + text + "</" + name + ">";
        server.answer("/getConfig_xml.php", {xml + "</listConfigRoot>"});
        // Loading a configuration also asks for a store catalogue. The pattern matches the XML and
        // the JSON script, and the 503 keeps either from delivering a list.
        server.answer("/getDataStore*", {"", 503});
        load(&KORVO_AdvManager::loadKORVO_Config);
    }

    bool isLoading() const {
        return manager.getIsLoadingAdvData() || manager.getIsLoadingStoreData() || manager.getIsLoadingStorePlusData();
    }

    KORVO_AdvManager& manager = *KORVO_AdvManager::sharedInstance();
};

}  // namespace

TEST(VersionNumber, HasTwoDigitsAPartAndNeverOverflows) {
    // The expected numbers fit parts written side by side, each padded to two digits: "2.10.3"
    // gives 2, 10, 03. One or two parts get a further 00, so "1.2" gives 1, 02, 00. The last case
    // would need 14 digits and stops at the largest int.
    const std::pair<const char*, int> cases[] = {{"1", 100},
                                                 {"1.2", 10200},
                                                 {"2.10.3", 21003},
                                                 {"1.2.3.4", 1020304},
                                                 {"beta", 0},
                                                 {"", 0},
                                                 {"2024.1231.999999", INT32_MAX}};
    for (const auto& [text, number] : cases) EXPECT_EQ(ContentScript::versionNumber(text), number) << text;
}

TEST_F(AdvManagerTest, SendsTheExactRequestsAndNoSecondOneWhileOneIsUnderWay) {
    setLanguageCode("it");
    tellHost("version 1.2");
    tellHost("country IT");
    // The install date counts minutes and the clock source seconds: 2.5 days later is 1000 + 3600
    // = 4600 minutes, or 276000 seconds. The request must then say 3 days, so the half day is not
    // cut off.
    store().setInt("INSTALL_DATE", 1000);
    clock::setSource([] { return (1000 + 2.5 * 1440) * 60; });
    manager.loadKORVO_Config();
    // The network is settled only after this loop, so the second round meets loaders whose first
    // request is still open. Each script may therefore appear just once below.
    for (int twice = 0; twice < 2; ++twice) {
        manager.loadKORVO_Adv();
        manager.loadKORVO_Store();
    }
    ASSERT_TRUE(settleNetwork());

    const std::string app = "lang=it&appId=com.quorvandell.splotchly&platform=android";
    // The order is part of the check. The first three requests come from the calls above, the
    // other three follow without a call from this test. The host's "1.2" is sent as 10200.
    EXPECT_THAT(requestsTo(server, "POST *"),
                ElementsAre("POST /getConfig_xml.php " + app + "&version=10200&daysFromInstall=3",
                            "POST /getAdv_xml.php lang=it&platform=android", "POST /getDataStore_xml.php " + app,
                            "POST /get_amplitude_id.php country=IT&appId=Splotchly&projFamily=PellwickApp",
                            "POST /getDataStore_json.php " + app, "POST /getBanner_xml.php " + app));
    EXPECT_EQ(store().getInt("TIME_REMOTE_CONFIG"), clock::minutes());
    EXPECT_THAT(hostEvents(), IsEmpty());
}

TEST_F(AdvManagerTest, TheConfigurationChoosesTheCatalogueAndWhetherThereAreBanners) {
    // A plus setting of 0 asks for the XML catalogue, the 2 further down for the JSON one. The
    // range decides about banners: with this value they are requested, with 1 they are switched
    // off in the settings.
    configure({{"configRange", "{bannerCode}"}, {"configPellwickPlusUI", "0"}});
    EXPECT_THAT(requestsTo(server), ElementsAre(testing::EndsWith("&daysFromInstall=0"),
                                                StartsWith("POST /getDataStore_xml"), StartsWith("POST /getBanner")));
    EXPECT_NE(manager.getCurrentBanner(), nullptr);

    configure({{"configRange", "1"}, {"configPellwickPlusUI", "2"}});
    // Two matchers cover the whole list because requestsTo returns only what arrived since it was
    // last asked.
    EXPECT_THAT(requestsTo(server), ElementsAre(testing::_, StartsWith("POST /getDataStore_json")));
    EXPECT_TRUE(store().getBool("BANNER_DISABLED"));
}

TEST_F(AdvManagerTest, AbsentValuesChangeNothingAndATestGroupIsForGood) {
    // The home ids come without a test group, so no home page may be chosen yet. An empty value
    // leaves the default of 5 in place.
    configure({{"configCode", "123456"},
               {"configValue", ""},
               {"configTypeB", "x"},
               {"configHomeID", "1;2"},
               {"linkFeed", "feed"}});
    EXPECT_EQ(manager.getConfigValue(), 5);
    EXPECT_EQ(store().text("MULTI_HOMEPAGE_TEST_ENABLED"), "-1");
    EXPECT_FALSE(store().text("MULTI_HOMEPAGE"));
    EXPECT_EQ(store().text("DEBUG_MODE"), "false");

    // A group is set for the first time here, but ";;" holds no id to choose from. The next answer
    // brings ids without repeating the group, and the stored 2 is enough for a home page to be
    // picked.
    configure({{"configValue", "9"}, {"configTestHome", "2"}, {"configHomeID", ";;"}, {"configTestSequence", "0"}});
    EXPECT_FALSE(store().text("MULTI_HOMEPAGE")) << "a list of no ids";
    configure({{"configHomeID", "1;2"}});
    // Both groups are already set, to 2 and to 0, so these new numbers must be ignored. A stored 0
    // counts as set, too.
    configure({{"configTestHome", "0"}, {"configTestSequence", "5"}, {"domainScript", "https://s.invalid/"}});
    const KeyValueStore saved(path("settings.xml"));
    EXPECT_EQ(manager.getConfigCode(), 123456);
    EXPECT_EQ(manager.getConfigValue(), 9);
    EXPECT_EQ(saved.getInt("MULTI_HOMEPAGE_TEST_ENABLED"), 2);
    EXPECT_EQ(saved.getInt("MULTI_HOMEPAGE"), 1);
    EXPECT_EQ(saved.text("SEQUENCE_SCENES_TEST_ENABLED"), "0");
    EXPECT_EQ(saved.getString("LINK_FEED") + " " + saved.getString(analytics::SCRIPT_SERVER),
              "feed https://s.invalid/");
}

TEST_F(AdvManagerTest, TheAnalyticsLotIsDrawnOnlyWhenTheShareChanges) {
    configure({{"configTrackVolumeAmplitude", "250"}, {"configTrackVolumeFirebase", "1"}});
    EXPECT_TRUE(manager.getConfigTrackAmplitudeEnabled());
    EXPECT_FALSE(manager.getConfigTrackFirebaseEnabled());

    // The flag is turned off by hand so that a new draw would show. Going from 250 to 100 is no
    // change, as both mean everyone, so it stays off. The other share rises from 1 to 100 and is
    // drawn again, which turns it on.
    manager.setConfigTrackAmplitudeEnabled(false);
    configure({{"configTrackVolumeAmplitude", "100"}, {"configTrackVolumeFirebase", "100"}});
    EXPECT_FALSE(manager.getConfigTrackAmplitudeEnabled());
    EXPECT_TRUE(manager.getConfigTrackFirebaseEnabled());
}

TEST_F(AdvManagerTest, EachHigherResetNumberFetchesOneNewUserId) {
    // Serves the given reset number and returns the user id stored afterwards. Repeating a number
    // must keep the id; only the step from 0 to 1 may ask for another, naming the previous one in
    // the request.
    const auto idAfterReset = [&](const char* number) {
        configure({{"enableCustomAmplitudeId", "1"}, {"configResetAmplitudeID", number}});
        return KORVO_UserDefault::sharedUserDefault()->getEncryptedStringForKey(analytics::USER_ID);
    };
    EXPECT_EQ(idAfterReset("0"), "player-1");
    EXPECT_EQ(idAfterReset("0"), "player-1");
    EXPECT_EQ(idAfterReset("1"), "player-2");
    EXPECT_EQ(requestsTo(server, "*&previousId=player-1").size(), 1u);
}

TEST_F(AdvManagerTest, AListIsReplacedOnlyByANewerOneAndItsNumberKeptOnlyOnceItIsWritten) {
    for (const List& list : LISTS) {
        SCOPED_TRACE(list.file);
        const auto offer = [&](const char* check) {
            server.answer(list.script, {format(list.empty, check)});
            load(list.load);
            EXPECT_FALSE(isLoading());
            return store().getInt(list.checkKey);
        };
        // A directory under the list's name makes writing the file fail. The number must stay 0
        // then, or the same list would count as known and never be fetched into the cache once
        // writing works again.
        std::filesystem::create_directory(path(list.file));
        EXPECT_EQ(offer("55"), 0);
        std::filesystem::remove(path(list.file));
        EXPECT_EQ(offer("55"), 55);
        // 44 is below the stored 55, so both the file and the number stay as they were.
        EXPECT_EQ(offer("44"), 55);
        EXPECT_THAT(content(list.file), testing::HasSubstr("55"));
        // A number too long for an int is held at the largest one instead of wrapping to a
        // negative value, which would look older than 55.
        EXPECT_EQ(offer("99999999999999999999999"), INT32_MAX);
        EXPECT_EQ(KeyValueStore(path("settings.xml")).getInt(list.checkKey), INT32_MAX);
    }
}

TEST_F(AdvManagerTest, ANewerListStartsItsRotationOrItsBannerAfresh) {
    const auto stateAfterLoading = [&] {
        store().setInt("POS_NEXT_ADV", 3);
        for (const char* key : {"BANNER_CLICKED", "BANNER_SHOWED", "ADV_IMAGES_DOWNLOADED"}) store().setBool(key, true);
        load(&KORVO_AdvManager::loadKORVO_Adv);
        load(&KORVO_AdvManager::loadKORVO_Banner);
        // Untouched state adds up to 3 + 1 + 1 + 1 = 6, and a full reset to 0. The second round
        // gets the same lists again, which are not newer, so nothing may be reset.
        return store().getInt("POS_NEXT_ADV") + store().getBool("BANNER_CLICKED") + store().getBool("BANNER_SHOWED") +
               store().getBool("ADV_IMAGES_DOWNLOADED");
    };
    EXPECT_EQ(stateAfterLoading(), 0);
    EXPECT_EQ(stateAfterLoading(), 6);
}

TEST_F(AdvManagerTest, ABadAnswerIsReportedAndLeavesTheCachedListAlone) {
    for (const List& list : LISTS) {
        load(list.load);
        // The first load leaves check number 1 in the cache. The bad answers carry 9, so one
        // accepted by mistake would change both the file and the number.
        const std::string cached = content(list.file), newer = format(list.empty, "9");
        const bool isJson = list.file.ends_with(".json");
        const std::string unreadable = isJson ? "Parse json, Error: " : "Parse Xml, Error: ";
        // Nesting this deep could exhaust the stack of a recursive parser, so it has to end in an
        // ordinary parse error.
        const std::string deep =
            isJson ? repeated("[", 9999) + repeated("]", 9999)
                   : format(list.empty, ("9" + repeated("<a>", 99999) + repeated("</a>", 99999)).c_str());
        const std::pair<ContentServer::Answer, std::string> cases[] = {
            {{newer, 500}, "response, Code: 500 Error: "},
            {{newer, 200, CutOff}, "response, Code: 0 Error: "},
            {{newer + std::string(9999, ' '), 200, Endless}, "response, Code: 0 Error: "},
            {{""}, unreadable},
            {{"<html><p>Sign in first<br></html>"}, unreadable},
            {{deep}, unreadable},
            {{isJson ? R"({"checkDate": [9]})" : "<html><check>9</check></html>"}, ""},
        };
        for (const auto& [answer, report] : cases) {
            SCOPED_TRACE(list.file + ": " + answer.body.substr(0, 40));
            server.answer(list.script, answer);
            load(list.load);
            const std::vector<std::string> events = hostEvents();
            // The flag compares as 1 or 0 events. The size has to be checked separately, because
            // Each also holds for an empty list.
            EXPECT_EQ(events.size(), !report.empty());
            EXPECT_THAT(events, testing::Each(StartsWith("Error, AdvManager::onHttpRequest" + list.handler +
                                                         "Completed " + report)));
            EXPECT_EQ(content(list.file), cached);
            EXPECT_EQ(store().getInt(list.checkKey), 1);
            EXPECT_FALSE(isLoading());
        }
    }
}

TEST_F(AdvManagerTest, AConfigurationThatNeverEndsIsReportedAndAskedForAgainNextTime) {
    // The stalled answer would otherwise hold the test for the whole normal time limit.
    http().setTimeLimit(std::chrono::milliseconds(200));
    server.answer("*", {"<listConfigRoot>", 200, Stalled});
    load(&KORVO_AdvManager::loadKORVO_Config);
    EXPECT_THAT(hostEvents(),
                ElementsAre(StartsWith("Error, AdvManager::onHttpRequestConfigCompleted response, Code: 0")));
    // The time of the last configuration must be absent, not merely old, so that the next start
    // asks again.
    EXPECT_FALSE(store().text("TIME_REMOTE_CONFIG"));
}

TEST_F(AdvManagerTest, OfflineNothingIsSentAndOnlyADamagedCacheIsReported) {
    tellHost("offline");
    // The root element is never closed. The cached lists are read even when offline, so this file
    // gives the single report, while the lists without a file stay silent.
    keep("list_banner.xml", "<listBannerRoot>");
    load(&KORVO_AdvManager::loadKORVO_Config);
    for (const List& list : LISTS) load(list.load);
    EXPECT_THAT(requestsTo(server), IsEmpty());
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(hostEvents(), ElementsAre(StartsWith("Error, AdvManager::loadBannerList Parse Xml, Error: ")));
}
