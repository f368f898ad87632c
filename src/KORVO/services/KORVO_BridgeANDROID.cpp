/*
 * Turns the game's requests into calls on two Java classes, the main activity and the social one,
 * and turns the host's answers back into stored values, notifications and callbacks. Requests
 * leave through JniHelpers by method name. Answers come in through setResponse and its two
 * siblings as a type and a kind, and RELAYS maps many of these pairs to what listeners hear.
 * Screen and event reports are dropped here when the stored switches forbid them.
 */
#include "KORVO/services/KORVO_BridgeANDROID.h"

#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/JniHelpers.h"
#include "KORVO/services/KORVO_Analytics.h"
#include "KORVO/services/KORVO_Network.h"
#include "KORVO/services/KORVO_NotifyResponse.h"
#include "KORVO/services/PopupSchedule.h"
#include "engine/core/RefString.h"

using namespace engine;
using enum enNotifyResponse;

namespace {

constexpr const char* ACTIVITY = JniHelpers::MAIN_ACTIVITY;
constexpr const char* SOCIAL = JniHelpers::SOCIAL;

// The numbers of the host's answers: a type, and a kind within the type.
enum Type { FACEBOOK = 3, SHARE = 4, VIDEO = 5, MESSAGE = 6, ON_DEMAND = 7, VIEW = 8 };
// A kind has a meaning just together with its type: 0 and 1 occur under several types, so both
// numbers must be compared.
enum Kind {
    SUCCEEDED = 0,
    FAILED = 1,
    SIGNED_IN = 300,
    SIGNED_OUT = 301,
    USER_KNOWN = 302,
    FRIENDS_LISTED = 305,
    VIDEO_INTERRUPTED = 500,
    VIDEO_TOUCHED = 501,
    IMAGE_CLICKED = 700,
    ORIENTATION_CHANGED = 701,
    DEEP_LINK = 702,
};

struct Relay {
    int type;
    int kind;
    const char* notification;
    enNotifyResponse code;
};

// No pair of type and kind stands here twice, so an answer is posted at most once from this table.
// FRIENDS_LISTED has no row because setResponseRequestFbFriends posts it itself.
constexpr Relay RELAYS[] = {
    {FACEBOOK, SUCCEEDED, NOTIFY_ResponseMessage, ShareSucceeded},
    {FACEBOOK, 1, NOTIFY_ResponseMessage, ShareKind1},
    {FACEBOOK, 2, NOTIFY_ResponseMessage, ShareKind2},
    {FACEBOOK, SIGNED_IN, NOTIFY_Facebook, FacebookSignedIn},
    {FACEBOOK, SIGNED_OUT, NOTIFY_Facebook, FacebookSignedOut},
    {FACEBOOK, USER_KNOWN, NOTIFY_Facebook, FacebookUserStored},
    {FACEBOOK, 303, NOTIFY_Facebook, FacebookKind303},
    {FACEBOOK, 304, NOTIFY_Facebook, FacebookKind304},
    {SHARE, SUCCEEDED, NOTIFY_ResponseMessage, ShareSucceeded},
    {SHARE, 1, NOTIFY_ResponseMessage, ShareKind1},
    {SHARE, 2, NOTIFY_ResponseMessage, ShareKind2},
    {MESSAGE, 600, NOTIFY_ResponseMessage, HostKind600},
    {MESSAGE, 601, NOTIFY_ResponseMessage, HostKind601},
    {MESSAGE, 602, NOTIFY_ResponseMessage, HostKind602},
    {MESSAGE, 603, NOTIFY_ResponseMessage, HostKind603},
};

void storeFacebookAnswer(int kind) {
    switch (kind) {
        // getStatusFacebookUnlock reads this flag, and signing out leaves it set.
        case SUCCEEDED: store().setBool("FACEBOOK_OK", true); break;
        case SIGNED_OUT:
            for (const char* key : {"FILLUSER_ID", "FILLUSER_NAME", "NICKNAME"}) store().setString(key, "");
            break;
        case USER_KNOWN:
            // The answer carries just two numbers, so the id and the name are fetched with further
            // calls to the host.
            store().setString("FILLUSER_ID", JniHelpers::jniCommonStringCall("getFacebookId", SOCIAL));
            store().setString("FILLUSER_NAME", JniHelpers::jniCommonStringCall("getFacebookName", SOCIAL));
            break;
        // Other kinds change nothing, so they skip the flush.
        default: return;
    }
    store().flush();
}

}  // namespace

