#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"
#include "support/PackagedCopy.h"

using namespace engine;

namespace {

/// Taps and drags over the middle of the window, where each page has things to press.
constexpr char TOUCHES[] = R"(
tap 0.3,0.3
tap 0.7,0.3
tap 0.5,0.5
tap 0.3,0.7
tap 0.7,0.7
drag 0.2,0.3 0.8,0.6 0.5
drag 0.7,0.2 0.3,0.5 0.5
wait 2
)";

/// Each page, played by touches and left by the back key and by the home button, and each panel of the house, played
/// and closed. A room's first seconds are its entrance, in which the home button is still off the window.
std::string roomVisit(int page) {
    const std::string open = format("page %d\nawait input\n", page);
    return open + "wait 1\n" + TOUCHES + "back\nawait page MainPage\nawait input\n" + open +
           "wait 6\ntap home.png\nawait page MainPage\n";
}

std::string panelVisit(const std::string& button, const std::string& gate, const std::string& panel) {
    return "await page MainPage\nawait input\nwait 2\ntap " + button + "\n" + gate + "await panel " + panel +
           "\nwait 1.5\n" + TOUCHES + "back\nwait 1\nback\nawait no-panel " + panel + "\nexpect page MainPage\n";
}

struct Visit {
    const char* name;
    std::string lines;
    Size window;
};

const Visit VISITS[] = {
    {"House",
     "await page MainPage\nawait input\nwait 2\ndrag 0.3,0.5 0.7,0.5 0.5\nback\nawait panel KORVO_MessageBox\nwait 1\n"
     "tap btncancel.png\nawait no-panel KORVO_MessageBox\ntap btn_wardrobe_home.png\nawait page BedroomPage\n",
     {768, 1024}},
    {"Bedroom", roomVisit(1), {720, 1560}},
    {"Creator", roomVisit(2), {768, 1024}},
    {"Park", roomVisit(3), {640, 960}},
    {"Bathroom", roomVisit(4), {768, 1024}},
    {"Sink", roomVisit(5), {720, 1280}},
    {"Washer", roomVisit(6), {768, 1024}},
    {"Drying", roomVisit(7), {720, 1560}},
    {"Ironing", roomVisit(8), {768, 1024}},
    {"MudFight", roomVisit(9), {640, 960}},
    {"Gate",
     "await page MainPage\nawait input\nwait 2\ntap btn_cfg_home.png\nawait panel KORVO_KidsControlPopUp\n"
     "gate wrong\nwait 1\nback\nawait no-panel KORVO_KidsControlPopUp\n",
     {768, 1024}},
    {"Settings", panelVisit("btn_cfg_home.png", "gate right\n", "KORVO_Plus_Settings_Panel"), {720, 1560}},
    {"Info",
     "set PELLWICK_PLUS_UI_ENABLED false\n" + panelVisit("btn_cfg_home.png", "gate right\n", "KORVO_InfoLayer"),
     {768, 1024}},
    {"Catalogue", panelVisit("btn_adv.png", "", "KORVO_Plus_Store_Panel"), {768, 1024}},
    {"OlderStore",
     "set PELLWICK_PLUS_UI_ENABLED false\n" + panelVisit("btn_adv.png", "", "KORVO_Store_Panel"),
     {640, 960}},
};

void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.name;
}

bool isDamaged(const std::string& name) {
    const std::string kind = std::filesystem::path(name).extension();
    return kind == ".png" || kind == ".jpg" || kind == ".plist" || kind == ".ttf" || kind == ".mp3" || kind == ".wav";
}

/// Every packaged picture, sheet, animation, particle file, font and sound, each garbled at its own size, stands in
/// for its file; the indexes, the catalogue, the texts and the drum's scene stay whole.
class DamagedFilesTest : public GameTest, public testing::WithParamInterface<Visit> {
protected:
    DamagedFilesTest() : GameTest({.size = GetParam().window, .language = "en"}) {
        std::istringstream list(files::read(files::PACKAGED_LIST).value());
        for (std::string line; std::getline(list, line) && line != "end";) {
            const std::string name = line.substr(line.find(' ') + 1);
            if (!isDamaged(name)) continue;
            std::string bytes = files::read(name).value();
            for (char& byte : bytes) byte ^= static_cast<char>(0xa5);
            files::write(damaged_.path() + "/" + name, bytes);
            ++damagedCount_;
        }
        files::setAssetOverlay(damaged_.path());
    }

    ~DamagedFilesTest() override { files::setAssetOverlay({}); }

    TemporaryFolder damaged_;
    int damagedCount_ = 0;
};

}  // namespace

// The page opens with gaps, answers touches and lets the player go; each file that it could not load is logged once.
TEST_P(DamagedFilesTest, EveryPageAndPanelPlaysOnWithGapsWhereItsFilesWere) {
    ASSERT_GT(damagedCount_, 700);
    std::vector<std::string> lines;
    log::setSink([&](const std::string& line) { lines.push_back(line); });
    play("set TUTORIAL_STATE 11\n" + GetParam().lines);
    log::setSink({});

    EXPECT_GT(log::missingAssets().size(), 50);
    EXPECT_THAT(lines, testing::Each(testing::StartsWith("assets: error: cannot load ")));
    EXPECT_EQ(lines.size(), log::missingAssets().size());
}

INSTANTIATE_TEST_SUITE_P(Pages, DamagedFilesTest, testing::ValuesIn(VISITS),
                         [](const auto& visit) { return std::string(visit.param.name); });

