/*
 * Sends the host's answers to the bridge as lines of text and checks what comes of them:
 * notifications, stored values, friends and selector calls. `heardAfter` gives one order through
 * `tellHost` and joins what the `ResponseLog` then holds, so an empty string means that no
 * observer was told. The base fixture has started the host before the bridge is first fetched
 * here.
 */
#include "KORVO/services/KORVO_Bridge.h"
#include "engine/core/MainThread.h"
#include "engine/platform/KeyValueStore.h"
#include "support/Services.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

class HostAnswerTest : public HostTest {
protected:
    /// What the observers hear when the host carries out an order.
    std::string heardAfter(const std::string& order) {
        tellHost(order);
        // Taking the lines empties the log, so each order is judged alone. They are joined without
        // a break, so an unexpected second notification spoils the comparison.
        std::string heard;
        for (const std::string& line : log.take()) heard += line;
        return heard;
    }

    KORVO_Bridge& bridge = *KORVO_Bridge::sharedBridge();
    ResponseLog log{NOTIFY_ResponseMessage, NOTIFY_Facebook, NOTIFY_DeepLink_Open, NOTIFY_OnDemandResources};
};

}  // namespace

TEST_F(HostAnswerTest, EachAnswerBecomesItsNotification) {
    // The first number decides how the second is read: 300 becomes a notification after 3 but
    // nothing after 4. The cases with an empty text are answers that must reach no observer.
    const std::pair<const char*, const char*> cases[] = {
        {"answer 3 1", "NOTIFY_ResponseMessage 2002"},
        {"answer 3 2", "NOTIFY_ResponseMessage 2001"},
        {"answer 4 0", "NOTIFY_ResponseMessage 2000"},
        {"answer 4 1", "NOTIFY_ResponseMessage 2002"},
        {"answer 3 300", "NOTIFY_Facebook 3000"},
        {"answer 3 304", "NOTIFY_Facebook 3004"},
        {"answer 6 603", "NOTIFY_ResponseMessage 4003"},
        {"answer 8 702", "NOTIFY_DeepLink_Open 0 openPlus"},
        {"ondemand 7 0 pack 🦆", "NOTIFY_OnDemandResources 5000 pack 🦆"},
        {"ondemand 7 1 low_space", "NOTIFY_OnDemandResources 5002"},
        {"ondemand 7 1 timeout", "NOTIFY_OnDemandResources 5001"},
        {"answer 4 300", ""},
        {"answer 3 305", ""},
        {"answer 5 500", ""},
        {"ondemand 7 2 text", ""},
        {"ondemand 3 0 text", ""},
        {"friends 3 304 id name", ""},
    };
    for (const auto& [order, heard] : cases) EXPECT_EQ(heardAfter(order), heard) << order;
    // `answer 3 0`, which unlocks in the next test, is not among the cases, so nothing here may
    // unlock.
    EXPECT_FALSE(bridge.getStatusFacebookUnlock());
    // Only the orders that led to an on-demand notification are tracked. The two refused ones
    // leave no event.
    EXPECT_THAT(hostEvents(), ElementsAre("Ondemand, Request Ok, pack 🦆", "Ondemand, Warning, Low disk space",
                                          "Ondemand, Request Error, timeout"));
}

TEST_F(HostAnswerTest, SocialAnswersUpdateTheStoreAndTheFriends) {
    EXPECT_EQ(heardAfter("answer 3 0"), "NOTIFY_ResponseMessage 2000");
    EXPECT_TRUE(bridge.getStatusFacebookUnlock());

    bridge.loginWithFacebook();
    EXPECT_THAT(log.take(), ElementsAre("NOTIFY_Facebook 3000"));
    EXPECT_EQ(heardAfter("answer 3 302"), "NOTIFY_Facebook 3002");
    // Joined to check both values at once: the id 1001, then the name.
    EXPECT_EQ(store().getString("FILLUSER_ID") + store().getString("FILLUSER_NAME"), "1001Pat Puddle");
    EXPECT_EQ(heardAfter("answer 3 301"), "NOTIFY_Facebook 3001");
    EXPECT_EQ(store().text("FILLUSER_NAME"), "");

    bridge.setFacebookFriends(std::make_unique<KORVO_Bridge::Friends>(KORVO_Bridge::Friends{{"1", "Ada"}}));
    // Read in pairs: 1 is known already and keeps its name, 2 has an empty name because of the
    // double space, 3 is added, and the last word has no partner and is dropped.
    EXPECT_EQ(heardAfter("friends 3 305 1 Other 2  3 🦆 unpaired"), "NOTIFY_Facebook 3005");
    EXPECT_THAT(*bridge.getFacebookFriends(), ElementsAre(Pair("1", "Ada"), Pair("2", ""), Pair("3", "🦆")));
}

TEST_F(HostAnswerTest, ViewAndVideoAnswersCallTheirSelectors) {
    std::string calls;
    // `mark` is captured by value because the parameter is gone by the time a selector runs.
    const auto note = [&](char mark) { return [&calls, mark](Ref*) { calls += mark; }; };
    bridge.setSelectorVideoInterrupted(note('a'));
    bridge.setSelectorVideoTouched(note('b'));
    bridge.setSelectorImageOnMainViewClicked(note('c'));
    bridge.setSelectorOnOrientationChanged(note('d'));
    for (const char* order : {"answer 5 500", "answer 5 501", "answer 8 700", "answer 8 701"}) tellHost(order);
    // With the selector cleared, the repeated order must add no second `a`.
    bridge.setSelectorVideoInterrupted(nullptr);
    tellHost("answer 5 500");
    EXPECT_EQ(calls, "abcd");
}

TEST_F(HostAnswerTest, AnAnswerFromAnotherThreadWaitsForTheMainThread) {
    // The answer is held until the main thread runs its tasks, so nothing is heard at first.
    EXPECT_EQ(heardAfter("answer-from-thread 4 2"), "");
    runMainThreadTasks();
    EXPECT_THAT(log.take(), ElementsAre("NOTIFY_ResponseMessage 2001"));
}
