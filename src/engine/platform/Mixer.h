#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
    /// Reads the file again when it is next played.
    void forget(const std::string& file);

    void start(int id, const std::string& file, bool loop, float volume);
    void stop(int id);
    void setVolume(int id, float volume);
    bool isPlaying(int id) const;
    /// True, once, when the decoder of a streamed sound has found it broken: it is stopped, named in one line, and
    /// refused from then on.
    bool hasFailed(int id);
    void pause();
    void resume();

    /// The sound library's calls. It is loaded with the first sound, not with the program: with all that it brings,
    /// it would add a tenth to the time before the first picture.
    struct Library;

private:
    struct FreeSamples {
        void operator()(Mix_Chunk* samples) const;
    };
    using Samples = std::unique_ptr<Mix_Chunk, FreeSamples>;
    /// A decoder over the bytes of a file, which it reads while it plays.
    struct Stream;

    static constexpr int FREE = 0;

    bool openDevice();
    /// The file as its decoders may have it: nothing, and one line, when it cannot be read or its header is wrong.
    std::optional<std::string> soundBytes(const std::string& file, double* longest = nullptr);
    std::unique_ptr<Stream> openStream(const std::string& file);
    Mix_Chunk* samplesOf(const std::string& file);
    std::optional<int> channelOf(int id) const;
    void refuse(const std::string& file, const std::string& fault);

    const Library* library_;
    bool silent_;
    std::map<std::string, std::optional<double>> lengths_;
    std::map<std::string, Samples> samples_;
    std::array<int, CHANNELS> channelIds_{};
    std::unique_ptr<Stream> stream_;
    int streamId_ = FREE;
    /// Started, but could not be played.
    std::set<int> failed_;
};

}  // namespace engine
