/*
 * Plays sounds through SDL_mixer, whose calls are looked up by name in a library loaded at run
 * time. A start measures the file first, then gives a long sound to the single stream or a shorter
 * one to a free channel, and the caller's id ties either to the later calls. File bytes go through
 * a header check that may rewrite them before a decoder gets them. A refused file is remembered in
 * lengths_, so it fails at once until it is forgotten. A stream is decoded on the device's thread,
 * so its failure shows only when hasFailed is asked.
 */
#include "engine/platform/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/LateLibrary.h"
#include "engine/platform/SoundHeader.h"

namespace engine {

namespace {

constexpr int SAMPLE_RATE = 44100;
// At 44100 samples a second, 1024 of them last about 23 ms.
constexpr int BUFFER_SAMPLES = 1024;
constexpr double STREAMED_FROM_SECONDS = 12;
constexpr int FOREVER = -1;
/// A decoder may give a little less than the frames hold, never more.
constexpr double LONGEST_SLACK = 0.05;

// Rounds to the nearest step, so 0.5 becomes 64 and 1 becomes 128. The volume must not be
// negative: SDL_mixer takes a negative one as a question and changes nothing.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Whatever the decoder wrote while it read the file, or else SDL's error, which it sets when it gives up.
std::string decoderFault(const log::LibraryNotes& notes) {
    if (notes.any()) return "its decoder says: " + notes.first();
    // SDL keeps its last error until it is cleared, so the loading code clears it beforehand;
    // otherwise an older, unrelated error could be blamed on this file.
    const std::string error = SDL_GetError();
    return error.empty() ? "its decoder cannot read it" : "its decoder says: " + excerpt(error, 120);
}

/// Runs on the sound device's thread after each round of mixing, which is where a streamed sound is decoded. One
/// whose decoder has spoken is silenced there and then, until the main thread stops it.
void afterMixing(void*, Uint8* samples, int length) {
    const log::LibraryNotes* caught = log::catchOnThisThread(nullptr);
    // Zero is silence here because the device is opened for signed samples.
    if (caught && caught->any()) std::memset(samples, 0, length);
}

}  // namespace

// The field types come from SDL_mixer's own declarations, so calls through them are checked by the
// compiler, while the names in load() are plain strings. A new call needs both a field here and
// its find line there.
struct Mixer::Library {
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV_RW) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_LoadMUS_RW) loadMusic;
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
    decltype(&Mix_SetPostMix) setPostMix;

    /// Null, with one line in the log, when it cannot be loaded.
    static const Library* load();
};

const Mixer::Library* Mixer::Library::load() {
    return lateCalls<Library>("libSDL2_mixer-2.0.so.0", "sound", [](LateLibrary& library, Library& calls) {
        library.find(calls.openAudioDevice, "Mix_OpenAudioDevice");
        library.find(calls.closeAudio, "Mix_CloseAudio");
        library.find(calls.quit, "Mix_Quit");
        library.find(calls.allocateChannels, "Mix_AllocateChannels");
        library.find(calls.loadWav, "Mix_LoadWAV_RW");
        library.find(calls.freeChunk, "Mix_FreeChunk");
        library.find(calls.loadMusic, "Mix_LoadMUS_RW");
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
        library.find(calls.setPostMix, "Mix_SetPostMix");
    });
}

// The deleter holds no state and so asks for the library again. It runs only for a chunk that
// exists, which the loaded library must have made.
void Mixer::FreeSamples::operator()(Mix_Chunk* samples) const {
    Library::load()->freeChunk(samples);
}

/// The decoder reads the file's bytes through this while it plays, on the sound device's thread, and what it writes
/// there is caught as this sound's.
struct Mixer::Stream {
    Stream(std::string file, std::string bytes) : file(std::move(file)), bytes(std::move(bytes)) {}
    // Freeing the music halts it, and this body runs before the members are destroyed, so the
    // decoder has stopped reading by the time bytes and notes go.
    ~Stream() {
        if (music) Library::load()->freeMusic(music);
    }
    // The reader holds this object's address and the music has one owner: a copy would free the
    // music twice.
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// Given to the decoder, which closes it.
    SDL_RWops* reader() {
        SDL_RWops* reader = SDL_AllocRW();
        if (!reader) return nullptr;
        reader->type = SDL_RWOPS_UNKNOWN;
        reader->hidden.unknown.data1 = this;
        reader->size = [](SDL_RWops* reader) -> Sint64 { return std::ssize(of(reader).bytes); };
        reader->seek = seek;
        reader->read = read;
        reader->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
        // Frees the reader alone. The bytes belong to the stream, which outlives it.
        reader->close = [](SDL_RWops* reader) {
            SDL_FreeRW(reader);
            return 0;
        };
        return reader;
    }

