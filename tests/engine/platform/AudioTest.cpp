#include "engine/platform/Audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "support/Services.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr int RATE = 44100;
constexpr int16_t LEVEL = 16000;

class AudioTest : public DataFolderTest {
protected:
    ~AudioTest() override { audio().shutdown(); }

    /// A WAV file of one constant level, in which a gap or a change of volume is plain to see.
    static std::string flatSound(const std::string& name, double seconds) {
        const std::vector<int16_t> samples(seconds * RATE, LEVEL);
        const uint32_t size = samples.size() * 2;
        const uint32_t header[] = {0x46464952, 36 + size, 0x45564157, 0x20746D66, 16,  0x10001,
                                   RATE,       RATE * 2,  0x100002,   0x61746164, size};
        write(name, std::string(reinterpret_cast<const char*>(header), sizeof header) +
                        std::string(reinterpret_cast<const char*>(samples.data()), size));
        return path(name);
    }

    static void step(int frames) {
        for (int i = 0; i < frames; ++i) audio().update();
    }

    /// Has the real mixer play into a file.
    static void recordOutput() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path("output").c_str(), 1);
    }

    /// The recording, without the silence before and after.
    static std::vector<int16_t> output() {
        audio().shutdown();
        const std::string bytes = content("output");
        std::vector<int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        while (!samples.empty() && samples.back() == 0) samples.pop_back();
        samples.erase(samples.begin(), std::ranges::find_if(samples, std::identity()));
        return samples;
    }

    static void runUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1200 && !done(); ++frame) {
            audio().update();
            std::this_thread::sleep_for(16ms);
        }
    }
};

}  // namespace

TEST_F(AudioTest, SilentSoundsEndByGameTimeAndWaitWhilePaused) {
    audio().setSilent(true);
    const std::string file = flatSound("half.wav", 0.5);
    const int once = audio().play(file), looped = audio().play(file), stopped = audio().play(file);
    EXPECT_THAT((std::array{once, looped, stopped}), ElementsAre(1, 2, 3));
    std::vector<int> finished;
    for (int id : {once, looped, stopped}) audio().setFinishCallback(id, [&, id] { finished.push_back(id); });
    audio().setLoop(looped, true);
    audio().stop(stopped);

    step(28);
    audio().pauseAll();
    step(100);
    audio().resumeAll();
    EXPECT_TRUE(finished.empty());
    step(100);
    EXPECT_THAT(finished, ElementsAre(once));
    EXPECT_THAT(audio().loops(), ElementsAre(file));

    audio().setLoop(looped, false);
    step(31);
    EXPECT_THAT(finished, ElementsAre(once, looped));
    EXPECT_EQ(audio().play(file), 4);
}

TEST_F(AudioTest, AFinishCallbackMayStopAndStartSounds) {
    audio().setSilent(true);
    const std::string file = flatSound("short.wav", 0.1);
    const int first = audio().play(file), second = audio().play(file);
    int third = 0;
    audio().setFinishCallback(first, [&] {
        audio().stopAll();
        third = audio().play(file, true);
    });
    audio().setFinishCallback(second, [] { ADD_FAILURE() << "a stopped sound does not finish"; });
    step(20);
    EXPECT_TRUE(audio().isPlaying(third));
}

// Garbled at its own size, as a bad sector leaves it: one line, and not a word from the decoder.
TEST_F(AudioTest, ADamagedSoundIsOneLineAndNoNoise) {
    std::string bytes = files::read("tap2_fase1.mp3").value();
    for (char& byte : bytes) byte ^= static_cast<char>(0xa5);
    write("damaged.mp3", bytes);
    audio().setSilent(true);
    std::fflush(stderr);
    const int saved = dup(2);
    const int captured = open(path("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(captured, 2);
    close(captured);
    for (int round = 0; round < 2; ++round) EXPECT_EQ(audio().play(path("damaged.mp3")), Audio::INVALID_ID);
    step(10);
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    EXPECT_EQ(content("stderr"), "assets: error: cannot load " + path("damaged.mp3") + "\n");
}

TEST_F(AudioTest, WithoutADeviceItIsSilentAndStillReportsBadFilesOnce) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    write("broken.mp3", "not a sound");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(audio().play("absent.mp3"), Audio::INVALID_ID);
        EXPECT_EQ(audio().play(path("broken.mp3")), Audio::INVALID_ID);
    }
    EXPECT_THAT(log::missingAssets(), testing::UnorderedElementsAre("absent.mp3", path("broken.mp3")));

    const int theme = audio().play("maintheme.mp3");
    step(60 * 30);
    EXPECT_TRUE(audio().isPlaying(theme));
    step(60 * 120);
    EXPECT_FALSE(audio().isPlaying(theme));
}

TEST_F(AudioTest, VolumeAndLoopSetInTheStartingFrameHoldFromTheFirstSample) {
    recordOutput();
    // The long one is streamed.
    for (const double seconds : {0.01, 13.0}) {
        const int id = audio().play(flatSound(std::to_string(seconds) + ".wav", seconds));
        std::this_thread::sleep_for(60ms);
        audio().setVolume(id, 0.5f);
        audio().setLoop(id, true);
        const size_t before = content("output").size();
        runUntil([&] { return content("output").size() > before + RATE; });

        const std::vector<int16_t> samples = output();
        ASSERT_GT(samples.size(), RATE / 10u) << seconds;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_NEAR(lowest, LEVEL / 2, 1) << seconds;
        EXPECT_NEAR(highest, LEVEL / 2, 1) << seconds;
    }
}

TEST_F(AudioTest, FortyVoicesPlayAtOnceAndFinishOnTheMainThread) {
    recordOutput();
    const std::string file = flatSound("voice.wav", 0.5);
    constexpr int VOICES = 40;
    int finished = 0;
    for (int i = 0; i < VOICES; ++i) {
        audio().setFinishCallback(audio().play(file, false, 1.0f / 128), [&, main = std::this_thread::get_id()] {
            finished += std::this_thread::get_id() == main;
        });
    }
    runUntil([&] { return finished == VOICES; });
    EXPECT_EQ(finished, VOICES);
    EXPECT_THAT(output(), testing::Contains(VOICES * LEVEL / 128));
}
