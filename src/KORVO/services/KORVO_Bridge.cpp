/*
 * Keeps the shared bridge to the host and the logic that does not depend on the platform: file
 * checks, the weekly count of installed apps and the start of the analytics services. initTracking
 * reads the stored switches, starts Firebase, and then either starts Amplitude at once or first
 * asks the script server for a user id. onAmplitudeUserIdSet completes that second path when the
 * reply comes. The platform work itself goes through virtual methods that a subclass overrides.
 */
#include "KORVO/services/KORVO_Bridge.h"

#include <pugixml.hpp>
#include <ranges>
#include <set>

#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/Downloaded.h"
#include "KORVO/services/KORVO_Analytics.h"
#include "KORVO/services/KORVO_BridgeANDROID.h"
#include "KORVO/services/KORVO_Network.h"
#include "KORVO/services/KORVO_Plus_Store_Config.h"
#include "KORVO/services/KORVO_UserDefault.h"
#include "KORVO/services/StoredNumbers.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Java.h"

using namespace engine;

namespace {

constexpr int AMPLITUDE_MIN_API_LEVEL = 23;
/// The script's one error that is no refusal.
constexpr int USER_ID_TRY_LATER = 999;
constexpr int MINUTES_A_WEEK = 10080;

RefPtr<KORVO_Bridge> usualBridge() {
    return RefPtr<KORVO_Bridge>::adopt(java::isRunning() ? new KORVO_BridgeANDROID : new KORVO_Bridge);
}

RefPtr<KORVO_Bridge>& instance() {
    static auto& bridge = *new RefPtr<KORVO_Bridge>(usualBridge());
    if (!bridge) bridge = usualBridge();
    return bridge;
}

std::string protectedText(const char* key) {
    return KORVO_UserDefault::sharedUserDefault()->getEncryptedStringForKey(key);
}

bool isTrackedCampaignUser() {
    const std::string campaign = protectedText(analytics::CAMPAIGN_ID);
    return !campaign.empty() && campaign != "-1" && store().getBool(analytics::ONLY_CAMPAIGN);
}

/// The maker's apps share the time of the next report, so that only one of them sends it.
bool isAppsReportDue(int now) {
    const std::string shared =
        KORVO_UserDefault::sharedUserDefault()->getAppGroupStringForKey(stored::NEXT_APPS_REPORT.key, "");
    const int next = stored::NEXT_APPS_REPORT.usable(leadingInteger(shared));
    // The shared time replaces this game's own, so a report sent by another app postpones this one
    // too.
    store().setInt(stored::NEXT_APPS_REPORT, next);
    store().flush();
    // With no time set, the report waits until the game has been installed for more than a week:
    // installed at minute 1000, it is due from minute 11081, as 1000 < 11081 - 10080.
    return next == 0 ? store().getInt(stored::INSTALL_DATE) < now - MINUTES_A_WEEK : next < now;
}

int countInstalledApps(KORVO_Bridge& bridge) {
    KORVO_Plus_Store_Config catalogue;
    catalogue.deserialize(KORVO_Plus_Store_Config::PACKAGED_FILE);
    std::set<std::string> asked;
    int count = 0;
    for (const StorePlusSection& section : catalogue.sections | std::views::reverse) {
        for (const StorePlusApp& app : section.apps) {
            // An app may stand in several sections; the set has it counted once and the host asked
            // once.
            if (asked.insert(app.getLink()).second && bridge.isAppInstalled(app.getLink())) ++count;
        }
    }
    return count;
}

}  // namespace

KORVO_Bridge* KORVO_Bridge::sharedBridge() {
    return instance();
}

// Pointers from earlier sharedBridge calls hold no reference, so they must not be used once this
// has replaced the bridge.
void KORVO_Bridge::setSharedBridge(RefPtr<KORVO_Bridge> bridge) {
    instance() = std::move(bridge);
}

bool KORVO_Bridge::getStatusFacebookUnlock() const {
    return store().getBool("FACEBOOK_OK");
}

void KORVO_Bridge::setFacebookFriends(std::unique_ptr<Friends> friends) {
    // Null becomes an empty map, because setResponseRequestFbFriends writes through
    // getFacebookFriends without a check.
    facebookFriends_ = friends ? std::move(friends) : std::make_unique<Friends>();
}