    const std::string file;
    const std::string bytes;
    // The read position, which seek and read keep between 0 and the number of bytes.
    size_t at = 0;
    log::LibraryNotes notes;
    Mix_Music* music = nullptr;

private:
    static Stream& of(SDL_RWops* reader) { return *static_cast<Stream*>(reader->hidden.unknown.data1); }

    /// As from memory: held to the bytes there are.
    static Sint64 seek(SDL_RWops* reader, Sint64 offset, int whence) {
        Stream& stream = of(reader);
        const Sint64 size = std::ssize(stream.bytes);
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(stream.at) : size;
        stream.at = static_cast<size_t>(std::clamp(offset, -base, size - base) + base);
        return Sint64(stream.at);
    }

    static size_t read(SDL_RWops* reader, void* into, size_t size, size_t count) {
        Stream& stream = of(reader);
        // While the file is being loaded, the main thread already has a catch of its own. On the
        // device's thread it is set at every read, because afterMixing ends it after each round.
        if (!isMainThread()) log::catchOnThisThread(&stream.notes);
        if (size == 0) return 0;
        // Limiting count first keeps the product from wrapping. With 10 bytes left, 3 items of 4
        // bytes take all 10 and report 2 whole items.
        const size_t taken = std::min(stream.bytes.size() - stream.at, size * std::min(count, SIZE_MAX / size));
        std::memcpy(into, stream.bytes.data() + stream.at, taken);
        stream.at += taken;
        return taken / size;
    }
};

