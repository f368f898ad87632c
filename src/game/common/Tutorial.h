#pragma once

#include "engine/platform/KeyValueStore.h"

class KORVO_HintManager;

/// What the rooms know of the house's tutorial.
namespace tutorial {

constexpr int FIRST_STEP = 2;
/// The step after the last.
constexpr int FINISHED = 11;
/// The house's step. One before the first reads as the first, and one past the last as the tutorial done. Without
/// one, the tutorial is at its first step, to the house and to the rooms alike.
constexpr engine::StoredNumber STEP{
    .key = "TUTORIAL_STATE", .fallback = FIRST_STEP, .lowest = FIRST_STEP, .highest = FINISHED, .toNearestEnd = true};

// Set by a room when it is first visited, and read by the house.
constexpr const char* BATH_KEY = "TUTORIAL_BATH";
constexpr const char* WASH_KEY = "TUTORIAL_WASH";
constexpr const char* DRY_KEY = "TUTORIAL_DRY";
constexpr const char* IRON_KEY = "TUTORIAL_IRON";
constexpr const char* WAR_KEY = "TUTORIAL_WAR";

bool isRunning();
void markVisited(const char* key);

/// While the tutorial runs, has the hint repeat without a pause; otherwise does nothing.
void hurryHint(KORVO_HintManager* hint, float wait = 0.01f);
/// The same, and a touch no longer stops the hint.
void insistOnHint(KORVO_HintManager* hint, float wait = 0.01f);

}  // namespace tutorial
