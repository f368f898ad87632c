/*
 * Checks the sound service through the engine's mixer: which effects it still lists, how the
 * switch for effects and the stop calls treat music, and how volumes carry over. The tests start
 * sounds through the shared instance and compare the mixer's loops and volumes by file or ID.
 */
#include "KORVO/services/KORVO_AudioEngine.h"
#include "engine/platform/Audio.h"
#include "engine/platform/KeyValueStore.h"
#include "support/Services.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr char TAP[] = "tap2_fase1.mp3";
constexpr char THEME[] = "maintheme.mp3";

class AudioEngineTest : public EngineTest {
protected:
    KORVO_AudioEngine& sound = *KORVO_AudioEngine::sharedInstance();
};

}  // namespace

TEST_F(AudioEngineTest, KeepsOnlyTheEffectsThatAreStillPlaying) {
    sound.playEffect(TAP);
    // Of the sounds started here, only this loop can remain: one ends by itself, one is stopped,
    // and an absent file gives -1 and no entry.
    const int loop = sound.playEffect(TAP, true);
    sound.stopEffect(sound.playEffect(TAP, true));
    EXPECT_EQ(sound.playEffect("absent.mp3"), -1);
    wait(3);
    EXPECT_THAT(sound.getPlayingEffects(), ElementsAre(loop));
}

TEST_F(AudioEngineTest, TheSwitchAndStoppingAllLeaveTheMusicAlone) {
    sound.playEffect(TAP, true);
    store().setBool("SFX_DISABLED", true);
    store().setBool("MUSIC_DISABLED", true);
    // The switch blocks new effects but does not end the loop that is already running.
    EXPECT_EQ(sound.playEffect(TAP, true), -1);
    sound.playBackgroundMusic(THEME, true);
    // Asking for the same music again does not add a second loop.
    sound.playBackgroundMusic(THEME, true);
    EXPECT_THAT(audio().loops(), ElementsAre(TAP, THEME));

    sound.stopAllEffects();
    EXPECT_THAT(audio().loops(), ElementsAre(THEME));
    sound.stopBackgroundMusic();
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(AudioEngineTest, AVolumeHoldsForWhatPlaysAndForWhatFollows) {
    const int early = sound.playEffect(TAP), music = sound.playBackgroundMusic(THEME, true);
    sound.setEffectsVolume(0.1f);
    EXPECT_EQ(audio().volume(early), 0.1f);
    EXPECT_EQ(audio().volume(sound.playEffect(TAP)), 0.1f);
    // Still the volume that it had before, since effects and music are set apart from each other.
    EXPECT_EQ(audio().volume(music), 0.2f);

    sound.setBackgroundMusicVolume(0.05f);
    EXPECT_EQ(audio().volume(music), 0.05f);
    // The new volume outlasts the track that it was set on.
    EXPECT_EQ(audio().volume(sound.playBackgroundMusic(THEME, false)), 0.05f);
}
