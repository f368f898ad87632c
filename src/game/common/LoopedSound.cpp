/*
 * Remembers the id of one looping effect and asks the audio engine whether it still plays, so
 * start() also works again after the effect was ended elsewhere.
 */
#include "game/common/LoopedSound.h"

#include <algorithm>
#include <utility>

void LoopedSound::start() {
    if (!isPlaying()) id_ = KORVO_AudioEngine::sharedInstance()->playEffect(file_, true);
}

void LoopedSound::stop() {
    if (isPlaying()) KORVO_AudioEngine::sharedInstance()->stopEffect(std::exchange(id_, KORVO_AudioEngine::NO_SOUND));
}

bool LoopedSound::isPlaying() const {
    if (id_ == KORVO_AudioEngine::NO_SOUND) return false;
    return std::ranges::count(KORVO_AudioEngine::sharedInstance()->getPlayingEffects(), id_) > 0;
}