using MissingFrameTest = GameTest;

// A frame that its sheet lacks leaves the house as it was but for that hotspot.
TEST_F(MissingFrameTest, AFrameMissingFromTheHouseSheetLeavesOnlyItsGap) {
    constexpr char SHEET[] = "mainPage_UntitledSheet.plist";
    constexpr char FRAME[] = "btn_bathtub_home.png";
    std::string sheet = files::read(SHEET).value();
    const size_t start = sheet.find(std::string("<key>") + FRAME + "</key>");
    ASSERT_NE(start, std::string::npos);
    sheet.erase(start, sheet.find("</dict>", start) + std::string_view("</dict>").size() - start);
    const TemporaryFolder over;
    files::write(over.path() + "/" + SHEET, sheet);
    files::setAssetOverlay(over.path());

    play(
        "set TUTORIAL_STATE 11\nawait page MainPage\nawait input\nwait 2\nexpect picture btn_sink_home.png\n"
        "tap btn_sink_home.png\nawait page SinkPage\nawait input\nwait 6\ntap home.png\nawait page MainPage\n");
    EXPECT_EQ(log::missingAssets(), std::vector<std::string>{FRAME});
    files::setAssetOverlay({});
}

struct Played {
    int status;
    std::string said;
};

/// Plays the copy with the playtest beside it: `before`, then, once that has printed a state, `damage` and `after`. A
/// game that hangs is stopped after three minutes, and its status then says so.
Played playDamaging(const PackagedCopy& copy, const std::string& before, const std::function<void()>& damage,
                    const std::string& after) {
    copy.addProgram("playtest");
    const std::string output = copy.place() + "/output";
    FILE* game = popen(("timeout -k 5 180 " + copy.place() + "/playtest run - >" + output + " 2>&1").c_str(), "w");
    if (!game) return {-1, "cannot start playtest"};
    const auto send = [&](const std::string& lines) {
        std::fputs(lines.c_str(), game);
        std::fflush(game);
    };
    send(before);
    for (int tries = 0; tries < 600 && files::read(output).value_or("").find("\"page\"") == std::string::npos; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    damage();
    send(after);
    const int status = pclose(game);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, files::read(output).value_or("")};
}

constexpr char AT_HOME[] = "set TUTORIAL_STATE 11\nawait page MainPage\nstate\n";

// A room's background that goes while the game runs leaves its gap too, and a script says when that is meant.
TEST(DamagedFilesAfterTheStartTest, ARoomWhoseBackgroundWentOpensWithoutIt) {
    constexpr char BACKGROUND[] = "sfondo_BathroomPage.jpg";
    for (const bool isExpected : {true, false}) {
        const PackagedCopy copy;
        const auto [status, said] = playDamaging(
            copy, AT_HOME, [&] { copy.remove(BACKGROUND); },
            std::string("page 4\nawait input\nwait 6\ntap home.png\nawait page MainPage\n") +
                (isExpected ? "expect missing sfondo_*\n" : ""));
        EXPECT_EQ(status, isExpected ? 0 : 1) << said;
        EXPECT_EQ(std::ranges::count(said, '\n'), isExpected ? 2 : 3) << said;
        EXPECT_THAT(said, testing::HasSubstr(std::string("assets: error: cannot load ") + BACKGROUND + "\n"));
    }
}

// A pipe put in a sheet's place while the game runs is refused rather than waited on: the next room opens without the
// sheet's frames, names the sheet in one line, and lets the child go home.
TEST(DamagedFilesAfterTheStartTest, APipeInPlaceOfASheetLeavesTheNextRoomWithoutItsFrames) {
    constexpr char SHEET[] = "bathroom_UntitledSheet.plist";
    const PackagedCopy copy;
    const auto [status, said] = playDamaging(
        copy, AT_HOME,
        [&] {
            copy.remove(SHEET);
            ASSERT_EQ(mkfifo((copy.folder() + SHEET).c_str(), 0600), 0);
        },
        std::string("page 4\nawait input\nwait 6\ntap home.png\nawait page MainPage\nexpect missing ") + SHEET +
            "\nexpect missing *_BathroomPage.png\n");
    EXPECT_EQ(status, 0) << said;
    std::istringstream lines(said);
    std::vector<std::string> others;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("{") && !line.ends_with("_BathroomPage.png")) others.push_back(line);
    }
    EXPECT_EQ(others,
              std::vector<std::string>{std::string("assets: error: cannot load ") + SHEET + ": is not a regular file"});
}

// The tutorial's hand, whose frames would each show for a moment no step can hold and which never ends, shows each
// frame for a step instead, and the house goes on.
TEST(DamagedFilesAfterTheStartTest, AHandOfFramesTooShortToShowPlaysAtTheFastestAStepCanShow) {
    constexpr char ANIMATIONS[] = "HintManager_SheetAnimations.plist";
    const PackagedCopy copy;
    const std::string hand =
        std::regex_replace(files::read(ANIMATIONS).value(), std::regex("<key>delay</key>\\s*<real>[^<]*</real>"),
                           "<key>delay</key><real>1e-30</real><key>loops</key><integer>-1</integer>");
    ASSERT_NE(hand.find("1e-30"), std::string::npos);
    copy.replace(ANIMATIONS, hand);
    const auto [status, said] = playDamaging(
        copy, "await page MainPage\nstate\n", [] {},
        "await picture finger_*.png\nwait 5\nexpect page MainPage\nexpect picture finger_*.png\n");
    EXPECT_EQ(status, 0) << said;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}