JNIEnv_* KORVO_BridgeANDROID::getEnv() {
    return JniHelpers::getEnv();
}

void KORVO_BridgeANDROID::openURL(const std::string& url) {
    JniHelpers::jniCommonVoidCall("openURL", ACTIVITY, url);
}

void KORVO_BridgeANDROID::openStore(const std::string& appId) {
    JniHelpers::jniCommonVoidCall("openStore", ACTIVITY, appId);
}

bool KORVO_BridgeANDROID::isAppInstalled(const std::string& appId) {
    return JniHelpers::jniCommonBoolCall("isAppInstalled", ACTIVITY, appId);
}

bool KORVO_BridgeANDROID::requestReview() {
    // A player marked as voted is turned away before the host is called. The countdowns restart
    // just when the call went through, so a failed one leaves the popups' timing as it was.
    if (store().getBool(popups::VOTED) || !JniHelpers::jniCommonVoidCall("startReviewManager", ACTIVITY)) return false;
    popups::restartCountdowns();
    store().flush();
    return true;
}

void KORVO_BridgeANDROID::openReviewsPage() {
    JniHelpers::jniCommonVoidCall("openReviewsPage", ACTIVITY);
}

void KORVO_BridgeANDROID::openFacebookUrlScheme(const std::string& appLink, const std::string& webLink) {
    JniHelpers::jniCommonVoidCall("openFacebookUrlScheme", ACTIVITY, appLink, webLink);
}

int KORVO_BridgeANDROID::loginWithFacebook() {
    JniHelpers::jniCommonVoidCall("startLoginWithFacebook", SOCIAL);
    // This 1 comes back whatever the call did. A sign-in is reported through setResponse, as type
    // 3 and kind 300.
    return 1;
}

void KORVO_BridgeANDROID::logoutFromFacebook() {
    JniHelpers::jniCommonVoidCall("logoutFacebook", SOCIAL);
}

bool KORVO_BridgeANDROID::isValidFacebookSession() {
    return JniHelpers::jniCommonBoolCall("isValidFacebookSession", SOCIAL);
}

/// A host that cannot be asked counts as online.
int KORVO_BridgeANDROID::getConnectionStatus() {
    return JniHelpers::tryCall<int>("startGetConnectionStatus", ACTIVITY).value_or(1);
}

std::string KORVO_BridgeANDROID::getCountry() {
    return JniHelpers::jniCommonStringCall("startGetCountry", ACTIVITY);
}

int KORVO_BridgeANDROID::getAndroidVersion() {
    return JniHelpers::jniCommonIntCall("startGetAndroidVersion", ACTIVITY);
}

std::string KORVO_BridgeANDROID::getAppVersion() {
    // The base method is named with its class because an unqualified call would come back to this
    // override and never end.
    return JniHelpers::tryCall<std::string>("startGetAppVersion", ACTIVITY).value_or(KORVO_Bridge::getAppVersion());
}

std::string KORVO_BridgeANDROID::getBundleIdentifier() {
    return JniHelpers::tryCall<std::string>("startGetBundleID", ACTIVITY).value_or(KORVO_Bridge::getBundleIdentifier());
}

void KORVO_BridgeANDROID::trackScreen(const std::string& name) {
    // mayReport is also true when Amplitude alone is wanted, so Firebase needs its own check.
    if (!analytics::mayReport() || !analytics::isFirebaseWanted()) return;
    JniHelpers::jniCommonVoidCall("startTrackScreenFirebase", ACTIVITY, name);
}

/// Workers call this too, so it may read the store and call the host, but touch no field.
void KORVO_BridgeANDROID::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                                     int value) {
    if (!analytics::mayReport()) return;
    const auto sendTo = [&](const char* method) {
        JniHelpers::jniCommonVoidCall(method, ACTIVITY, category, action, label, "", "", "", value);
    };
    // The host is asked whether Amplitude runs, since initTracking can start it for a campaign
    // user whose switch is off. With that switch off and Firebase on, such a player's event goes
    // to both services.
    if (getIsAmplitudeInitialized()) sendTo("startTrackEventAmplitude");
    if (analytics::isFirebaseWanted()) sendTo("startTrackEventFirebase");
}

void KORVO_BridgeANDROID::setFirebaseAutoTracking(bool enabled) {
    JniHelpers::jniCommonBoolCall("startSetFirebaseAutoTracking", ACTIVITY, enabled);
}

