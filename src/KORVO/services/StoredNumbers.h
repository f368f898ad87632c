#pragma once

#include "engine/platform/KeyValueStore.h"

/// Every whole number that the framework keeps in the settings, with the values of it that it can use: read through
/// the store, one outside them gives the fallback. Times are in minutes. Numbers that the server chooses (the lists'
/// check numbers, the test groups) may be as large as it likes.
namespace stored {

using engine::StoredNumber;

inline constexpr int MINUTES_A_DAY = 1440;
/// How far ahead a stored time may lie: the window. The game sets none more than four weeks ahead but a promo's pause,
/// which the server chooses, and stores none further. A time found further ahead, which would hold a popup or a report
/// back for good, reads as none; a popup's pause reads as this far ahead instead.
inline constexpr int FAR_AHEAD = 366 * MINUTES_A_DAY;

/// Set at the first launch; 0 is none yet.
inline constexpr StoredNumber INSTALL_DATE{.key = "INSTALL_DATE", .lowest = 0, .highest = FAR_AHEAD, .isTime = true};
/// When a configuration was last applied. Without one it reads as now, so that nothing is asked again on a return to
/// the foreground.
inline constexpr StoredNumber REMOTE_CONFIG_TIME{
    .key = "TIME_REMOTE_CONFIG", .lowest = 0, .highest = FAR_AHEAD, .isTime = true, .fallsBackToNow = true};
/// Shared by the maker's apps as text; 0 is none yet.
inline constexpr StoredNumber NEXT_APPS_REPORT{
    .key = "MINUTES_NEXT_SEND_TRACK_INSTALLED_APPS", .lowest = 0, .highest = FAR_AHEAD, .isTime = true};

// The popups. The countdowns go below 0 by one a page, but one more page must not wrap them round.
inline constexpr StoredNumber ACTIONS_LEFT_AFTER_RETURN{
    .key = "ACTIONS_GAME_LEFT_SESSION", .fallback = 2, .lowest = INT_MIN + 1, .highest = 2};
inline constexpr StoredNumber ACTIONS_LEFT_IN_ALL{
    .key = "ACTIONS_GAME_LEFT_TOTAL", .fallback = 6, .lowest = INT_MIN + 1, .highest = 6};
inline constexpr StoredNumber LAST_POPUP_TIME{
    .key = "TIME_LAST_POPUP", .lowest = 0, .highest = FAR_AHEAD, .isTime = true};
/// The rating is asked for only while this is 0.
inline constexpr StoredNumber NEXT_POPUP_ID{.key = "ID_NEXT_POPUP", .lowest = 0};
// The pauses before the next promo and the next request to rate the game.
inline constexpr StoredNumber NEXT_PROMO_TIME{
    .key = "MINUTES_NEXT_POPUP_PROMO", .lowest = 0, .highest = FAR_AHEAD, .toNearestEnd = true, .isTime = true};
inline constexpr StoredNumber NEXT_VOTE_TIME{
    .key = "MINUTES_NEXT_POPUP_VOTE", .lowest = 0, .highest = FAR_AHEAD, .toNearestEnd = true, .isTime = true};

// The remote content.
inline constexpr StoredNumber ADS_CHECK{.key = "DATACHECK_FILE_ADV", .lowest = 0};
inline constexpr StoredNumber BANNERS_CHECK{.key = "DATACHECK_FILE_BANNER", .lowest = 0};
inline constexpr StoredNumber STORE_CHECK{.key = "DATACHECK_FILE_STORE", .lowest = 0};
inline constexpr StoredNumber STORE_PLUS_CHECK{.key = "DATACHECK_FILE_STORE_PLUS", .lowest = 0};
/// The house ad to show next, counted round the list.
inline constexpr StoredNumber NEXT_AD{.key = "POS_NEXT_ADV", .lowest = 0};
/// The server's test groups for this copy; -1 is none yet, and any other number is a group.
inline constexpr StoredNumber HOME_TEST_GROUP{.key = "MULTI_HOMEPAGE_TEST_ENABLED", .fallback = -1};
inline constexpr StoredNumber SEQUENCE_TEST_GROUP{.key = "SEQUENCE_SCENES_TEST_ENABLED", .fallback = -1};
inline constexpr StoredNumber MULTI_HOMEPAGE{.key = "MULTI_HOMEPAGE"};
/// The share of copies, in percent, that report to each service; -1 until the server has given one.
inline constexpr StoredNumber AMPLITUDE_SHARE{
    .key = "UDEF_TRACK_VOLUME_AMPLITUDE", .fallback = -1, .lowest = 0, .highest = 100};
inline constexpr StoredNumber FIREBASE_SHARE{
    .key = "UDEF_TRACK_VOLUME_FIREBASE", .fallback = -1, .lowest = 0, .highest = 100};
/// Protected: the last new user id that the server asked for; -1 is none.
inline constexpr StoredNumber USER_ID_RESETS{.key = "UDEF_RESET_AMPLITUDE_ID", .fallback = -1, .lowest = -1};

}  // namespace stored
