#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "support/Damage.h"
#include "support/EngineTest.h"
#include "support/StandardError.h"

using namespace engine;

namespace {

constexpr double LOGO_SECONDS = 2.6;
/// The wait before the logo, and the title picture's wait, fade and stay.
constexpr double REST_OF_SPLASH = 0.5 + 1 + 0.3 + 4.5;

class SplashTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(SplashTest, HandsOverAfterItsTimelineAndFadesOnlyOnNewerDevices) {
    engine::setApiLevel(GetParam());
    ASSERT_TRUE(player().waitUntil([] { return Player::page() == "MainPage"; }, 20));
    EXPECT_NEAR(player().secondsPlayed(), REST_OF_SPLASH + LOGO_SECONDS, 0.2);
    EXPECT_EQ(engine::dispatcher().isDelivering(), GetParam() <= 22);
    player().wait(0.6f);
    EXPECT_TRUE(engine::dispatcher().isDelivering());
    EXPECT_EQ(engine::textures().find("splash_4_3.jpg"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ApiLevels, SplashTest, testing::Values(22, 23));

/// The same bytes in every place, which no reader takes for what the file was.
std::string unreadable(const std::string& file) {
    return std::string(files::read(file).value_or("x").size(), 'x');
}

/// The logo's animation made to last a day.
std::string everlastingLogo(const std::string& file) {
    std::string errors;
    Json::Value logo = json::parse(files::read(file).value_or(""), errors).value();
    for (const std::string& bone : logo["animations"]["animation"]["bones"].getMemberNames()) {
        for (Json::Value& timeline : logo["animations"]["animation"]["bones"][bone]) timeline.append(Json::Value());
        for (Json::Value& timeline : logo["animations"]["animation"]["bones"][bone]) {
            timeline[timeline.size() - 1] = timeline[timeline.size() - 2];
            timeline[timeline.size() - 1][0] = 86400;
        }
    }
    return json::write(logo);
}

std::string logoWithoutItsAnimation(const std::string& file) {
    std::string errors;
    Json::Value logo = json::parse(files::read(file).value_or(""), errors).value();
    logo["animations"]["idle"] = logo["animations"]["animation"];
    logo["animations"].removeMember("animation");
    return json::write(logo);
}

struct Damage {
    const char* file;
    std::string (*damaged)(const std::string& file);
    /// How long the logo may stand: not at all when it cannot be made, its own length when it shows blank.
    double fewestLogoSeconds, mostLogoSeconds;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.file;
}

class DamagedSplashTest : public GameTest, public testing::WithParamInterface<Damage> {
protected:
    ~DamagedSplashTest() override { files::setAssetOverlay(""); }

    void expectTheHouseDespite(const Damage& damage) {
        files::write(overlay_.path() + "/" + damage.file, damage.damaged(damage.file));
        files::setAssetOverlay(overlay_.path());
        setApiLevel(23);
        player().wait(0.3f);
        const Image paper = player().runtime().screenshot();
        for (const auto& [x, y] : {std::pair(0, 0),
                                   {paper.width() - 1, 0},
                                   {0, paper.height() - 1},
                                   {paper.width() - 1, paper.height() - 1},
                                   {paper.width() / 2, paper.height() / 2}})
            EXPECT_EQ(paper.at(x, y), Color4(255, 255, 255, 255)) << x << "," << y;
        ASSERT_TRUE(player().waitUntil([] { return Player::page() == "MainPage"; }, 30));
        EXPECT_GE(player().secondsPlayed(), REST_OF_SPLASH + damage.fewestLogoSeconds - 0.2);
        EXPECT_LE(player().secondsPlayed(), REST_OF_SPLASH + damage.mostLogoSeconds + 0.2);
        player().wait(0.6f);
        EXPECT_TRUE(dispatcher().isDelivering());
    }

private:
    TemporaryFolder overlay_;
};

TEST_P(DamagedSplashTest, GoesOnWithoutWhatCannotBeReadAndBringsTheHouse) {
    expectTheHouseDespite(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedSplashTest,
                         testing::Values(Damage{"LogoSpine.json", unreadable, 0, 0},
                                         Damage{"LogoSpine.json", logoWithoutItsAnimation, 0, 0},
                                         Damage{"LogoSpine.json", everlastingLogo, 10, 10},
                                         Damage{"LogoSpine.atlas", unreadable, 0, LOGO_SECONDS},
                                         Damage{"LogoSpine.png", unreadable, 0, LOGO_SECONDS},
                                         Damage{"bg_white.png", unreadable, LOGO_SECONDS, LOGO_SECONDS},
                                         Damage{"logoSoundTrack.mp3", unreadable, LOGO_SECONDS, LOGO_SECONDS}),
                         [](const testing::TestParamInfo<Damage>& info) { return std::to_string(info.index); });

/// Garbled inside at its own size, the second half of the logo's skeleton, or a stretch in the middle of its picture:
/// each reader finds it, and what it finds goes into the one line that names the file, whether the reader is the
/// game's own or a library that would have written to standard error itself.
class DamagedLogoTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedLogoTest, IsToldInOneLineThatNamesIt) {
    const std::string file = GetParam();
    std::string bytes = files::read(file).value();
    garble(bytes, bytes.size() / 2, file.ends_with(".png") ? bytes.size() / 2 + 64 : bytes.size());
    const TemporaryFolder overlay;
    files::write(overlay.path() + "/" + file, bytes);
    files::setAssetOverlay(overlay.path());
    const CapturedStandardError said;
    ASSERT_TRUE(player().waitUntil([] { return Player::page() == "MainPage"; }, 20));
    files::setAssetOverlay("");
    const std::string lines = said.text();
    EXPECT_THAT(lines, testing::StartsWith("assets: error: cannot load " + file + ": "));
    EXPECT_EQ(std::ranges::count(lines, '\n'), 1) << lines;
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedLogoTest, testing::Values("LogoSpine.json", "LogoSpine.png"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(10);
                         });

/// The house is built of its sheet's frames, and comes without them, with gaps where they would be.
class UnreadableMainSheetTest : public DamagedSplashTest {};

TEST_P(UnreadableMainSheetTest, StillBringsTheHouse) {
    expectTheHouseDespite(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachFile, UnreadableMainSheetTest,
                         testing::Values(Damage{"mainPage_UntitledSheet.plist", unreadable, LOGO_SECONDS, LOGO_SECONDS},
                                         Damage{"mainPage_UntitledSheet.png", unreadable, LOGO_SECONDS, LOGO_SECONDS}),
                         [](const testing::TestParamInfo<Damage>& info) { return std::to_string(info.index); });

}  // namespace