void KORVO_BridgeANDROID::initTrackingAmplitude() {
    JniHelpers::jniCommonVoidCall("startInitTrackingAmplitude", ACTIVITY, buildSettings().analyticsKey);
}

void KORVO_BridgeANDROID::initTrackingFirebase() {
    JniHelpers::jniCommonVoidCall("startInitTrackingFirebase", ACTIVITY);
}

bool KORVO_BridgeANDROID::getIsAmplitudeInitialized() {
    return JniHelpers::jniCommonBoolCall("getIsAmplitudeInitialized", ACTIVITY);
}

void KORVO_BridgeANDROID::requestAttributionData() {
    if (!KORVO_Network::sharedInstance()->checkConnection()) return;
    JniHelpers::jniCommonVoidCall("getAttributionData", ACTIVITY);
}

void KORVO_BridgeANDROID::sendPendingAttributionData() {
    // With nothing pending the host is not called. The text is neither passed on nor cleared here.
    if (store().getString("UDEF_PENDING_ATTRIBUTION_DATA").empty()) return;
    JniHelpers::jniCommonVoidCall("startSendPendingAttributionData", ACTIVITY);
}

std::string KORVO_BridgeANDROID::getAppGroupPref(const std::string& key, const std::string& defaultValue) {
    return JniHelpers::jniCommonStringCall("GetAppGroupPref", ACTIVITY, key, defaultValue);
}

void KORVO_BridgeANDROID::setAppGroupPref(const std::string& key, const std::string& value) {
    JniHelpers::jniCommonVoidCall("SetAppGroupPref", ACTIVITY, key, value);
}

void KORVO_BridgeANDROID::setResponse(int type, int kind) {
    const auto is = [&](int otherType, int otherKind) { return type == otherType && kind == otherKind; };
    // The store is updated before the relays, so that a listener told of FacebookUserStored finds
    // the new id and name. Type 3 with kind 302 thus means two host calls, a flush and then the
    // post.
    if (type == FACEBOOK) storeFacebookAnswer(kind);
    for (const Relay& relay : RELAYS) {
        if (is(relay.type, relay.kind)) KORVO_NotifyResponse::post(relay.notification, relay.code);
    }
    // These four go to the single callback set for each event, not to notification listeners.
    if (is(VIDEO, VIDEO_INTERRUPTED)) videoInterrupted_(nullptr);
    if (is(VIDEO, VIDEO_TOUCHED)) videoTouched_(nullptr);
    if (is(VIEW, IMAGE_CLICKED)) imageClicked_(nullptr);
    if (is(VIEW, ORIENTATION_CHANGED)) orientationChanged_(nullptr);
    if (is(VIEW, DEEP_LINK)) KORVO_NotifyResponse::post(NOTIFY_DeepLink_Open, DeepLink, RefString::create("openPlus"));
}

void KORVO_BridgeANDROID::setResponseDataOnDemand(int type, int kind, const std::string& text) {
    if (type != ON_DEMAND) return;
    // The low_space test must stay ahead of the plain FAILED branch, which would otherwise take
    // that case and post OnDemandFailed. Other kinds post nothing.
    if (kind == SUCCEEDED) {
        trackEvent("Ondemand", "Request Ok", text, 0);
        KORVO_NotifyResponse::post(NOTIFY_OnDemandResources, OnDemandSucceeded, RefString::create(text));
    } else if (kind == FAILED && text == "low_space") {
        trackEvent("Ondemand", "Warning", "Low disk space", 0);
        KORVO_NotifyResponse::post(NOTIFY_OnDemandResources, OnDemandLowSpace);
    } else if (kind == FAILED) {
        trackEvent("Ondemand", "Request Error", text, 0);
        KORVO_NotifyResponse::post(NOTIFY_OnDemandResources, OnDemandFailed);
    }
}

void KORVO_BridgeANDROID::setResponseRequestFbFriends(int type, int kind, const std::vector<std::string>& list) {
    if (type != FACEBOOK || kind != FRIENDS_LISTED) return;
    // Entries are read in pairs: with five, i takes 0 and 2, and the fifth, an id without a name,
    // is dropped. Comparing i + 1 with the size, and not i with the size less one, keeps an empty
    // list from wrapping round. A friend already in the map keeps the name it has.
    for (size_t i = 0; i + 1 < list.size(); i += 2) getFacebookFriends()->try_emplace(list[i], list[i + 1]);
    // Posted for an empty list too, so that whoever waits for the friends gets an answer.
    KORVO_NotifyResponse::post(NOTIFY_Facebook, FacebookFriendsReceived);
}
