#include "engine/platform/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr double STREAMED_FROM_SECONDS = 12;
constexpr int FOREVER = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

Mixer::Mixer(bool silent) : silent_(silent || !openDevice()) {
    if (silent_) {
        // Headers can only be read while a device is open, so silence uses the one that plays to nobody.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        openDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    Mix_AllocateChannels(CHANNELS);
}

Mixer::~Mixer() {
    stream_.reset();
    samples_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> Mixer::length(const std::string& file) {
    const auto [entry, isNew] = lengths_.try_emplace(file);
    if (isNew) {
        const Stream stream = openStream(file);
        const double seconds = stream ? Mix_MusicDuration(stream.get()) : 0;
        if (seconds > 0) {
            entry->second = seconds;
        } else {
            log::missingAsset(file);
        }
    }
    return entry->second;
}

void Mixer::start(int id, const std::string& file, bool loop, float volume) {
    if (silent_) return;
    stop(id);
    if (streamId_ == FREE && length(file) > STREAMED_FROM_SECONDS) {
        streamId_ = id;
        stream_ = openStream(file);
        setVolume(id, volume);
        Mix_PlayMusic(stream_.get(), loop ? FOREVER : 1);
    } else if (const auto channel = channelOf(FREE)) {
        channelIds_[*channel] = id;
        setVolume(id, volume);
        Mix_PlayChannel(*channel, samplesOf(file), loop ? FOREVER : 0);
    }
}

void Mixer::stop(int id) {
    if (id == streamId_) {
        stream_.reset();
        streamId_ = FREE;
    } else if (const auto channel = channelOf(id)) {
        Mix_HaltChannel(*channel);
        channelIds_[*channel] = FREE;
    }
}

void Mixer::setVolume(int id, float volume) {
    if (id == streamId_) {
        Mix_VolumeMusic(mixerVolume(volume));
    } else if (const auto channel = channelOf(id)) {
        Mix_Volume(*channel, mixerVolume(volume));
    }
}

bool Mixer::isPlaying(int id) const {
    if (id == streamId_) return Mix_PlayingMusic();
    const auto channel = channelOf(id);
    return channel && Mix_Playing(*channel);
}

void Mixer::pause() {
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void Mixer::resume() {
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

bool Mixer::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

Mixer::Stream Mixer::openStream(const std::string& file) {
    return {Mix_LoadMUS(files::fullPath(file).c_str()), Mix_FreeMusic};
}

Mix_Chunk* Mixer::samplesOf(const std::string& file) {
    if (!samples_.contains(file))
        samples_.emplace(file, Samples(Mix_LoadWAV(files::fullPath(file).c_str()), Mix_FreeChunk));
    return samples_.at(file).get();
}

std::optional<int> Mixer::channelOf(int id) const {
    const auto found = std::ranges::find(channelIds_, id);
    if (found == channelIds_.end()) return std::nullopt;
    return static_cast<int>(found - channelIds_.begin());
}

}  // namespace engine