std::string KORVO_Bridge::getBundleIdentifier() {
    return buildSettings().basePackageId;
}

bool KORVO_Bridge::existFile(const std::string& name) const {
    return files::exists(files::writableDirectory() + name);
}

bool KORVO_Bridge::existCacheFile(const std::string& name) const {
    return downloaded::isIntact(name);
}

bool KORVO_Bridge::existBundleFile(const std::string& name) const {
    return !files::read(name).value_or("").empty();
}

void KORVO_Bridge::trackInstalledApps() {
    const int now = clock::minutes();
    if (!isAppsReportDue(now)) return;
    trackEvent("Stat", "Installed Apps", std::to_string(countInstalledApps(*this)), 0);

    // The time moves on even when trackEvent sent nothing for lack of consent.
    const int next = now + MINUTES_A_WEEK;
    KORVO_UserDefault::sharedUserDefault()->setAppGroupStringForKey(stored::NEXT_APPS_REPORT.key, std::to_string(next));
    store().setInt(stored::NEXT_APPS_REPORT, next);
    store().flush();
}

void KORVO_Bridge::initTracking() {
    if (analytics::isFirebaseWanted()) initTrackingFirebase();
    // The default bridge answers -1, so without a host the Amplitude part ends here.
    if (getAndroidVersion() < AMPLITUDE_MIN_API_LEVEL) return;
    // A tracked campaign user gets Amplitude even with its switch off.
    if (!isTrackedCampaignUser() && !analytics::isAmplitudeWanted()) return;

    if (!store().getBool(analytics::CUSTOM_ID_ENABLED)) {
        initTrackingAmplitude();
        sendPendingAttributionData();
    } else if (!protectedText(analytics::USER_ID).empty()) {
        initTrackingAmplitude();
    } else if (!amplitudeIdRequestPending_ && KORVO_Network::sharedInstance()->checkConnection()) {
        // Amplitude does not start in this call; onAmplitudeUserIdSet starts it once the id is
        // stored.
        requestAmplitudeUserId();
    }
}

void KORVO_Bridge::requestAmplitudeUserId() {
    std::vector<std::pair<std::string, std::string>> fields = {
        {"country", getCountry()}, {"appId", "Splotchly"}, {"projFamily", "PellwickApp"}};
    const std::string previousId = protectedText(analytics::PREVIOUS_USER_ID);
    if (!previousId.empty()) fields.emplace_back("previousId", previousId);

    // Set before sending, so that another initTracking during the wait does not ask twice.
    amplitudeIdRequestPending_ = true;
    const std::string server = store().getString(analytics::SCRIPT_SERVER, buildSettings().scriptServer);
    // The lambda's RefPtr keeps this bridge alive until the reply, even if setSharedBridge
    // replaces it meanwhile.
    http().send(
        {.method = HttpMethod::Post, .url = server + "get_amplitude_id.php", .body = formBody(fields)},
        [self = RefPtr(this)](const HttpResponse& response) { self->onAmplitudeUserIdSet(&http(), &response); });
}

void KORVO_Bridge::onAmplitudeUserIdSet(HttpClient*, const HttpResponse* response) {
    // Cleared before any return, so that after a failed or unreadable reply the next initTracking
    // can ask again.
    amplitudeIdRequestPending_ = false;
    pugi::xml_document reply;
    if (!response || !response->succeeded() || !reply.load_buffer(response->body.data(), response->body.size())) return;

    const pugi::xml_node subscription = reply.child("subscription");
    const int error = subscription.child("error").text().as_int();
    if (error == 0) {
        KORVO_UserDefault::sharedUserDefault()->setEncryptedStringForKey(analytics::USER_ID,
                                                                         subscription.child_value("user_id"));
        initTrackingAmplitude();
        sendPendingAttributionData();
    } else if (error != USER_ID_TRY_LATER) {
        // A refusal switches Amplitude off in the store, so later calls stop at the switch unless
        // the player is a tracked campaign user. Error 999 changes nothing, and the next
        // initTracking may ask again.
        store().setBool(analytics::AMPLITUDE_ENABLED, false);
        store().flush();
    }
}

void KORVO_Bridge::postNotificationDispatchAsync(const std::string& name, Ref* object) {
    notifications().post(name, object);
}
