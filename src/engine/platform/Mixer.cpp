#include "engine/platform/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/LateLibrary.h"

namespace engine {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr double STREAMED_FROM_SECONDS = 12;
constexpr int FOREVER = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Whether the file begins as an MPEG, WAVE or Ogg sound does. One that does not is refused before the decoder, which
/// would print a note for every frame of a damaged file that it tried.
bool beginsAsSound(const std::string& path) {
    std::array<unsigned char, 4> head{};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(head.data()), head.size());
    const std::string_view tag(reinterpret_cast<const char*>(head.data()), head.size());
    const bool isMpegFrame = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    return isMpegFrame || tag.starts_with("ID3") || tag == "RIFF" || tag == "OggS";
}

}  // namespace

struct Mixer::Library {
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_MusicDuration) musicDuration;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_PlayingMusic) playingMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;

    /// Null, with one line in the log, when it cannot be loaded.
    static const Library* load();
};

const Mixer::Library* Mixer::Library::load() {
    return lateCalls<Library>("libSDL2_mixer-2.0.so.0", "sound", [](LateLibrary& library, Library& calls) {
        library.find(calls.openAudioDevice, "Mix_OpenAudioDevice");
        library.find(calls.closeAudio, "Mix_CloseAudio");
        library.find(calls.quit, "Mix_Quit");
        library.find(calls.allocateChannels, "Mix_AllocateChannels");
        library.find(calls.loadWav, "Mix_LoadWAV");
        library.find(calls.freeChunk, "Mix_FreeChunk");
        library.find(calls.loadMusic, "Mix_LoadMUS");
        library.find(calls.freeMusic, "Mix_FreeMusic");
        library.find(calls.musicDuration, "Mix_MusicDuration");
        library.find(calls.playChannel, "Mix_PlayChannel");
        library.find(calls.haltChannel, "Mix_HaltChannel");
        library.find(calls.volume, "Mix_Volume");
        library.find(calls.playing, "Mix_Playing");
        library.find(calls.pause, "Mix_Pause");
        library.find(calls.resume, "Mix_Resume");
        library.find(calls.playMusic, "Mix_PlayMusic");
        library.find(calls.volumeMusic, "Mix_VolumeMusic");
        library.find(calls.playingMusic, "Mix_PlayingMusic");
        library.find(calls.pauseMusic, "Mix_PauseMusic");
        library.find(calls.resumeMusic, "Mix_ResumeMusic");
    });
}

void Mixer::FreeSamples::operator()(Mix_Chunk* samples) const {
    Library::load()->freeChunk(samples);
}

void Mixer::FreeStream::operator()(Mix_Music* stream) const {
    Library::load()->freeMusic(stream);
}

Mixer::Mixer(bool silent) : library_(Library::load()), silent_(silent || !openDevice()) {
    if (!library_) return;
    if (silent_) {
        // Headers can only be read while a device is open, so silence uses the one that plays to nobody.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        openDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    library_->allocateChannels(CHANNELS);
}

Mixer::~Mixer() {
    if (!library_) return;
    stream_.reset();
    samples_.clear();
    library_->closeAudio();
    library_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> Mixer::length(const std::string& file) {
    const auto [entry, isNew] = lengths_.try_emplace(file);
    if (isNew) {
        const Stream stream = openStream(file);
        const double seconds = stream ? library_->musicDuration(stream.get()) : 0;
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
        library_->playMusic(stream_.get(), loop ? FOREVER : 1);
    } else if (const auto channel = channelOf(FREE)) {
        channelIds_[*channel] = id;
        setVolume(id, volume);
        library_->playChannel(*channel, samplesOf(file), loop ? FOREVER : 0);
    }
}

void Mixer::stop(int id) {
    if (id == streamId_) {
        stream_.reset();
        streamId_ = FREE;
    } else if (const auto channel = channelOf(id)) {
        library_->haltChannel(*channel);
        channelIds_[*channel] = FREE;
    }
}

void Mixer::setVolume(int id, float volume) {
    if (id == streamId_) {
        library_->volumeMusic(mixerVolume(volume));
    } else if (const auto channel = channelOf(id)) {
        library_->volume(*channel, mixerVolume(volume));
    }
}

bool Mixer::isPlaying(int id) const {
    if (id == streamId_) return library_->playingMusic();
    const auto channel = channelOf(id);
    return channel && library_->playing(*channel);
}

void Mixer::pause() {
    if (!library_) return;
    library_->pause(-1);
    library_->pauseMusic();
}

void Mixer::resume() {
    if (!library_) return;
    library_->resume(-1);
    library_->resumeMusic();
}

bool Mixer::openDevice() {
    if (!library_ || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (library_->openAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

Mixer::Stream Mixer::openStream(const std::string& file) {
    const std::string path = files::fullPath(file);
    if (!library_ || !beginsAsSound(path)) return nullptr;
    return Stream(library_->loadMusic(path.c_str()));
}

Mix_Chunk* Mixer::samplesOf(const std::string& file) {
    if (!samples_.contains(file)) {
        const std::string path = files::fullPath(file);
        samples_.emplace(file, Samples(beginsAsSound(path) ? library_->loadWav(path.c_str()) : nullptr));
    }
    return samples_.at(file).get();
}

std::optional<int> Mixer::channelOf(int id) const {
    const auto found = std::ranges::find(channelIds_, id);
    if (found == channelIds_.end()) return std::nullopt;
    return static_cast<int>(found - channelIds_.begin());
}

}  // namespace engine
