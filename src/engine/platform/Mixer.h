#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// The sound device under `Audio`. Short files are decoded once and kept; a long one is streamed, because decoding it
/// whole would hold up a frame.
class Mixer {
public:
    static constexpr int CHANNELS = 64;

    /// Falls back to silence when there is no sound device.
    explicit Mixer(bool silent);
    ~Mixer();

    bool isSilent() const { return silent_; }

    /// In seconds, from the file's header; nothing, and one line in the log, for a file that is missing or broken.
    std::optional<double> length(const std::string& file);
    void forget(const std::string& file) { samples_.erase(file); }

    void start(int id, const std::string& file, bool loop, float volume);
    void stop(int id);
    void setVolume(int id, float volume);
    bool isPlaying(int id) const;
    void pause();
    void resume();

    /// The sound library's calls. It is loaded with the first sound, not with the program: with all that it brings,
    /// it would add a tenth to the time before the first picture.
    struct Library;

private:
    struct FreeSamples {
        void operator()(Mix_Chunk* samples) const;
    };
    struct FreeStream {
        void operator()(Mix_Music* stream) const;
    };
    using Samples = std::unique_ptr<Mix_Chunk, FreeSamples>;
    using Stream = std::unique_ptr<Mix_Music, FreeStream>;

    static constexpr int FREE = 0;

    bool openDevice();
    Stream openStream(const std::string& file);
    Mix_Chunk* samplesOf(const std::string& file);
    std::optional<int> channelOf(int id) const;

    const Library* library_;
    bool silent_;
    std::map<std::string, std::optional<double>> lengths_;
    std::map<std::string, Samples> samples_;
    std::array<int, CHANNELS> channelIds_{};
    Stream stream_;
    int streamId_ = FREE;
};

}  // namespace engine
