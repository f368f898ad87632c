/*
 * Runs the built splotchly and playtest programs as child processes and judges them by their exit
 * status and by what they print. A test lists command lines in a table and hands each to shell(),
 * which runs it in the fixture's folder and reads both output streams back as one text. The checks
 * look for the reason in that text and count its newlines. Tests of damaged files first build a
 * PackagedCopy, spoil it and start the programs inside it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "playtest/GameRun.h"
#include "playtest/Process.h"
#include "support/PackagedCopy.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// GoogleTest makes a new fixture for each test, so the commands of one test share a folder and
// those of another do not see it.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
    };

    /// Runs a shell command in an empty folder, with the built programs on the path.
    Outcome shell(const std::string& command) {
        // The test binary's own folder goes first on the path, so programs built beside it win
        // over others of the same name.
        const std::string programs = std::filesystem::path(ownProgram()).parent_path();
        // After -c, sh takes the next arguments as $0 and $1, so both paths arrive without quoting
        // of their own. The parentheses send the errors of a whole pipeline to the output, not
        // just those of its last command.
        const std::string line = "cd \"$0\"; PATH=\"$1:$PATH\"; (" + command + ") 2>&1";
        // For a pipeline the shell returns the status of its last command: playtest, not the
        // printf or echo that feeds it.
        const int status = runProgram({"/bin/sh", "-c", line, folder_.path(), programs}, folder_.path() + "/output");
        return {status, read("output")};
    }

    std::string read(const std::string& name) { return files::read(folder_.path() + "/" + name).value_or(""); }

private:
    TemporaryFolder folder_;
};

}  // namespace

TEST_F(ProgramsTest, TheGameSaysInOneLineWhyItCannotStart) {
    // A command line that cannot be used ends with 2, anything else with 1.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"splotchly --colour red", "--colour", 2},
        {"splotchly --size 768", "--size", 2},
        {"splotchly --lang", "--lang", 2},
        {"splotchly --server http://localhost:9/", "\"--server http://localhost:9/\" without --host", 2},
        {"playtest run - --server http://localhost:9/", "without --host", 2},
        {"splotchly --data-dir /dev/null/saves", "data folder", 1},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER splotchly --data-dir .", "display",
         1},
        {"SDL_VIDEODRIVER=dummy splotchly --data-dir .", "OpenGL", 1},
    };
    // With --data-dir . the last two cases get past the data folder: one then stops for want of a
    // display, the other, given SDL's dummy driver, stops at OpenGL.
    for (const auto& [command, reason, expected] : cases) {
        const auto [status, output] = shell(command);
        EXPECT_EQ(status, expected) << command;
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(ProgramsTest, ALanguageThatTheGameLacksIsNamedAndPlaysInEnglish) {
    // This text becomes printf's format within single quotes, so it must hold no percent sign and
    // no single quote.
    const std::string script =
        "set TUTORIAL_STATE 11\nawait page MainPage\nawait input\nwait 2\ntap btn_cfg_home.png\ngate right\nwait 1.5\n";
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"sv", "Rate Splotchly", true},
        {"it", "Vota Splotchly", false},
        {"pt-BR", "Avalie o Splotchly", false},
    };
    for (const auto& [language, rating, named] : cases) {
        const auto [status, output] =
            shell("printf '" + script + "expect text \"" + rating + "\"\n' | playtest run - --lang " + language);
        // A failed expect line ends playtest with 1, so 0 means that the rating text was found.
        EXPECT_EQ(status, 0) << output;
        const bool saysIt = output.find("no language \"" + language + "\"") != std::string::npos;
        EXPECT_EQ(saysIt, named) << output;
        EXPECT_EQ(std::ranges::count(output, '\n'), named ? 1 : 0) << output;
    }
}

TEST_F(ProgramsTest, TheGameAndPlaytestRefuseDamagedFilesInOneLineBeforeAWindowOpens) {
    const PackagedCopy copy;
    const std::vector<std::string> names = copy.listed();
    // at() throws if fewer than 301 names are listed, which also covers the plain names[200]
    // below.
    copy.remove(names.at(300));
    copy.cutShort(names.at(200));
    copy.addProgram("splotchly");
    copy.addProgram("playtest");
    // The message names file 200, the earlier in the list, although file 300 was damaged first;
    // the other only shows in the count.
    const std::string reason = "\"" + names[200] + "\" is missing or has the wrong size, and 2 files in all";
    // Without a display the game would fail at its window, after the check.
    const std::string display = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER ";
    for (const std::string& program :
         {display + copy.place() + "/splotchly --data-dir .", "echo 'wait 1' | " + copy.place() + "/playtest run -"}) {
        const auto [status, output] = shell(program);
        EXPECT_EQ(status, 1) << program;
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(ProgramsTest, TheGameAndPlaytestRefuseADamagedIndexOfPicturesInOneLineBeforeAWindowOpens) {
    std::string errors;
    const Json::Value index = json::parse(files::read("pictures.json").value_or(""), errors).value_or(Json::Value());
    ASSERT_TRUE(index.isObject() && !index.empty()) << errors;
    const std::string picture = index.getMemberNames().front();
    // Spoils one entry in a fresh copy of the good index. The entry must itself be valid JSON, or
    // value() throws.
    const auto withEntry = [&](const std::string& entry) {
        Json::Value damaged = index;
        damaged[picture] = json::parse(entry, errors).value();
        return json::write(damaged);
    };
    const std::string whole = json::write(index);
    // The first case swaps the last character for a blank, so the length stays and only the syntax
    // breaks. Most entries with numbers bend one place of [512, 512, 7]. The name with a NUL needs
    // its length of 19 spelled out, or the string would end at the NUL.
    const std::pair<std::string, std::string> cases[] = {
        {whole.substr(0, whole.size() - 1) + " ", "does not parse"},
        {"[" + whole + "]", "is not an object"},
        {withEntry("\"large\""), picture},
        {withEntry("[512, 512]"), picture},
        {whole + "]}x", "Extra non-whitespace"},
        {whole + std::string(3000, '#'), "Extra non-whitespace"},
        {whole + " // the rest", "A comment"},
        {whole + std::string(1, '\0') + "]}x", "A NUL byte"},
        {std::string("{\"bad\0name.png\": 7}", 19), "\"bad\\x00name.png\""},
        {withEntry("[1e40, 512, 7]"), picture},
        {withEntry("[512, 1e38, 7]"), picture},
        {withEntry("[16385, 512, 7]"), picture},
        {withEntry("[512, 1e-300, 7]"), picture},
        {withEntry("[512, 0, 7]"), picture},
        {withEntry("[512, -3, 7]"), picture},
        {withEntry("[\"512\", 512, 7]"), picture},
        {withEntry("[512, 512, -1]"), picture},
        {withEntry("[512, 512, 1099511627776]"), picture},
        {withEntry("[512, 512, 7.5]"), picture},
        {withEntry("[512, 512, \"7\"]"), picture},
    };
    const std::string display = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER ";
    for (const auto& [content, named] : cases) {
        // A new copy for each content keeps one kind of damage from hiding the next.
        const PackagedCopy copy;
        copy.replace("pictures.json", content);
        copy.addProgram("splotchly");
        copy.addProgram("playtest");
        for (const std::string& program : {display + copy.place() + "/splotchly --data-dir .",
                                           "echo 'wait 1' | " + copy.place() + "/playtest run -"}) {
            const auto [status, output] = shell(program);
            EXPECT_EQ(status, 1) << program;
            EXPECT_THAT(output, HasSubstr("damaged: \"pictures.json\""));
            EXPECT_THAT(output, HasSubstr(named));
            EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        }
    }
}

TEST_F(ProgramsTest, PlaytestTellsAFailedLineFromAnUnreadableOne) {
    const std::pair<std::string, int> cases[] = {
        {"expect key COUNT 3", 0}, {"expect key COUNT 4", 1}, {"tap nowhere.png", 1}, {"wait soon", 2}, {"dance", 2}};
    for (const auto& [line, expected] : cases) {
        const auto [status, output] = shell("printf 'set COUNT 3\\n" + line + "\\n' | playtest run -");
        EXPECT_EQ(status, expected) << output;
        EXPECT_EQ(output.find(":2: " + line) != std::string::npos, expected != 0) << output;
    }
}
