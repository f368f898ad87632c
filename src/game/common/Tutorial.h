#pragma once

class KORVO_HintManager;

/// What the rooms know of the house's tutorial.
namespace tutorial {

constexpr const char* STATE_KEY = "TUTORIAL_STATE";
/// The step after the last.
constexpr int FINISHED = 11;

// Set by a room when it is first visited, and read by the house.
constexpr const char* BATH_KEY = "TUTORIAL_BATH";
constexpr const char* WASH_KEY = "TUTORIAL_WASH";
constexpr const char* DRY_KEY = "TUTORIAL_DRY";
constexpr const char* IRON_KEY = "TUTORIAL_IRON";
constexpr const char* WAR_KEY = "TUTORIAL_WAR";

/// To a room, a store without the step means that the tutorial is over.
bool isRunning();
void markVisited(const char* key);

/// While the tutorial runs, has the hint repeat without a pause; otherwise does nothing.
void hurryHint(KORVO_HintManager* hint, float wait = 0.01f);
/// The same, and a touch no longer stops the hint.
void insistOnHint(KORVO_HintManager* hint, float wait = 0.01f);

}  // namespace tutorial
