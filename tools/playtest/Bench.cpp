/*
 * Measures the game partly in this process and partly in children. The floor and the sprite race
 * run on a game held here, while the start-up rounds and the scenarios each run a program whose
 * output goes to a file in a temporary folder and is parsed from there. A child that fails ends
 * the whole bench with a ScriptError. Page times are kept in milliseconds and divided by the floor
 * only for the table, so the JSON line holds the undivided figures.
 */
#include "playtest/Bench.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "playtest/JsonLine.h"
#include "playtest/Process.h"
#include "playtest/Script.h"
#include "playtest/Yardsticks.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

constexpr double BYTES_A_MEGABYTE = 1 << 20;

fs::path besideProgram(const std::string& name) {
    return fs::path(ownProgram()).parent_path() / name;
}

Json::Value measurePages(const Options& options, uint32_t seed, const std::string& pattern) {
    // A directory lists its files in no fixed order; the set sorts them by path, so that runs
    // measure the scenarios in the same order.
    std::set<fs::path> scenarios;
    std::error_code none;
    // With an error code passed in, a missing folder gives an empty range instead of an exception,
    // and the pages come out as an empty object.
    for (const fs::path& path : fs::directory_iterator(besideProgram("bench"), none)) {
        if (path.extension() == ".play" && matches(pattern, path.stem())) scenarios.insert(path);
    }

    const TemporaryFolder folder;
    const std::string output = folder.path() + "/figures.json";
    Json::Value pages(Json::objectValue);
    for (const fs::path& scenario : scenarios) {
        std::vector<std::string> command = {ownProgram(), "bench-scenario", scenario};
        appendOptions(command, options, seed);
        if (runProgram(command, output) != 0) throw ScriptError(1, scenario.string() + " failed");
        std::ifstream(output) >> pages[scenario.stem()];
    }
    return pages;
}

/// The time from starting the game to its first picture, over that of a program with a bare GL window. The first
/// round of each only warms the system's caches, and is not counted.
double measureStart(const Options& options, uint32_t seed) {
    constexpr int ROUNDS = 15;
    std::vector<std::string> game = {ownProgram(), "first-picture"};
    appendOptions(game, options, seed);
    const TemporaryFolder folder;
    const auto millisecondsToPicture = [output = folder.path() + "/time"](const std::vector<std::string>& command) {
        const double started = monotonicMilliseconds();
        double shown = 0;
        if (runProgram(command, output) != 0 || !(std::ifstream(output) >> shown))
            throw ScriptError(1, command[0] + " failed");
        // The program prints the moment of its picture, not a duration, so the difference also
        // covers the launch of the process: started at 5000 and shown at 5180 makes 180 ms.
        return shown - started;
    };

    Samples ours, bare;
    // The two programs take turns, so that a change in the machine's load falls on both. Rounds
    // run from -1 to 14, which leaves fifteen samples of each.
    for (int round = -1; round < ROUNDS; ++round) {
        const double ourTime = millisecondsToPicture(game);
        const double bareTime = millisecondsToPicture({besideProgram("bare_window")});
        if (round < 0) continue;
        ours.add(ourTime);
        bare.add(bareTime);
    }
    // One unusually slow round hardly moves a median, as it would a mean.
    return ours.median() / bare.median();
}

void printTable(const Json::Value& figures) {
    const double floor = figures["floor_ms"].asDouble();
    std::printf("floor                          %.2f ms\n", floor);
    std::printf("2,000 sprites against SDL      %.2f times (budget 1.0)\n", figures["sprites_vs_sdl"].asDouble());
    std::printf("start against a bare window    %.2f times (budget 1.5)\n\n", figures["start_vs_bare"].asDouble());
    std::printf("%-16s %12s %12s %12s %11s %11s\n", "in floors", "frame p95", "logic", "cold build", "draw calls",
                "texture MB");
    std::printf("%-16s %12s %12s %12s %11s %11s\n", "(budget)", "3", "0.25", "25", "80", "128");
    for (const std::string& name : figures["pages"].getMemberNames()) {
        // Only the three times are divided by the floor: a 12 ms frame on a 4 ms floor prints as
        // 3.00, just on its budget. Draw calls and megabytes are printed as they are.
        const Json::Value& page = figures["pages"][name];
        std::printf("%-16s %12.2f %12.3f %12.1f %11d %11.1f\n", name.c_str(), page["frame_p95_ms"].asDouble() / floor,
                    page["logic_ms"].asDouble() / floor, page["build_ms"].asDouble() / floor,
                    page["draw_calls"].asInt(), page["texture_mb"].asDouble());
    }
}

}  // namespace

void runBench(const Options& options, uint32_t seed, const std::string& pattern) {
    Json::Value figures;
    GameRun game(options, seed);
    figures["floor_ms"] = measureFloor();
    figures["sprites_vs_sdl"] = raceSpritesAgainstSdl(game.player().runtime());
    figures["start_vs_bare"] = measureStart(options, seed);
    figures["pages"] = measurePages(options, seed, pattern);
    printTable(figures);
    printLine(figures);
}

void benchScenario(GameRun& game, const std::string& path) {
    Samples frames, logic;
    double build = 0;
    size_t drawCalls = 0, textureBytes = 0;
    const auto timeFrame = [&] {
        Runtime& runtime = game.player().runtime();
        // Stepping the game and filling the draw list count as logic, and drawing is added on top
        // for the frame: 2 ms of logic and 6 ms of drawing are noted as 2 and 8. Draw calls and
        // texture bytes keep their highest value over the frames.
        const double logicTime = millisecondsOf([&] {
            runtime.step();
            drawCalls = std::max(drawCalls, runtime.fillDrawList().drawCalls());
        });
        logic.add(logicTime);
        frames.add(logicTime + millisecondsOf([&] { drawToTheEnd(runtime); }));
        textureBytes = std::max(textureBytes, Texture::totalBytes());
    };

    Script script(game);
    script.define("page", [&](Script::Words& words) {
        // As in the game's own loop, the first picture has shown and the driver has built its pipelines.
        drawToTheEnd(game.player().runtime());
        game.player().runtime().warmUp();
        build = millisecondsOf([&] {
            if (!game.openPage(words.number())) throw ScriptError(1, "there is no such page");
        });
    });
    script.define("measure", [&](Script::Words&) {
        drawToTheEnd(game.player().runtime());  // The driver compiles its shaders at their first use.
        // From here on the player calls timeFrame in place of its own stepping, so timeFrame has
        // to step the runtime itself or the game would stand still.
        game.player().setFrameRunner(timeFrame);
    });
    script.runFile(path);

    Json::Value figures;
    figures["frame_p95_ms"] = frames.percentile(95);
    figures["logic_ms"] = logic.mean();
    figures["build_ms"] = build;
    figures["draw_calls"] = Json::UInt64(drawCalls);
    figures["texture_mb"] = textureBytes / BYTES_A_MEGABYTE;
    printLine(figures);
}
