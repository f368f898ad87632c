#pragma once

#include "KORVO/services/StoredNumbers.h"

/// What decides when the next popup is due; the stored countdowns and times are in `stored`. Times are in minutes.
namespace popups {

/// Pages still to be opened, as the countdowns start: since the game last came to the foreground, and in all.
inline constexpr int ACTIONS_AFTER_RETURN = stored::ACTIONS_LEFT_AFTER_RETURN.fallback;
inline constexpr int ACTIONS_IN_ALL = stored::ACTIONS_LEFT_IN_ALL.fallback;

inline constexpr char VOTED[] = "ISVOTED";

inline constexpr int DAY = stored::MINUTES_A_DAY;
inline constexpr int PAUSE_AFTER_DECLINING = 7 * DAY;
inline constexpr int PAUSE_AFTER_VOTING = 28 * DAY;

/// The caller flushes the store.
inline void restartCountdowns() {
    engine::store().setInt(stored::ACTIONS_LEFT_IN_ALL, ACTIONS_IN_ALL);
    engine::store().setInt(stored::ACTIONS_LEFT_AFTER_RETURN, ACTIONS_AFTER_RETURN);
}

}  // namespace popups
