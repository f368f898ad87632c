#pragma once

#include "KORVO/services/KORVO_Notifications.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"

/// Where a name holds a number, the host gives that kind of answer a meaning that the game does not know.
enum class enNotifyResponse {
    None = -1,
    /// Its object is the link's name, as a `RefString`.
    DeepLink = 0,

    ShareSucceeded = 2000,
    ShareKind2 = 2001,
    ShareKind1 = 2002,

    FacebookSignedIn = 3000,
    FacebookSignedOut = 3001,
    FacebookUserStored = 3002,
    FacebookKind303 = 3003,
    FacebookKind304 = 3004,
    FacebookFriendsReceived = 3005,

    HostKind600 = 4000,
    HostKind601 = 4001,
    HostKind602 = 4002,
    HostKind603 = 4003,

    /// Its object is the host's text, as a `RefString`.
    OnDemandSucceeded = 5000,
    OnDemandFailed = 5001,
    OnDemandLowSpace = 5002,

    NewsletterAlreadyListed = 6000,
    NewsletterFailed = 6001,
    NewsletterSignedUp = 6002,
};

/// What a notification carries for an answer of the host or of the newsletter service. Read it during the notification.
class KORVO_NotifyResponse : public engine::Ref {
public:
    static KORVO_NotifyResponse* create(enNotifyResponse response, Ref* object = nullptr) {
        return engine::makeAndInit<KORVO_NotifyResponse>(response, object);
    }

    /// Posts the named notification with a new response.
    static void post(const char* name, enNotifyResponse response, Ref* object = nullptr) {
        engine::notifications().post(name, create(response, object));
    }

    bool init(enNotifyResponse response, Ref* object) {
        response_ = response;
        object_ = object;
        return true;
    }

    enNotifyResponse getResponse() const { return response_; }
    void setResponse(enNotifyResponse response) { response_ = response; }
    Ref* getObject() const { return object_; }
    void setObject(Ref* object) { object_ = object; }

private:
    enNotifyResponse response_ = enNotifyResponse::None;
    engine::WeakPtr<Ref> object_;
};
