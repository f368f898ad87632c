#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mixer;

/// Plays packaged MP3 and WAV files. Main thread only.
///
/// Ids start at 1 and are never reused; an id that is no longer playing is ignored everywhere.
class Audio {
public:
    static constexpr int INVALID_ID = -1;

    Audio();
    ~Audio();
    /// A new player in place of this one, as a test makes: the ids start again at 1.
    Audio& operator=(Audio&& other) noexcept;

    /// Silent mode makes no sound and decodes nothing: a file is only checked, and ends when its length has passed in
    /// game time. It is also what a machine without a sound device gets. Choose it before the first sound.
    void setSilent(bool silent) { silent_ = silent; }

    /// The sound begins at the next `update`, so a loop flag or a volume set before that holds from its first sample.
    /// Gives `INVALID_ID` for a file that is missing or broken, and when every voice is taken.
    int play(const std::string& file, bool loop = false, float volume = 1.0f);
    void stop(int id);
    void stopAll();

    void setLoop(int id, bool loop);
    /// From 0 to 1.
    void setVolume(int id, float volume);
    /// Called from `update` when the sound comes to its end, or is found broken as it plays, but not when it is
    /// stopped.
    void setFinishCallback(int id, std::function<void()> callback);

    void pauseAll();
    void resumeAll();

    /// Stops the sounds of that file and forgets what was read of it.
    void uncache(const std::string& file);

    /// Starts and ends sounds; the frame loop calls it once a step.
    void update();

    /// Stops everything and closes the device. A later `play` opens it again.
    void shutdown();

    bool isPlaying(int id) const { return voices_.contains(id); }
    /// 0 for an id that is not playing.
    float volume(int id) const;
    /// The files now looping, oldest first.
    std::vector<std::string> loops() const;
    /// The last thousand files played, oldest first.
    const std::vector<std::string>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }

private:
    struct Voice {
        std::string file;
        bool loop = false;
        float volume = 1.0f;
        double length = 0;
        double position = 0;  // seconds of game time since it last began
        bool started = false;
        bool startedLooping = false;
        std::function<void()> onFinish;
    };

    Voice* find(int id);
    void start(int id, Voice& voice);
    bool advance(int id, Voice& voice);

    std::unique_ptr<Mixer> mixer_;
    std::map<int, Voice> voices_;
    std::vector<std::string> played_;
    int lastId_ = 0;
    bool silent_ = false;
    bool paused_ = false;
};

Audio& audio();

}  // namespace engine
