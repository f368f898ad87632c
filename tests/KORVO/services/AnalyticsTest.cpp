/*
 * Checks which analytics services are started, what is reported to them and when a user ID is
 * asked for. The tests set switches in the store, drive the shared bridge and read back the calls
 * that the host has logged. The log is emptied as it is read, so each reading covers what happened
 * since the last. A server of the fixture answers requests for the ID, and the weekly count of
 * installed apps runs on a clock that the test moves.
 */
#include <set>

#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Analytics.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_Plus_Store_Config.h"
#include "KORVO/services/KORVO_UserDefault.h"
#include "engine/core/Clock.h"
#include "support/Services.h"

using namespace engine;
using namespace analytics;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AnalyticsTest : public HostTest {
protected:
    /// The initials of what `initTracking` starts: Firebase, Amplitude, the Pending attribution.
    std::string started() {
        bridge.initTracking();
        EXPECT_TRUE(settleNetwork());
        std::string initials;
        for (const std::string& call : hostCalls()) {
            // The bracket ends the method's name, so startSetFirebaseAutoTracking( does not count
            // as a start of Firebase. Letters appear in the order of the calls.
            for (const char* service : {"Firebase(", "Amplitude(", "PendingAttributionData("}) {
                if (call.find(service) != call.npos) initials += service[0];
            }
        }
        return initials;
    }

    KORVO_Bridge& bridge = *KORVO_Bridge::sharedBridge();
    KORVO_UserDefault& settings = *KORVO_UserDefault::sharedUserDefault();
};

}  // namespace

TEST_F(AnalyticsTest, ReportsOnlyWithConsentAndToTheServicesThatAreOn) {
    const auto reported = [&](bool consent, bool amplitude, bool firebase) {
        store().setBool(USER_ENABLED, consent);
        store().setBool(AMPLITUDE_ENABLED, amplitude);
        store().setBool(FIREBASE_ENABLED, firebase);
        bridge.trackScreen("Page");
        bridge.trackEvent("a", "b", "c", 4);
        return hostCalls("startTrack*");
    };
    const std::string screen = "startTrackScreenFirebase(Page)";
    const std::string firebase = "startTrackEventFirebase(a, b, c, , , , 4)";
    const std::string amplitude = "startTrackEventAmplitude(a, b, c, , , , 4)";
    // Amplitude is switched on but has not been started yet, so its event is left out.
    EXPECT_THAT(reported(true, true, true), ElementsAre(screen, firebase));

    buildSettings().analyticsKey = "00112233445566778899aabbccddeeff";
    bridge.initTrackingAmplitude();
    // The host logs the length of the key and not the key itself.
    EXPECT_THAT(content("host/calls.log"), testing::HasSubstr("startInitTrackingAmplitude(key of 32 characters)"));
    EXPECT_THAT(reported(true, true, true), ElementsAre(screen, amplitude, firebase));
    // Screens go to Firebase alone, so they vanish with its switch, while the event still reaches
    // Amplitude.
    EXPECT_THAT(reported(true, true, false), ElementsAre(amplitude));
    EXPECT_THAT(reported(true, false, false), IsEmpty());
    EXPECT_THAT(reported(false, true, true), IsEmpty());
}

TEST_F(AnalyticsTest, StartsTheServicesThatTheSwitchesAndThePhoneAllow) {
    struct Case {
        int api;
        bool amplitude, firebase, onlyCampaign;
        const char* campaign;
        const char* started;
    };
    // The first two cases lie on either side of Android API 23, below which only Firebase starts.
    // In the others Amplitude's own switch is off: a campaign can start it if the campaign switch
    // is on, but "-1" counts as no campaign.
    const Case cases[] = {
        {23, true, true, false, "", "FAP"},       {22, true, true, false, "", "F"},
        {33, false, false, true, "spring", "AP"}, {33, false, true, true, "-1", "F"},
        {33, false, false, false, "spring", ""},
    };
    store().setString("UDEF_PENDING_ATTRIBUTION_DATA", "data");
    for (const Case& with : cases) {
        tellHost("api " + std::to_string(with.api));
        store().setBool(AMPLITUDE_ENABLED, with.amplitude);
        store().setBool(FIREBASE_ENABLED, with.firebase);
        store().setBool(ONLY_CAMPAIGN, with.onlyCampaign);
        settings.setEncryptedStringForKey(CAMPAIGN_ID, with.campaign);
        EXPECT_EQ(started(), with.started) << "case " << &with - cases;
    }
    // With custom IDs switched off, none of the cases may ask the server for one.
    EXPECT_THAT(requestsTo(server), IsEmpty());
}

TEST_F(AnalyticsTest, AsksOnceForAUserIdWithEscapedValues) {
    store().setBool(CUSTOM_ID_ENABLED, true);
    store().setString("UDEF_PENDING_ATTRIBUTION_DATA", "data");
    // Unescaped, this value would add a parameter named admin to the request. It has to arrive as
    // the single value old%26admin%3D1.
    settings.setEncryptedStringForKey(PREVIOUS_USER_ID, "old&admin=1");
    tellHost("country IT");
    tellHost("offline");
    // Without a connection no ID can be fetched, and Amplitude waits for the ID, so only Firebase
    // starts.
    EXPECT_EQ(started(), "F");

    tellHost("online");
    // A second start follows at once while the ID is still on its way. Firebase is started twice,
    // but there is one request and one start of Amplitude.
    bridge.initTracking();
    EXPECT_EQ(started(), "FFAP");
    EXPECT_EQ(settings.getEncryptedStringForKey(USER_ID), "player-1");
    // The saved ID is used from now on, and the single request below covers all the starts.
    EXPECT_EQ(started(), "FA");
    EXPECT_THAT(requestsTo(server), ElementsAre("POST /get_amplitude_id.php country=IT&appId=Splotchly"
                                                "&projFamily=PellwickApp&previousId=old%26admin%3D1"));
}