// library_ is declared before silent_ and so is set first, which openDevice relies on. Asking for
// silence skips the real device altogether; without a library, openDevice fails and the mixer is
// silent too.
Mixer::Mixer(bool silent) : library_(Library::load()), silent_(silent || !openDevice()) {
    if (!library_) return;
    if (silent_) {
        // Headers can only be read while a device is open, so silence uses the one that plays to nobody.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        openDevice();
        // The driver is chosen while the audio subsystem starts, so the hint can be withdrawn as
        // soon as the device is open.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    // One library channel for each place in channelIds_, so that an index there is also a channel
    // number.
    library_->allocateChannels(CHANNELS);
    library_->setPostMix(afterMixing, nullptr);
}

// Music and samples are freed while the library is still up. Left to the members' own destruction,
// they would be freed after it had been closed.
Mixer::~Mixer() {
    if (!library_) return;
    stream_.reset();
    samples_.clear();
    library_->closeAudio();
    library_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> Mixer::length(const std::string& file) {
    if (const auto known = lengths_.find(file); known != lengths_.end()) return known->second;
    // Noted as refused before anything is tried, so that each early return leaves that answer
    // behind and the next call neither reads nor logs again.
    lengths_[file] = std::nullopt;
    if (!library_) {
        log::missingAsset(file);
        return std::nullopt;
    }
    double longest = 0;
    const std::optional<std::string> bytes = soundBytes(file, &longest);
    if (!bytes) return std::nullopt;

    log::LibraryNotes notes;
    double seconds = 0;
    {
        const log::Catching catching(notes);
        SDL_ClearError();
        // The decoder reads straight from bytes without a copy, so the music is freed inside this
        // block, while they still exist.
        if (Mix_Music* music = library_->loadMusic(SDL_RWFromConstMem(bytes->data(), std::ssize(*bytes)), 1)) {
            seconds = library_->musicDuration(music);
            library_->freeMusic(music);
        }
    }
    // Written as a negation so that it also catches the -1 that stands for an unknown duration,
    // and a NaN.
    if (notes.any() || !(seconds > 0)) {
        refuse(file, decoderFault(notes));
        return std::nullopt;
    }
    // The header of a file whose frames hold 10 s may claim 10.04 s, but 10.06 s is cut to 10. A
    // longest of zero means that there is nothing to compare with.
    if (longest > 0 && seconds > longest + LONGEST_SLACK) {
        log::damagedAsset(file,
                          format("its header gives a length of %.2f s, which is taken as %.2f s", seconds, longest));
        seconds = longest;
    }
    return lengths_[file] = seconds;
}

// A stream that is playing the file goes on, since it has its own bytes, but freeing the samples
// ends the channels that play them. A refused file gets another chance.
void Mixer::forget(const std::string& file) {
    samples_.erase(file);
    lengths_.erase(file);
}

void Mixer::start(int id, const std::string& file, bool loop, float volume) {
    if (silent_) return;
    // Frees whatever the id held, so that an id has at most one sound and no old failure.
    stop(id);
    const std::optional<double> seconds = length(file);
    if (!seconds) {
        failed_.insert(id);
    } else if (streamId_ == FREE && *seconds > STREAMED_FROM_SECONDS) {
        // There is one stream, so a second long sound started meanwhile is decoded whole and
        // played on a channel.
        stream_ = openStream(file);
        if (!stream_) {
            failed_.insert(id);
            return;
        }
        streamId_ = id;
        setVolume(id, volume);
        // Starting the music can already run the decoder on this thread, so its complaints are
        // caught here as well.
        const log::Catching catching(stream_->notes);
        // playMusic counts times played, while playChannel below counts repeats: playing once is 1
        // here and 0 there.
        library_->playMusic(stream_->music, loop ? FOREVER : 1);
    } else if (const auto channel = channelOf(FREE)) {
        Mix_Chunk* samples = samplesOf(file);
        if (!samples) {
            failed_.insert(id);
            return;
        }
        // The channel stays with this id until stop is called, even when the sound has ended by
        // itself.
        channelIds_[*channel] = id;
        setVolume(id, volume);
        library_->playChannel(*channel, samples, loop ? FOREVER : 0);
    }
}

void Mixer::stop(int id) {
    failed_.erase(id);
    if (id == streamId_) {
        stream_.reset();
        streamId_ = FREE;
    } else if (const auto channel = channelOf(id)) {
        library_->haltChannel(*channel);
        channelIds_[*channel] = FREE;
    }
}

// An id without a sound is passed over. That also covers a mixer without a library, where no id
// ever gets a place, so library_ needs no check here.
void Mixer::setVolume(int id, float volume) {
    if (id == streamId_) {
        library_->volumeMusic(mixerVolume(volume));
    } else if (const auto channel = channelOf(id)) {
        library_->volume(*channel, mixerVolume(volume));
    }
}

// A paused sound still counts as playing.
bool Mixer::isPlaying(int id) const {
    if (id == streamId_) return library_->playingMusic();
    const auto channel = channelOf(id);
    return channel && library_->playing(*channel);
}

bool Mixer::hasFailed(int id) {
    if (id == streamId_ && stream_->notes.any()) {
        // Must come before stop, which destroys the stream along with the file name and notes used
        // here.
        refuse(stream_->file, decoderFault(stream_->notes));
        stop(id);
        return true;
    }
    return failed_.erase(id) > 0;
}

void Mixer::pause() {
    if (!library_) return;
    // -1 stands for all channels; music is paused by a call of its own.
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
    // The final 0 allows no change of format, so SDL converts if the hardware differs, and the
    // samples stay as afterMixing expects them. On failure the subsystem is given back, as nothing
    // else would.
    if (library_->openAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

std::optional<std::string> Mixer::soundBytes(const std::string& file, double* longest) {
    std::optional<std::string> bytes = files::read(file);
    if (!bytes) {
        refuse(file, {});
        return std::nullopt;
    }
    // May change the bytes, so callers must decode what is returned here and not the file as it
    // was read.
    const SoundHeader header = checkSoundHeader(*bytes);
    if (!header.fault.empty()) {
        refuse(file, header.fault);
        return std::nullopt;
    }
    if (!header.held.empty()) log::damagedAsset(file, header.held);
    if (longest) *longest = header.longest;
    return bytes;
}

std::unique_ptr<Mixer::Stream> Mixer::openStream(const std::string& file) {
    std::optional<std::string> bytes = soundBytes(file);
    if (!bytes) return nullptr;
    auto stream = std::make_unique<Stream>(file, std::move(*bytes));
    {
        const log::Catching catching(stream->notes);
        SDL_ClearError();
        stream->music = library_->loadMusic(stream->reader(), 1);
    }
    // Music that loaded with complaints is refused as well, and is freed together with the stream.
    if (!stream->music || stream->notes.any()) {
        refuse(file, decoderFault(stream->notes));
        return nullptr;
    }
    return stream;
}

// A file that fails is kept as null, so it is not decoded again until forget drops it.
Mix_Chunk* Mixer::samplesOf(const std::string& file) {
    if (const auto kept = samples_.find(file); kept != samples_.end()) return kept->second.get();
    Samples samples;
    if (const std::optional<std::string> bytes = soundBytes(file)) {
        log::LibraryNotes notes;
        {
            const log::Catching catching(notes);
            SDL_ClearError();
            samples.reset(library_->loadWav(SDL_RWFromConstMem(bytes->data(), std::ssize(*bytes)), 1));
        }
        if (!samples || notes.any()) {
            refuse(file, decoderFault(notes));
            samples.reset();
        }
    }
    return samples_.emplace(file, std::move(samples)).first->second.get();
}

// Asked for FREE, it finds the lowest unused channel. A sound's id must therefore not be 0.
std::optional<int> Mixer::channelOf(int id) const {
    const auto found = std::ranges::find(channelIds_, id);
    if (found == channelIds_.end()) return std::nullopt;
    return static_cast<int>(found - channelIds_.begin());
}

void Mixer::refuse(const std::string& file, const std::string& fault) {
    log::missingAsset(file, fault);
    lengths_[file] = std::nullopt;
}

}  // namespace engine
