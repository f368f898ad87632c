/*
 * Carries a newsletter sign-up through a chain of HTTP requests, each step chosen by the answer to
 * the one before. `subscribe` looks the address up; `onLookedUp` reads the status and either
 * announces an outcome or starts the writes, whose answers `onWritten` announces. Requests go
 * through `send`, which fills in the URL, and answers come back through `onHttpRequestCompleted`,
 * which routes them by tag. The address, its known tags and the new-or-listed flag live in fields
 * between request and answer, so they describe one sign-up at a time.
 */
#include "KORVO/remote/KORVO_MailChimpProvider.h"

#include <algorithm>
#include <ctime>
#include <iostream>

#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Crypto.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/services/KORVO_NotifyResponse.h"
#include "engine/core/Clock.h"
#include "engine/platform/Json.h"

using namespace engine;
using enum enNotifyResponse;

// The path's placeholders start at "{1}", because "{0}" is the data centre in the host name that
// `send` puts in front.
struct KORVO_MailChimpProvider::Endpoint {
    HttpMethod method;
    const char* path;
    const char* tag;
};

namespace {

// These travel with a request and come back in its response, where they pick the handler. New
// members and tag updates share `POST_TAG`, since both answers are judged alike.
constexpr char LOOK_UP_TAG[] = "1001";
constexpr char POST_TAG[] = "1003";
constexpr char PUT_TAG[] = "1004";

constexpr int HTTP_OK = 200;
constexpr int HTTP_NO_CONTENT = 204;
constexpr int HTTP_NOT_FOUND = 404;

void announce(enNotifyResponse outcome) {
    KORVO_NotifyResponse::post(NOTIFY_ResponseMessage, outcome);
}

// The object form, which can also switch a tag off. A new member's tags are sent as bare names
// instead.
Json::Value tagEntry(const std::string& name, const char* status) {
    Json::Value tag;
    tag["name"] = name;
    tag["status"] = status;
    return tag;
}

}  // namespace

KORVO_MailChimpProvider::KORVO_MailChimpProvider()
    : apiKey_(KORVO_Crypto::encryptDecrypt(buildSettings().scrambledNewsletterKey)),
      listId_(buildSettings().newsletterListId),
      language_(currentLanguage()) {}

void KORVO_MailChimpProvider::subscribe(const std::string& email) {
    email_ = email;
    // The provider is shared, so tags left from an earlier address would otherwise be sent as
    // inactive for this one.
    memberTags_.clear();
    isNewSubscription_ = true;
    send({HttpMethod::Get, "/3.0/lists/{1}/members/{2}?fields=status,tags", LOOK_UP_TAG}, {listId_, email}, "");
}

void KORVO_MailChimpProvider::updateData(const std::string& email) {
    send({HttpMethod::Post, "/3.0/lists/{1}/members/{2}/tags", POST_TAG}, {listId_, email},
         jsonifyParameters(NewsletterRequest::Tags));
}

bool KORVO_MailChimpProvider::subscribeNewMember(const std::string& email) {
    // Must come before the body is built, which reads the address, status and time set here.
    beginConfirmation(email);
    return send({HttpMethod::Post, "/3.0/lists/{1}/members", POST_TAG}, {listId_},
                jsonifyParameters(NewsletterRequest::NewMember));
}

bool KORVO_MailChimpProvider::updateMemberStatus(const std::string& email) {
    beginConfirmation(email);
    return send({HttpMethod::Put, "/3.0/lists/{1}/members/{2}", PUT_TAG}, {listId_, email},
                jsonifyParameters(NewsletterRequest::Status));
}

std::optional<std::string> KORVO_MailChimpProvider::buildUrl(std::string urlTemplate, const std::string& key,
                                                             std::vector<std::string>& params) {
    const std::string dataCentre = key.substr(key.rfind('-') + 1);
    // Reached with an empty key or one that ends in "-". The empty URL is still a value, so `send`
    // passes it on and returns true.
    if (dataCentre.empty()) return "";
    params.insert(params.begin(), dataCentre);
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        const size_t at = urlTemplate.find(placeholder);
        if (at == urlTemplate.npos) {
            announce(NewsletterFailed);
            return std::nullopt;
        }
        urlTemplate.replace(at, placeholder.size(), percentEncode(params[i]));
    }
    return urlTemplate;
}

void KORVO_MailChimpProvider::sendRequest(const std::string& url, HttpMethod method, const std::string& body,
                                          const std::string& tag) {
    // The callback holds a reference of its own, so the provider outlives a `resetInstance` that
    // comes before the answer.
    http().send(
        {method, url, {"Content-Type:application/json", "Authorization:apikey " + apiKey_}, body, tag},
        [self = RefPtr(this)](const HttpResponse& response) { self->onHttpRequestCompleted(&http(), &response); });
}

