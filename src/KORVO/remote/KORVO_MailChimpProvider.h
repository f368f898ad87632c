#pragma once

#include <optional>
#include <vector>

#include "KORVO/remote/KORVO_NewsletterProvider.h"
#include "engine/platform/Http.h"

/// The newsletter service's REST API: looks the address up, then adds, re-activates or only tags it.
class KORVO_MailChimpProvider : public KORVO_NewsletterProvider {
public:
    enum class NewsletterRequest { NewMember, Tags, Status };

    KORVO_MailChimpProvider();

    void subscribe(const std::string& email) override;
    void updateData(const std::string& email) override;
    /// These two return whether the request went out.
    bool subscribeNewMember(const std::string& email);
    bool updateMemberStatus(const std::string& email);

    /// Puts the key's data centre in front of `params`, and each of them, escaped, in the place of "{0}", "{1}" and so
    /// on. A key without a data centre gives an empty URL. A missing placeholder posts the failure and gives nothing.
    static std::optional<std::string> buildUrl(std::string urlTemplate, const std::string& key,
                                               std::vector<std::string>& params);
    void sendRequest(const std::string& url, engine::HttpMethod method, const std::string& body,
                     const std::string& tag);
    std::string jsonifyParameters(NewsletterRequest request) const;
    static std::string getCurrentTimeISO8601();

    void onHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse* response);

private:
    struct Endpoint;

    bool send(const Endpoint& endpoint, std::vector<std::string> params, const std::string& body);
    void beginConfirmation(const std::string& email);
    void onLookedUp(const engine::HttpResponse& response);
    void onWritten(const engine::HttpResponse& response) const;

    std::string apiKey_;
    std::string listId_;
    std::string email_;
    std::string status_;
    std::string language_;
    std::string timestampSignup_;
    std::vector<std::string> appTags_ = {"Splotchly", "android"};
    /// The tags that the service knows for the address.
    std::vector<std::string> memberTags_;
    bool isNewSubscription_ = true;
};
