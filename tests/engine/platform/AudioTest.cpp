#include "engine/platform/Audio.h"

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "support/Services.h"
#include "support/StandardError.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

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
    const CapturedStandardError said;
    for (int round = 0; round < 2; ++round) EXPECT_EQ(audio().play(path("damaged.mp3")), Audio::INVALID_ID);
    step(10);
    EXPECT_EQ(said.text(), "assets: error: cannot load " + path("damaged.mp3") + ": it is not a sound\n");
}

void put(std::string& bytes, size_t at, uint32_t value, size_t length) {
    for (size_t i = 0; i < length; ++i) bytes[at + i] = static_cast<char>(value >> 8 * i);
}

/// A packaged sound with its header damaged. The screams' header is the plain one, with the format from byte 20 and the
/// length of the sound at 40.
struct HeaderDamage {
    const char* name;
    const char* packaged;
    void (*damage)(std::string& sound);
    /// What the one line says after the file's name; null for none.
    const char* said;
    /// Held rather than refused, or whole: it plays, and its line says how it was held.
    bool plays;
};

constexpr char SCREAM[] = "war_scream_1.wav";
constexpr char PONG[] = "pong.mp3";

const HeaderDamage HEADER_DAMAGES[] = {
    {"no_channels", SCREAM, [](std::string& wave) { put(wave, 22, 0, 2); }, "its header gives 0 channels", false},
    {"no_rate", SCREAM, [](std::string& wave) { put(wave, 24, 0, 4); }, "its header gives 0 samples a second", false},
    {"absurd_rate", SCREAM, [](std::string& wave) { put(wave, 24, 4'000'000'000, 4); },
     "its header gives 4000000000 samples a second", false},
    {"no_bits", SCREAM, [](std::string& wave) { put(wave, 34, 0, 2); }, "its header gives 0 bits a sample", false},
    {"odd_bits", SCREAM, [](std::string& wave) { put(wave, 34, 7, 2); }, "its header gives 7 bits a sample", false},
    {"short_format", SCREAM, [](std::string& wave) { put(wave, 16, 12, 4), wave.erase(32, 4); },
     "its format chunk is too short to read", false},
    {"no_format", SCREAM, [](std::string& wave) { wave.replace(12, 4, "junk"); }, "it has no format chunk", false},
    {"no_block_size", SCREAM, [](std::string& wave) { put(wave, 32, 0, 2); }, "its block size of 0 is taken as 2",
     true},
    {"sound_past_the_end", SCREAM, [](std::string& wave) { put(wave, 40, 1'000'000'000, 4); },
     "its sound is cut short, and plays as far as it goes", true},
    {"reserved_rate", PONG, [](std::string& mpeg) { mpeg[2] |= 0x0C; }, "it does not begin with a frame of sound",
     false},
    {"unreadable_tag", PONG,
     [](std::string& mpeg) { mpeg.insert(0, std::string("ID3\x04\x00\x00\x80\x00\x00\x00", 10)); },
     "its tag gives a size that cannot be read", false},
    {"junk_after_the_frames", PONG, [](std::string& mpeg) { mpeg += std::string(100, 'j'); },
     "it is cut after its last whole frame, 100 bytes from its end", true},
    {"tags_before_and_after", PONG,
     [](std::string& mpeg) {
         mpeg.insert(0, std::string("ID3\x04\x00\x00\x00\x00\x00\x0a", 10) + std::string(10, '\0'));
         mpeg += "TAG" + std::string(125, ' ');
     },
     nullptr, true},
};

// Through the real mixer, which decodes what it plays: each is named in one line, once, and no decoder ever sees a
// number that it would divide or allocate by wrongly.
TEST_F(AudioTest, ADamagedSoundHeaderIsRefusedOrHeldWithOneLine) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string scream = files::read(SCREAM).value();
    ASSERT_EQ(scream.substr(12, 4) + scream.substr(36, 4), "fmt data");
    for (const auto& [name, packaged, damage, said, plays] : HEADER_DAMAGES) {
        std::string sound = files::read(packaged).value();
        damage(sound);
        const std::string file = path(name + std::string(std::strchr(packaged, '.')));
        ASSERT_TRUE(files::write(file, sound));
        const CapturedStandardError captured;
        for (int round = 0; round < 2; ++round) {
            const int id = audio().play(file);
            EXPECT_EQ(id != Audio::INVALID_ID, plays) << name;
            step(5);
            EXPECT_EQ(audio().isPlaying(id), plays) << name;
            audio().stop(id);
        }
        const std::string line = "assets: error: " + std::string(plays ? "" : "cannot load ") + file + ": ";
        EXPECT_EQ(captured.text(), said ? line + said + "\n" : "") << name;
    }
}

/// Each frame keeps its header and has the rest garbled, at its own size.
std::string garbledBehindHeaders(std::string mpeg) {
    constexpr int KILOBITS[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    for (size_t at = 0; at + 4 <= mpeg.size();) {
        const auto header = [&](size_t i) { return static_cast<uint8_t>(mpeg[at + i]); };
        EXPECT_EQ(header(0) << 8 | header(1), 0xFFFB) << "not an MPEG-1 layer III frame at " << at;
        const size_t length = 144000 * KILOBITS[header(2) >> 4] / RATE + (header(2) >> 1 & 1);
        for (size_t i = at + 4; i < std::min(at + length, mpeg.size()); ++i) mpeg[i] ^= static_cast<char>(0xa5);
        at += length;
    }
    return mpeg;
}

// The header check passes such a file; its decoder finds it broken only as it plays it, on the sound device's thread,
// where what it writes is caught.
TEST_F(AudioTest, MusicThatBreaksAsItPlaysIsStoppedAndNamedOnceWithoutNoise) {
    write("theme.mp3", garbledBehindHeaders(files::read("maintheme.mp3").value()));
    recordOutput();
    // The device is open before the capture starts, for the driver writes a notice of its own.
    EXPECT_EQ(audio().play("absent.mp3"), Audio::INVALID_ID);
    const CapturedStandardError said;
    const int theme = audio().play(path("theme.mp3"), true);
    bool finished = false;
    audio().setFinishCallback(theme, [&] { finished = true; });
    runUntil([&] { return !audio().isPlaying(theme); });
    EXPECT_TRUE(finished);
    EXPECT_EQ(audio().play(path("theme.mp3")), Audio::INVALID_ID);

    EXPECT_TRUE(output().empty());
    const std::string lines = said.text();
    EXPECT_THAT(lines, StartsWith("assets: error: cannot load " + path("theme.mp3") + ": its decoder says: "));
    EXPECT_EQ(std::ranges::count(lines, '\n'), 1) << lines;
}

// A pipe that nothing writes to, where a sound was, would hold up whatever opened it until something did: the sound is
// read through the file layer, which does not wait for it, and no decoder opens it itself.
TEST_F(AudioTest, APipeWhereASoundWasIsNotWaitedFor) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const char* name : {"pipe.wav", "pipe.mp3"}) {
        ASSERT_EQ(mkfifo(path(name).c_str(), 0600), 0);
        EXPECT_EQ(audio().play(path(name)), Audio::INVALID_ID);
    }
    EXPECT_THAT(log::missingAssets(), testing::UnorderedElementsAre(path("pipe.wav"), path("pipe.mp3")));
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