std::string KORVO_MailChimpProvider::jsonifyParameters(NewsletterRequest request) const {
    Json::Value body;
    body["email_address"] = email_;
    // With "android" and "Old" known for the address, "Splotchly" and "android" go out as active
    // and "Old" as inactive. The check against `appTags_` keeps a tag from being listed twice with
    // opposite statuses.
    if (request == NewsletterRequest::Tags) {
        for (const std::string& tag : appTags_) body["tags"].append(tagEntry(tag, "active"));
        for (const std::string& tag : memberTags_) {
            if (std::ranges::count(appTags_, tag) == 0) body["tags"].append(tagEntry(tag, "inactive"));
        }
        return json::write(body);
    }
    if (request == NewsletterRequest::NewMember) {
        for (const std::string& tag : appTags_) body["tags"].append(tag);
    }
    // Shared by the new member and status requests; `beginConfirmation` has set the status and
    // time.
    body["status"] = status_;
    body["language"] = language_;
    body["timestamp_signup"] = timestampSignup_;
    return json::write(body);
}

std::string KORVO_MailChimpProvider::getCurrentTimeISO8601() {
    const auto now = static_cast<std::time_t>(clock::seconds());
    std::tm parts{};
    // "YYYY-MM-DDThh:mm:ssZ" takes 20 characters and the terminator one more. The count that
    // `strftime` returns becomes the string's length, and the "Z" holds because `gmtime_r` gives
    // UTC.
    char text[21];
    return {text, std::strftime(text, sizeof text, "%FT%TZ", gmtime_r(&now, &parts))};
}

void KORVO_MailChimpProvider::onHttpRequestCompleted(HttpClient*, const HttpResponse* response) {
    if (!response) return;
    if (response->tag == LOOK_UP_TAG) onLookedUp(*response);
    if (response->tag == POST_TAG || response->tag == PUT_TAG) onWritten(*response);
}

// False means that `buildUrl` found no place for a parameter and has already announced the
// failure, so callers announce nothing more.
bool KORVO_MailChimpProvider::send(const Endpoint& endpoint, std::vector<std::string> params, const std::string& body) {
    const std::string service = buildSettings().newsletterScheme + "://{0}." + buildSettings().newsletterHost;
    const auto url = buildUrl(service + endpoint.path, apiKey_, params);
    if (url) sendRequest(*url, endpoint.method, body, endpoint.tag);
    return url.has_value();
}

/// A pending member is one that the service asks by mail to confirm.
void KORVO_MailChimpProvider::beginConfirmation(const std::string& email) {
    email_ = email;
    status_ = "pending";
    timestampSignup_ = getCurrentTimeISO8601();
}

void KORVO_MailChimpProvider::onLookedUp(const HttpResponse& response) {
    // The service does not know the address. The new member's body already carries the app's tags,
    // so no tag update follows.
    if (response.status == HTTP_NOT_FOUND) {
        subscribeNewMember(email_);
        return;
    }
    if (response.status != HTTP_OK) return announce(NewsletterFailed);

    std::string errors;
    const std::optional<Json::Value> member = json::parse(response.body, errors);
    if (!member) {
        std::cout << "Failed to parse" << errors << std::endl;
        return announce(NewsletterFailed);
    }

    const std::string status = json::text(*member, "status");
    if (status == "archived" || status == "unsubscribed") {
        // Collected before `updateData`, which switches off those that are not the app's.
        for (const Json::Value& tag : json::array(*member, "tags")) memberTags_.push_back(json::text(tag, "name"));
        // Two writes, and so two announcements. The tag update is sent without waiting for the
        // first answer, but not when the first request could not be built.
        if (status == "archived" ? subscribeNewMember(email_) : updateMemberStatus(email_)) updateData(email_);
    } else if (status == "subscribed") {
        // Makes `onWritten` report the address as already listed. `memberTags_` stays empty here,
        // so the update only adds the app's tags and switches none off.
        isNewSubscription_ = false;
        updateData(email_);
    } else {
        // No write follows, so the outcome is announced here.
        announce(status == "pending" ? NewsletterAlreadyListed : NewsletterFailed);
    }
}

void KORVO_MailChimpProvider::onWritten(const HttpResponse& response) const {
    // 204 is success without a body, so it counts as much as 200.
    if (response.status != HTTP_OK && response.status != HTTP_NO_CONTENT) return announce(NewsletterFailed);
    announce(isNewSubscription_ ? NewsletterSignedUp : NewsletterAlreadyListed);
}
