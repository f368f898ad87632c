/*
 * Plays effects through the shared audio engine, at once or from an action.
 */
#include "KORVO/widgets/Sound.h"

#include "KORVO/services/KORVO_AudioEngine.h"
#include "engine/actions/Actions.h"

void playSound(const std::string& file) {
    KORVO_AudioEngine::sharedInstance()->playEffect(file);
}

Action* sound(const std::string& file) {
    // Captured by copy, because the action runs later.
    return call([file] { playSound(file); });
}
