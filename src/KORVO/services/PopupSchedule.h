#pragma once

#include "engine/platform/KeyValueStore.h"

/// The stored countdowns and times that decide when the next popup is due. Times are in minutes.
namespace popups {

/// Pages still to be opened: since the game last came to the foreground, and in all. Both go below 0.
inline constexpr char ACTIONS_LEFT_AFTER_RETURN[] = "ACTIONS_GAME_LEFT_SESSION";
inline constexpr char ACTIONS_LEFT_IN_ALL[] = "ACTIONS_GAME_LEFT_TOTAL";
inline constexpr int ACTIONS_AFTER_RETURN = 2;
inline constexpr int ACTIONS_IN_ALL = 6;

inline constexpr char LAST_TIME[] = "TIME_LAST_POPUP";
inline constexpr char NEXT_ID[] = "ID_NEXT_POPUP";
inline constexpr char NEXT_PROMO_TIME[] = "MINUTES_NEXT_POPUP_PROMO";
inline constexpr char NEXT_VOTE_TIME[] = "MINUTES_NEXT_POPUP_VOTE";
inline constexpr char VOTED[] = "ISVOTED";

inline constexpr int DAY = 1440;
inline constexpr int PAUSE_AFTER_DECLINING = 7 * DAY;
inline constexpr int PAUSE_AFTER_VOTING = 28 * DAY;

/// The caller flushes the store.
inline void restartCountdowns() {
    engine::store().setInt(ACTIONS_LEFT_IN_ALL, ACTIONS_IN_ALL);
    engine::store().setInt(ACTIONS_LEFT_AFTER_RETURN, ACTIONS_AFTER_RETURN);
}

}  // namespace popups
