/*
 * Sends requests through the engine's HTTP client to content servers run by the test, and checks
 * both what the server saw and what came back. The helper answerTo sends one request, waits until
 * the network has settled and returns the answer, so most tests read as plain calls. The test of
 * order and stalling sends directly and runs the main thread's tasks itself, because one of its
 * requests stays open.
 */
#include "engine/platform/Http.h"

#include "engine/core/MainThread.h"
#include "support/Services.h"

using namespace engine;
using enum ContentServer::Answer::Manner;
using testing::ElementsAre;

namespace {

class HttpTest : public DataFolderTest {
protected:
    // The callback writes to a local by reference, so the network has to settle before this
    // returns. An answer that still reads "never answered" means the callback did not run.
    static HttpResponse answerTo(HttpRequest request) {
        HttpResponse answer{.error = "never answered"};
        http().send(std::move(request), [&](const HttpResponse& response) {
            EXPECT_TRUE(isMainThread());
            answer = response;
        });
        EXPECT_TRUE(settleNetwork());
        return answer;
    }

    ContentServer server;
};

}  // namespace

TEST_F(HttpTest, SendsTheRequestAndBringsBackItsTagStatusAndBody) {
    // The name ends in .invalid, which does not resolve, so a request that followed the proxy
    // would not reach the server. With no_proxy unset, no exemption can hide that.
    setenv("http_proxy", "http://proxy.invalid", 1);
    unsetenv("no_proxy");
    // The length 3 is given because a plain literal would end at its zero byte.
    server.answer("/thing", {std::string("a\0b", 3), 404});
    const HttpResponse response =
        answerTo({HttpMethod::Put, server.url() + "thing?x=1", {"X-Duck:yes"}, "hello", "tag"});
    EXPECT_EQ(response.tag, "tag");
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, std::string("a\0b", 3));
    EXPECT_FALSE(response.succeeded());

    const ContentServer::Request seen = server.takeRequests().at(0);
    EXPECT_EQ(seen.method + " " + seen.target + " " + seen.body + " " + seen.headers.at("X-Duck"),
              "PUT /thing?x=1 hello yes");
}

TEST_F(HttpTest, AnythingButAWholeAnswerFromTheWebFails) {
    write("secret", "secret");
    server.answer("/fine", {"fine"});
    server.answer("/cut", {"half", 200, CutOff});
    server.answer("/endless", {std::string(9999, 'x'), 200, Endless});
    server.answer("/stalled", {"half", 200, Stalled});
    const std::string withoutScheme = server.url().substr(7) + "fine";
    for (const std::string& url : {server.url() + "cut", server.url() + "endless", "file://" + path("secret"),
                                   withoutScheme, std::string(), server.url() + "stalled"}) {
        // The stalled address comes last, so the short limit does not touch the others.
        if (url.ends_with("stalled")) http().setTimeLimit(std::chrono::milliseconds(200));
        const HttpResponse response = answerTo({.url = url});
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_THAT(response.error, testing::Not(testing::AnyOf("", "never answered"))) << url;
    }
}

TEST_F(HttpTest, RefusesACertificateThatIsUntrustedOrForAnotherName) {
    NewsletterService secure;
    secure.server().answer("*", {"fine"});
    const std::string port = std::to_string(secure.server().port());
    // This success shows that the two refusals below come from the name and from the trust, not
    // from a server that is down.
    EXPECT_EQ(answerTo({.url = "https://dc7.localhost:" + port}).body, "fine");
    EXPECT_FALSE(answerTo({.url = "https://other.localhost:" + port}).succeeded());
    http().setTrustedCertificates("");
    EXPECT_FALSE(answerTo({.url = "https://dc7.localhost:" + port}).succeeded());
}

TEST_F(HttpTest, RequestsToOneServerKeepTheirOrderAndAStalledServerHoldsUpNoOther) {
    ContentServer stalled;
    stalled.answer("*", {"", 200, Stalled});
    http().send({.url = stalled.url()}, [](const HttpResponse&) { ADD_FAILURE(); });
    int answers = 0;
    // Counting to three ends the wait while the stalled request is still open.
    for (const char* name : {"1", "2", "3"}) http().send({.url = server.url() + name}, [&](auto&) { ++answers; });
    while (answers < 3) runMainThreadTasks();
    EXPECT_THAT(requestsTo(server), ElementsAre("GET /1", "GET /2", "GET /3"));
}

TEST(FormBody, EscapesWhatWouldChangeTheRequestAndLeavesOrdinaryValues) {
    // The letter é is two bytes in UTF-8, C3 and A9, and both are escaped. A blank becomes %20,
    // while the plus sign itself becomes %2B.
    EXPECT_EQ(formBody({{"a", "x.y_z-1@home"}, {"b", "&=/?#+% é"}}), "a=x.y_z-1@home&b=%26%3D%2F%3F%23%2B%25%20%C3%A9");
}
