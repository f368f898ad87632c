#pragma once

#include "engine/platform/KeyValueStore.h"

/// The stored keys that decide what is reported. The remote configuration writes them and the bridge obeys them.
namespace analytics {

/// The player's consent.
inline constexpr char USER_ENABLED[] = "UDEF_USER_ENABLE_TRACK";
inline constexpr char AMPLITUDE_ENABLED[] = "UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED";
inline constexpr char FIREBASE_ENABLED[] = "UDEF_TRACK_VOLUME_FIREBASE_ENABLED";
inline constexpr char ONLY_CAMPAIGN[] = "UDEF_TRACK_ONLY_CAMPAIGN";
/// Misspelt in every installed copy, so it stays that way.
inline constexpr char CUSTOM_ID_ENABLED[] = "UDEF_ENABLE_CUSTOM_AMPLTITUDE_ID";
inline constexpr char SCRIPT_SERVER[] = "UDEF_DOMAIN_SCRIPT";

// These are protected settings.
inline constexpr char CAMPAIGN_ID[] = "UDEF_CAMPAIGN_ID";
inline constexpr char USER_ID[] = "UDEF_USER_ID_AMPLITUDE";
inline constexpr char PREVIOUS_USER_ID[] = "UDEF_PREVIOUS_AMPLITUDE_ID";

inline bool isAmplitudeWanted() {
    return engine::store().getBool(AMPLITUDE_ENABLED, true);
}

inline bool isFirebaseWanted() {
    return engine::store().getBool(FIREBASE_ENABLED, true);
}

inline bool mayReport() {
    return engine::store().getBool(USER_ENABLED, true) && (isAmplitudeWanted() || isFirebaseWanted());
}

}  // namespace analytics