TEST_F(AnalyticsTest, OnlyARefusalOfTheUserIdSwitchesAmplitudeOff) {
    store().setBool(CUSTOM_ID_ENABLED, true);
    store().setString(SCRIPT_SERVER, server.url() + "elsewhere/");
    const auto error = [](const std::string& code) {
        return "<subscription><error>" + code + "</error></subscription>";
    };
    // The same refusal, code 5, comes first with status 500 and last with 200. Only the last may
    // switch Amplitude off; a failed status, broken XML or another code leaves it wanted for the
    // next round.
    const ContentServer::Answer answers[] = {{error("5"), 500}, {"<subscription"}, {error("999")}, {error("5")}};
    for (const auto& answer : answers) {
        EXPECT_TRUE(isAmplitudeWanted());
        server.answer("*", answer);
        EXPECT_EQ(started(), "F");
        EXPECT_EQ(requestsTo(server, "POST /elsewhere/get_amplitude_id.php *").size(), 1u);
    }
    // Read from the saved file with true as the default, so the false must really have been
    // written.
    EXPECT_FALSE(KeyValueStore(path("settings.xml")).getBool(AMPLITUDE_ENABLED, true));
}

TEST_F(AnalyticsTest, TheMakersInstalledAppsAreCountedOnceAWeekEachLinkOnce) {
    // Minutes, as 7 * 24 * 60 = 10080. The test counts in minutes throughout, and only the clock
    // source turns them into seconds.
    constexpr int WEEK = 10080;
    const char* const NEXT = "MINUTES_NEXT_SEND_TRACK_INSTALLED_APPS";
    int now = 30'000'000;
    clock::setSource([&] { return now * 60.0; });
    // Exactly one week has passed at the first report, which is still too early. One minute more
    // is enough.
    store().setInt("INSTALL_DATE", now - WEEK);

    KORVO_Plus_Store_Config catalogue;
    ASSERT_TRUE(catalogue.deserialize(KORVO_Plus_Store_Config::PACKAGED_FILE));
    std::vector<std::string> links;
    std::set<std::string> questions;
    for (const StorePlusSection& section : catalogue.sections) {
        for (const StorePlusApp& app : section.apps) {
            links.push_back(app.getLink());
            questions.insert("isAppInstalled(" + app.getLink() + ")");
        }
    }
    // If no link occurred twice, asking once for each link could not be told from asking once for
    // each entry.
    ASSERT_LT(questions.size(), links.size()) << "the packaged catalogue should list an app twice";
    ASSERT_NE(links.front(), links.back());
    // The third app is not in the catalogue, so the count in the event must be 2 and not 3.
    for (const std::string& link : {links.front(), links.back(), std::string("elsewhere")}) tellHost("install " + link);

    struct Report {
        std::vector<std::string> asked, events;
    };
    const auto report = [&] {
        // Drops earlier calls, so that the report contains only its own.
        hostCalls();
        bridge.trackInstalledApps();
        Report made;
        for (const std::string& call : hostCalls()) {
            if (call.starts_with("isAppInstalled(")) made.asked.push_back(call);
            if (call.starts_with("startTrackEvent")) made.events.push_back(call);
        }
        return made;
    };
    const std::string reported = "startTrackEventFirebase(Stat, Installed Apps, 2, , , , 0)";
    // Not in the first week after the install.
    const Report early = report();
    EXPECT_THAT(early.asked, IsEmpty());
    EXPECT_THAT(early.events, IsEmpty());
    // The default of -1 shows that the early attempt did store a 0.
    EXPECT_EQ(store().getInt(NEXT, -1), 0);

    ++now;
    const auto [asked, events] = report();
    EXPECT_EQ(std::set(asked.begin(), asked.end()), questions);
    EXPECT_EQ(asked.size(), questions.size());
    EXPECT_THAT(events, ElementsAre(reported));
    // The next time is kept twice, as text for the maker's other apps and as a number for this
    // one.
    EXPECT_EQ(settings.getAppGroupStringForKey(NEXT, ""), std::to_string(now + WEEK));
    EXPECT_EQ(store().getInt(NEXT), now + WEEK);

    // Now equals the stored time exactly, and that does not count as reached.
    now += WEEK;
    EXPECT_THAT(report().events, IsEmpty());
    // Another of the maker's apps has reported since, and the time that they share has moved on.
    settings.setAppGroupStringForKey(NEXT, std::to_string(now + 60) + " minutes");
    now += 30;
    EXPECT_THAT(report().events, IsEmpty());
    EXPECT_EQ(store().getInt(NEXT), now + 30);
    now += 31;
    EXPECT_THAT(report().events, ElementsAre(reported));
    // A shared time that would never come counts as none, and so the week since the install decides.
    settings.setAppGroupStringForKey(NEXT, "2147483647");
    EXPECT_THAT(report().events, ElementsAre(reported));
}
