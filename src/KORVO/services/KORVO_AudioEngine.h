#pragma once

#include <string>
#include <vector>

/// The one door through which the game plays sound: effects, which obey the player's switch, and one music track.
class KORVO_AudioEngine {
public:
    /// The id of a sound that is not playing. Stopping it does nothing.
    static constexpr int NO_SOUND = -1;

    static KORVO_AudioEngine* sharedInstance();

    /// Gives `NO_SOUND` while "SFX_DISABLED" is set, and for a file that cannot be played.
    int playEffect(const std::string& file, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    /// For the effects now playing and for later ones.
    void setEffectsVolume(float volume);
    void removeIdFromList(int id);
    void unloadEffect(const std::string& file);

    /// Replaces the music. It looks at no switch: the caller decides.
    int playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void setBackgroundMusicVolume(float volume);

    float getEffectsVolume() const { return effectsVolume_; }
    float getBackgroundMusicVolume() const { return musicVolume_; }
    const std::vector<int>& getPlayingEffects() const { return playingEffects_; }

private:
    int musicId_ = NO_SOUND;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 0.2f;
    std::vector<int> playingEffects_;
};
