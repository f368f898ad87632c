/*
 * Plays, stops and sets the volume of sounds through the engine's audio layer, keeping the ids of
 * effects in playingEffects_ so that bulk stops and volume changes reach them. playEffect adds an
 * id; a stop, an unload or the finish callback takes it out. Music has its own id and volume, so
 * stopping all effects leaves it playing.
 */
#include "KORVO/services/KORVO_AudioEngine.h"

#include "engine/platform/Audio.h"
#include "engine/platform/KeyValueStore.h"

using namespace engine;

KORVO_AudioEngine* KORVO_AudioEngine::sharedInstance() {
    static auto* const instance = new KORVO_AudioEngine;
    return instance;
}

int KORVO_AudioEngine::playEffect(const std::string& file, bool loop) {
    if (store().getBool("SFX_DISABLED")) return NO_SOUND;
    const int id = audio().play(file, loop, effectsVolume_);
    if (id == Audio::INVALID_ID) return NO_SOUND;
    playingEffects_.push_back(id);
    // The captured this stays valid because sharedInstance never frees the object.
    audio().setFinishCallback(id, [this, id] { removeIdFromList(id); });
    return id;
}

void KORVO_AudioEngine::stopEffect(int id) {
    audio().stop(id);
    removeIdFromList(id);
}

void KORVO_AudioEngine::stopAllEffects() {
    for (int id : playingEffects_) audio().stop(id);
    playingEffects_.clear();
}

void KORVO_AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    for (int id : playingEffects_) audio().setVolume(id, volume);
}

void KORVO_AudioEngine::removeIdFromList(int id) {
    // An id that is not listed changes nothing, so a stop and a finish callback may both ask.
    std::erase(playingEffects_, id);
}

void KORVO_AudioEngine::unloadEffect(const std::string& file) {
    audio().uncache(file);
    std::erase_if(playingEffects_, [](int id) { return !audio().isPlaying(id); });
}

int KORVO_AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    stopBackgroundMusic();
    musicId_ = audio().play(file, loop, musicVolume_);
    return musicId_;
}

void KORVO_AudioEngine::stopBackgroundMusic() {
    audio().stop(musicId_);
}

void KORVO_AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    audio().setVolume(musicId_, volume);
}
