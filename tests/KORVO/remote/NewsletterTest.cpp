/*
 * Plays sign-ups against a server of the test's own and checks both the requests that reach it and
 * the codes that the game is told. Each outcome comes from subscribing an address, waiting until
 * the network has settled and joining the posted codes. A sign-up starts with a look-up of the
 * member, and its answer decides which writes follow. Here 6000 is posted for a member who is
 * already subscribed, 6002 for each write to one who is not, and 6001 for a failure.
 */
#include "KORVO/remote/KORVO_MailChimpProvider.h"
#include "KORVO/services/BuildSettings.h"
#include "engine/core/Clock.h"
#include "engine/platform/Device.h"
#include "support/Services.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string MEMBERS = "/3.0/lists/list42/members";
const std::string LOOK_UP = "GET " + MEMBERS + "/a@b.it?fields=status,tags";
const std::string SIGN_UP = R"({"email_address":"a@b.it","language":"it","status":"pending",)";
const std::string TIME = R"("timestamp_signup":"2024-05-01T10:20:30Z"})";
const std::string ADD = "POST " + MEMBERS + " " + SIGN_UP + R"("tags":["Splotchly","android"],)" + TIME;
// Left open after the second tag, so that a test can close the list with "]}" or first add a tag
// that is to become inactive.
const std::string TAG = "POST " + MEMBERS + R"(/a@b.it/tags {"email_address":"a@b.it","tags":[)" +
                        R"({"name":"Splotchly","status":"active"},{"name":"android","status":"active"})";

class NewsletterTest : public DataFolderTest {
protected:
    NewsletterTest() {
        setLanguageCode("it");
        // These seconds are 2024-05-01 10:20:30 UTC, the time that TIME expects in the request.
        // The two must change together.
        clock::setSource([] { return 1714558830.0; });
    }

    /// The codes that are posted, with blanks between them.
    std::string outcomeFor(const std::string& email) {
        KORVO_NewsletterProvider::instance()->subscribe(email);
        EXPECT_TRUE(settleNetwork());
        std::string codes;
        // The first code is cut behind the blank and later ones at it, so that the blanks become
        // the separators: "6002", then " 6002", give "6002 6002".
        for (const std::string& heard : log.take()) codes += heard.substr(heard.find(' ') + codes.empty());
        return codes;
    }

    NewsletterService service;
    ContentServer& server = service.server();
    ResponseLog log{NOTIFY_ResponseMessage};
};

}  // namespace

TEST_F(NewsletterTest, SendsWhatTheMembersStatusCallsFor) {
    EXPECT_EQ(outcomeFor("a@b.it"), "6002");
    EXPECT_THAT(requestsTo(server), ElementsAre(LOOK_UP, ADD));
    // The server has kept the member from the first round with both tags, so the look-up leaves
    // nothing to write.
    EXPECT_EQ(outcomeFor("a@b.it"), "6000");
    EXPECT_THAT(requestsTo(server), ElementsAre(LOOK_UP));

    // A subscribed member gets only the tags that are lacking, and the foreign tag "Other" is left
    // active.
    server.setMember("a@b.it", {"subscribed", {"Other"}});
    EXPECT_EQ(outcomeFor("a@b.it"), "6000");
    EXPECT_THAT(requestsTo(server), ElementsAre(LOOK_UP, TAG + "]}"));

    // A member who had left is signed up again, by PUT if unsubscribed and by POST if archived. A
    // second write then switches off the old tag, hence two codes.
    const std::string retag = TAG + R"(,{"name":"Other","status":"inactive"}]})";
    server.setMember("a@b.it", {"unsubscribed", {"android", "Other"}});
    EXPECT_EQ(outcomeFor("a@b.it"), "6002 6002");
    EXPECT_THAT(requestsTo(server), ElementsAre(LOOK_UP, "PUT " + MEMBERS + "/a@b.it " + SIGN_UP + TIME, retag));

    server.setMember("a@b.it", {"archived", {"Other"}});
    EXPECT_EQ(outcomeFor("a@b.it"), "6002 6002");
    EXPECT_THAT(requestsTo(server), ElementsAre(LOOK_UP, ADD, retag));
}

TEST_F(NewsletterTest, AnAddressCannotChangeTheRequestThatCarriesTheKey) {
    EXPECT_EQ(outcomeFor("../x?y#{2}@b.it"), "6002");
    // The slash, question mark, hash and braces must arrive escaped. Raw, they would end the path
    // early or look like one of the template's own placeholders.
    const ContentServer::Request lookUp = server.takeRequests().at(0);
    EXPECT_EQ(lookUp.target, MEMBERS + "/..%2Fx%3Fy%23%7B2%7D@b.it?fields=status,tags");
    EXPECT_EQ(lookUp.headers.at("Authorization"), std::string("apikey ") + NewsletterService::KEY);
    EXPECT_EQ(lookUp.headers.at("Content-Type"), "application/json");
}

TEST_F(NewsletterTest, EveryBadAnswerEndsInOneFailure) {
    const ContentServer::Answer answers[] = {{"{}", 500},
                                             {"<html>"},
                                             {""},
                                             {"[]"},
                                             {R"({"status":"cleaned"})"},
                                             {R"({"status":{}})"},
                                             {std::string(9999, '[')},
                                             {"", 404, ContentServer::Answer::Manner::CutOff}};
    for (const auto& answer : answers) {
        // The pattern covers every path, so a single recorded request proves that the sign-up
        // stopped at the look-up.
        server.answer("*", answer);
        EXPECT_EQ(outcomeFor("a@b.it"), "6001") << answer.body;
        EXPECT_THAT(requestsTo(server), ElementsAre(LOOK_UP));
    }
    server.behave();
    // Now the look-up works again and only the path without an address fails, which moves the
    // failure to the write.
    server.answer("*/members", {"", 400});
    EXPECT_EQ(outcomeFor("a@b.it"), "6001");
}

TEST_F(NewsletterTest, ABuildWithoutAKeyFailsWithoutConnecting) {
    buildSettings().scrambledNewsletterKey = "";
    EXPECT_EQ(outcomeFor("a@b.it"), "6001");
    EXPECT_THAT(requestsTo(server), IsEmpty());
}

TEST_F(NewsletterTest, ATemplateWithoutItsPlaceholderGivesNoUrlToSendTo) {
    std::vector<std::string> params = {"list", "address"};
    // The part behind the key's last dash, "dc" in "key-a-dc", is put at the front of the caller's
    // own vector. With "{1}" absent from the template, one parameter has no place to go, and the
    // result is no URL at all.
    EXPECT_EQ(KORVO_MailChimpProvider::buildUrl("https://{0}.host/{2}", "key-a-dc", params), std::nullopt);
    EXPECT_THAT(log.take(), ElementsAre("NOTIFY_ResponseMessage 6001"));
    EXPECT_EQ(params.front(), "dc");
}
