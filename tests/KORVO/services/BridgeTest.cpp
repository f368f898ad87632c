/*
 * Checks the path from the game to its Java host in three settings: no VM, a VM without the host's
 * classes, and the full host. Calls go through the bridge or directly through JniHelpers, which
 * derives the Java signature from the C++ arguments. The tests steer the host with tellHost and
 * read its log to see what arrived. Much of the file concerns what callers get back when a call
 * cannot be made.
 */
#include <thread>

#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/JniHelpers.h"
#include "KORVO/services/KORVO_BridgeANDROID.h"
#include "KORVO/services/KORVO_Network.h"
#include "KORVO/services/KORVO_UserDefault.h"
#include "engine/platform/KeyValueStore.h"
#include "support/Services.h"
#include "support/SharedState.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using BridgeTest = HostTest;
using BridgeWithoutHostTest = DataFolderTest;

/// A process loads its Java VM once, and this one lacks the host's classes.
class VmWithoutTheHostClassesTest : public DataFolderTest {
protected:
    // Starting a VM here would otherwise decide for later tests in the same process which classes
    // they find.
    void SetUp() override { runInAProcessOfItsOwn(); }
};

namespace {

KORVO_Bridge& bridge() {
    return *KORVO_Bridge::sharedBridge();
}

KORVO_UserDefault& settings() {
    return *KORVO_UserDefault::sharedUserDefault();
}

}  // namespace

TEST_F(BridgeWithoutHostTest, IsOfflineAndKeepsProtectedValuesInThePlainStore) {
    EXPECT_FALSE(KORVO_Network::sharedInstance()->checkConnection());
    EXPECT_FALSE(bridge().requestReview());
    EXPECT_EQ(JniHelpers::getEnv(), nullptr);

    settings().setEncryptedStringForKey("ID", "u1");
    EXPECT_EQ(store().getString("ID"), "u1");
    settings().setAppGroupStringForKey("SHARED", "1");
    // Without a host the value is not kept, and the result is empty rather than the caller's
    // default.
    EXPECT_EQ(settings().getAppGroupStringForKey("SHARED", "7"), "");

    write("there", "");
    EXPECT_TRUE(bridge().existFile("there"));
    EXPECT_FALSE(bridge().existFile(""));
    EXPECT_FALSE(bridge().existFile("Localized_en"));
}

TEST_F(VmWithoutTheHostClassesTest, GivesEveryFallback) {
    std::string error;
    // The class path names the data folder, where no classes lie, so the VM runs but every look-up
    // of a host class fails.
    ASSERT_TRUE(java::start({"-Xcheck:jni", "-Xint", "-Djava.class.path=" + path("")}, error)) << error;
    EXPECT_EQ(bridge().getConnectionStatus(), 1);
    EXPECT_EQ(bridge().getAndroidVersion(), 0);
    EXPECT_EQ(bridge().getAppVersion(), "1.0");
    EXPECT_EQ(bridge().getBundleIdentifier(), buildSettings().basePackageId);
    EXPECT_EQ(bridge().loginWithFacebook(), 1);
    EXPECT_FALSE(bridge().requestReview());
    // A failed call gives 0 or an empty text and not the caller's default. The default takes
    // effect only when a working host finds no such key.
    EXPECT_EQ(settings().getEncryptedIntegerForKey("KEY", 7), 0);
    EXPECT_EQ(settings().getEncryptedStringForKey("KEY", "default"), "");
}

TEST_F(BridgeTest, EveryCallReachesItsHostMethod) {
    tellHost("install app");
    tellHost("country IT");
    store().setString("UDEF_PENDING_ATTRIBUTION_DATA", "data");
    bridge().openURL("https://a.example");
    bridge().openStore("https://b.example");
    bridge().openFacebookUrlScheme("fb://page/1", "https://c.example");
    bridge().openReviewsPage();
    bridge().setFirebaseAutoTracking(false);
    bridge().sendPendingAttributionData();
    bridge().requestAttributionData();
    // The question about the connection belongs to requestAttributionData, which asks it before it
    // fetches the data.
    EXPECT_THAT(hostCalls(), ElementsAre("openURL(https://a.example)", "openStore(https://b.example)",
                                         "openFacebookUrlScheme(fb://page/1, https://c.example)", "openReviewsPage()",
                                         "startSetFirebaseAutoTracking(false)", "startSendPendingAttributionData()",
                                         "startGetConnectionStatus()", "getAttributionData()"));

    EXPECT_TRUE(bridge().isAppInstalled("app"));
    EXPECT_FALSE(bridge().isAppInstalled("other"));
    EXPECT_EQ(bridge().getCountry(), "IT");
    EXPECT_EQ(bridge().getBundleIdentifier(), buildSettings().packageId);
    bridge().loginWithFacebook();
    EXPECT_TRUE(bridge().isValidFacebookSession());
    bridge().logoutFromFacebook();
    EXPECT_FALSE(bridge().isValidFacebookSession());
    tellHost("offline");
    EXPECT_FALSE(KORVO_Network::sharedInstance()->checkConnection());
}

TEST_F(BridgeTest, TheStandInLetsOnlyWebAndMailLinksThrough) {
    // The scheme is compared without regard to case, so HTTPS passes. The last link is refused for
    // its blank although its scheme is allowed.
    for (const char* link : {"http://a", "HTTPS://a", "mailto:a@b", "file:///etc", "--help", "https://a b"}) {
        bridge().openURL(link);
    }
    EXPECT_THAT(hostCalls("refusedLink*"), ElementsAre(HasSubstr("file"), HasSubstr("--help"), HasSubstr("a b")));
}

