/*
 * Applies a downloaded configuration: some numbers go into the struct's fields, the rest into the
 * persistent store. `apply` runs table-driven loops for plain values and helpers for those that
 * depend on what is already stored, such as test groups, sampling shares and user id resets. The
 * switches are stored before the user id reset, which reads one of them.
 */
#include "KORVO/remote/RemoteConfig.h"

#include <algorithm>
#include <optional>
#include <pugixml.hpp>
#include <ranges>

#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Analytics.h"
#include "KORVO/services/KORVO_UserDefault.h"
#include "KORVO/services/StoredNumbers.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// Pairs an element with the field it fills, so a new number needs only a field and a row here.
constexpr std::pair<const char*, int RemoteConfig::*> NUMBERS[] = {
    {"configCode", &RemoteConfig::code},           {"configSequenceCount", &RemoteConfig::sequenceCount},
    {"configValue", &RemoteConfig::value},         {"configTypeA", &RemoteConfig::typeA},
    {"configTypeB", &RemoteConfig::typeB},         {"configEnableA", &RemoteConfig::enableA},
    {"configEnableB", &RemoteConfig::enableB},     {"configTimeUnit", &RemoteConfig::timeUnit},
    {"configVersion", &RemoteConfig::version},     {"configOffline", &RemoteConfig::offline},
    {"configDebugMode", &RemoteConfig::debugMode},
};

struct StoredElement {
    const char* element;
    const char* key;
};

constexpr StoredElement SWITCHES[] = {
    {"enableCustomAmplitudeId", analytics::CUSTOM_ID_ENABLED},
    {"trackOnlyCampaignUsers", analytics::ONLY_CAMPAIGN},
    {"configSKANEnabled", "SKAN_ENABLED"},
    {"configPellwickPlusUI", "PELLWICK_PLUS_UI_ENABLED"},
    {"configPellwickPlusDetailStore", "PELLWICK_PLUS_DETAIL_STORE_ENABLED"},
};

constexpr StoredElement TEXTS[] = {{"linkFeed", "LINK_FEED"}, {"domainScript", analytics::SCRIPT_SERVER}};

bool hasText(pugi::xml_node element) {
    return *element.child_value() != '\0';
}

// Keeps "not given" apart from 0: an absent or empty element gives nothing, while "0" gives 0.
std::optional<int> numberIn(pugi::xml_node element) {
    return hasText(element) ? std::optional(element.text().as_int()) : std::nullopt;
}

/// An installed copy stays in the test group that it was first given. Returns that group.
int joinTestGroup(pugi::xml_node element, const StoredNumber& group) {
    // A negative group means none yet. An absent element stores -1, so a later configuration can
    // still assign one, but from 0 upwards the group is fixed.
    if (store().getInt(group) < 0) store().setInt(group, numberIn(element).value_or(-1));
    return store().getInt(group);
}

/// Whether a list of ids split at ";" holds any: empty pieces are no ids.
bool namesAny(std::string_view ids) {
    // ";;" holds none, while ";7" holds one.
    return std::ranges::any_of(ids | std::views::split(';'), [](auto piece) { return !std::ranges::empty(piece); });
}

void applyTests(pugi::xml_node root) {
    const int homeGroup = joinTestGroup(root.child("configTestHome"), stored::HOME_TEST_GROUP);
    // Only a homepage setting that is not yet positive is raised to 1, so a higher one survives.
    if (homeGroup >= 1 && store().getInt(stored::MULTI_HOMEPAGE) <= 0 &&
        namesAny(root.child("configHomeID").child_value())) {
        store().setInt(stored::MULTI_HOMEPAGE, 1);
    }
    joinTestGroup(root.child("configTestSequence"), stored::SEQUENCE_TEST_GROUP);
}

/// Only a share of the installed copies report to a service. The lot is drawn again when the share changes.
void applySampling(pugi::xml_node element, const StoredNumber& share, const char* enabledKey) {
    const std::optional<int> number = numberIn(element);
    if (!number) return;
    const int percent = std::clamp(*number, 0, 100);
    const int lot = random::integer(1, 99);
    // An unchanged share keeps the earlier lot; otherwise a copy could switch between reporting
    // and not at each configuration.
    if (percent == store().getInt(share)) return;
    store().setInt(share, percent);
    // With lots from 1 to 99, a share of 0 enables no copy and 100 enables every copy.
    store().setBool(enabledKey, lot < percent);
}

/// Each higher number makes the game ask once for a new user id.
void applyUserIdReset(std::optional<int> number) {
    // While custom ids are off the number is not recorded, so the same number can still take
    // effect once they are on.
    if (!number || !store().getBool(analytics::CUSTOM_ID_ENABLED)) return;
    KORVO_UserDefault* settings = KORVO_UserDefault::sharedUserDefault();
    if (*number <= settings->getEncryptedNumber(stored::USER_ID_RESETS)) return;

    settings->setEncryptedIntegerForKey(stored::USER_ID_RESETS.key, *number);
    const std::string id = settings->getEncryptedStringForKey(analytics::USER_ID);
    // An empty id is not copied, so a second reset before a new id exists keeps the last real one.
    if (!id.empty()) settings->setEncryptedStringForKey(analytics::PREVIOUS_USER_ID, id);
    settings->setEncryptedStringForKey(analytics::USER_ID, "");
}

}  // namespace

void RemoteConfig::apply(pugi::xml_node root) {
    for (const auto& [element, field] : NUMBERS) this->*field = numberIn(root.child(element)).value_or(this->*field);
    applyTests(root);
    for (const auto& [element, key] : SWITCHES) {
        if (const auto number = numberIn(root.child(element))) store().setBool(key, *number > 0);
    }
    applySampling(root.child("configTrackVolumeAmplitude"), stored::AMPLITUDE_SHARE, analytics::AMPLITUDE_ENABLED);
    applySampling(root.child("configTrackVolumeFirebase"), stored::FIREBASE_SHARE, analytics::FIREBASE_ENABLED);
    applyUserIdReset(numberIn(root.child("configResetAmplitudeID")));
    // The configuration can only turn the stored debug mode off here; a positive number leaves it
    // as it is.
    if (debugMode <= 0) store().setBool("DEBUG_MODE", false);
    // An absent or empty number compares unequal to any code, so the banner is then disabled.
    store().setBool("BANNER_DISABLED", numberIn(root.child("configRange")) != buildSettings().bannerCode);
    for (const auto& [element, key] : TEXTS) {
        if (hasText(root.child(element))) store().setString(key, root.child_value(element));
    }
    // The time is noted even when no value changed, and before the flush, so that it is written
    // along with the rest.
    store().setInt(stored::REMOTE_CONFIG_TIME, clock::minutes());
    store().flush();
}
