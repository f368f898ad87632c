/*
 * Turns the command line into one Request and runs the mode it names. Up to two leading words
 * become the mode and its file; the rest goes to Options, with the Request's own handler for the
 * options of this tool. Modes other than bench work on a GameRun built from the options and the
 * seed. Failures travel up as exceptions, which the entry point turns into a message and an exit
 * status.
 */
#include <charconv>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "playtest/Bench.h"
#include "playtest/Monkey.h"
#include "playtest/Yardsticks.h"

namespace {

constexpr const char* USAGE =
    "usage: playtest run FILE                      play a script; - reads standard input\n"
    "       playtest monkey --events N [--page N]  play at random, from the start or around one page\n"
    "       playtest bench [--only PATTERN]        measure the pages against the budgets\n\n"
    "  --seed N        the seed of every random draw (default 1)\n"
    "  --assets-over DIR  files of DIR stand in for the packaged ones of the same names\n";

struct Request {
    std::string mode, file;
    Options options;
    std::map<std::string, int> numbers = {{"--seed", 1}, {"--events", 1000}, {"--page", -1}, {"--from-line", 1}};
    std::string only = "*";

    // Returns false for a value it refuses. The contains() test comes first so that numbers[name]
    // cannot add an unknown name. Parsing must reach the end of the value: "12x" stops at the x
    // and is refused.
    bool takeOption(const std::string& name, const std::string& value) {
        if (name == "--only") return !(only = value).empty();
        if (name == "--assets-over") return engine::files::setAssetOverlay(value), !value.empty();
        const char* end = value.data() + value.size();
        return numbers.contains(name) && std::from_chars(value.data(), end, numbers[name]).ptr == end;
    }
};

Request parse(std::vector<std::string> arguments) {
    // Stops at the first option: "run - --seed 3" yields "run" and "-" and leaves "--seed 3". A
    // missing word comes back empty.
    const auto takeWord = [&] {
        if (arguments.empty() || arguments[0].starts_with("--")) return std::string();
        const std::string word = arguments[0];
        arguments.erase(arguments.begin());
        return word;
    };
    Request request;
    request.mode = takeWord();
    request.file = takeWord();
    const std::string error = request.options.parse(arguments, std::bind_front(&Request::takeOption, &request));
    if (!error.empty()) throw ScriptError(2, error);
    return request;
}

void carryOut(const Request& request) {
    // A negative seed wraps around: -1 becomes 4294967295.
    const uint32_t seed = request.numbers.at("--seed");
    if (request.mode == "bench") return runBench(request.options, seed, request.only);

    GameRun game(request.options, seed);
    if (request.mode == "run") {
        Script script(game);
        script.runFile(request.file, request.numbers.at("--from-line"));
        // Every script doubles as a check that whatever it showed or played was there to be loaded, but for what it
        // says was meant to be missing.
        requireNothingMissing(script.expectedMissing());
    } else if (request.mode == "monkey") {
        const int page = request.numbers.at("--page");
        // Page 0 is passed on as a page; a negative number, such as the default -1, means none.
        Monkey(game).play(request.numbers.at("--events"), page < 0 ? std::nullopt : std::optional(page));
    } else if (request.mode == "bench-scenario") {
        benchScenario(game, request.file);
    } else if (request.mode == "first-picture") {
        drawToTheEnd(game.player().runtime());
        // Another process can subtract its own reading from this one, as they share the clock.
        std::printf("%f\n", monotonicMilliseconds());
    } else {
        throw ScriptError(2, "say run, monkey or bench; try --help");
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Request request = parse({argv + 1, argv + argc});
        if (request.options.help) {
            std::printf("%s%s", USAGE, Options::helpText("an empty folder of its own, removed at the end").c_str());
        } else {
            carryOut(request);
        }
        return 0;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        // A ScriptError brings its own status, such as 2 for a bad option; other runtime errors
        // exit with 1.
        const auto* ofScript = dynamic_cast<const ScriptError*>(&error);
        return ofScript ? ofScript->status : 1;
    }
}