TEST_F(BridgeTest, AReviewPromptRestartsTheCountdownsUnlessThePlayerHasVoted) {
    store().setBool("ISVOTED", true);
    EXPECT_FALSE(bridge().requestReview());
    // The key is still absent, so a refused prompt leaves the countdowns untouched.
    EXPECT_FALSE(store().text("ACTIONS_GAME_LEFT_TOTAL"));

    store().setBool("ISVOTED", false);
    EXPECT_TRUE(bridge().requestReview());
    EXPECT_THAT(hostCalls(), ElementsAre("startReviewManager()"));
    EXPECT_EQ(store().getInt("ACTIONS_GAME_LEFT_TOTAL"), 6);
    EXPECT_EQ(store().getInt("ACTIONS_GAME_LEFT_SESSION"), 2);
}

TEST_F(BridgeTest, AMissingMethodAnExceptionOrANullGivesTheFallbackAndTheNextCallWorks) {
    EXPECT_FALSE(JniHelpers::jniCommonVoidCall("absent", JniHelpers::MAIN_ACTIVITY));
    // The method exists but returns a whole number. Asked for a float, the signature does not
    // match, which counts as an absent method.
    EXPECT_EQ(JniHelpers::jniCommonFloatCall("startGetAndroidVersion", JniHelpers::MAIN_ACTIVITY), 0);
    // The host would now report no connection, so the 1 below can only be the fallback for the
    // failed call.
    tellHost("offline");
    tellHost("fail startGetConnectionStatus");
    tellHost("fail startReviewManager");
    tellHost("fail startGetBundleID");
    tellHost("version");
    EXPECT_EQ(bridge().getConnectionStatus(), 1);
    EXPECT_FALSE(bridge().requestReview());
    EXPECT_EQ(bridge().getBundleIdentifier(), buildSettings().basePackageId);
    EXPECT_EQ(bridge().getAppVersion(), "1.0");
    // A Java exception left pending would spoil the JNI calls after it. The right version here
    // shows that each one was cleared.
    EXPECT_EQ(bridge().getAndroidVersion(), 33);
}

TEST_F(BridgeTest, TheSignatureFollowsFromTheArguments) {
    // The value is 2 to the power of 40 and needs Java's long; its lower 32 bits are all zero. The
    // unsigned value below goes over as an int with the same bits and is read as -1.
    EXPECT_EQ(JniHelpers::jniCommonStringCall("toString", "java/lang/Long", 1L << 40), "1099511627776");
    EXPECT_EQ(JniHelpers::jniCommonStringCall("toString", "java/lang/Integer", ~0u), "-1");
    EXPECT_EQ(JniHelpers::jniCommonFloatCall("abs", "java/lang/Math", -1.5f), 1.5f);
}

TEST_F(BridgeTest, TextOutsideTheBasicPlaneSurvivesBothWays) {
    // Java has to see the duck as one character, which a mere round trip would not show.
    EXPECT_EQ(JniHelpers::jniCommonStringCall("encode", "java/net/URLEncoder", "é🦆", "UTF-8"),
              "%C3%A9%F0%9F%A6%86");
    EXPECT_EQ(JniHelpers::jniCommonStringCall("decode", "java/net/URLDecoder", "%C3%A9%F0%9F%A6%86", "UTF-8"),
              "é🦆");
    // A byte that is not valid UTF-8 becomes the replacement character on its way to Java and
    // back.
    EXPECT_EQ(settings().getEncryptedStringForKey("absent", "bad\xFF"), "bad\uFFFD");
}

TEST_F(BridgeTest, AWorkerIsAttachedForItsCallsAndDetachedWhenItEnds) {
    const auto javaThreads = [] { return JniHelpers::jniCommonIntCall("activeCount", "java/lang/Thread"); };
    const int before = javaThreads();
    std::thread([&] {
        for (int i = 0; i < 100; ++i) bridge().trackError("worker", "detail");
        // A hundred calls raise the number of threads by just one, so the worker stays attached
        // between them.
        EXPECT_EQ(javaThreads(), before + 1);
    }).join();
    // The join comes first, so the worker has ended and must have been detached.
    EXPECT_EQ(javaThreads(), before);
    EXPECT_THAT(hostEvents(), testing::AllOf(testing::SizeIs(100), testing::Each("Error, worker, detail")));
}

TEST_F(BridgeTest, TheHostKeepsProtectedAndSharedValuesInTheDataFolder) {
    settings().setEncryptedStringForKey("TEXT", "u1");
    settings().setEncryptedIntegerForKey("NUMBER", -4);
    settings().setEncryptedBoolForKey("FLAG", true);
    EXPECT_EQ(settings().getEncryptedStringForKey("TEXT"), "u1");
    EXPECT_EQ(settings().getEncryptedIntegerForKey("NUMBER"), -4);
    EXPECT_TRUE(settings().getEncryptedBoolForKey("FLAG"));
    // Protected values go to the host's own file and leave no copy in the plain store.
    EXPECT_FALSE(store().text("TEXT"));
    EXPECT_THAT(content("host/protected.properties"), HasSubstr("TEXT=u1"));
    settings().removeEncryptedKey("NUMBER");
    EXPECT_EQ(settings().getEncryptedIntegerForKey("NUMBER", 7), 7);

    EXPECT_EQ(settings().getAppGroupStringForKey("SHARED", "7"), "7");
    settings().setAppGroupStringForKey("SHARED", "1");
    EXPECT_EQ(settings().getAppGroupStringForKey("SHARED", "7"), "1");
    // A shared value, unlike a protected one, does appear in the plain store.
    EXPECT_EQ(store().getString("SHARED"), "1");
}
