/*
 * Runs play scripts line by line against one game. runFile() turns a file or standard input into a
 * source of numbered lines, run() pulls them one at a time, and runLine() hands the words of each
 * to the command of that name, which takes its arguments from the left. Most commands act through
 * the game's player. A refusal is thrown as a ScriptError, to which run() adds file and line on
 * the way out. `repeat` is handled in run(), as it needs the source itself, and `restart` leaves
 * the remaining lines to a new process.
 */
#include "playtest/Script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Stage.h"
#include "host/StandInHost.h"
#include "host/StandInServer.h"
#include "playtest/Damage.h"
#include "playtest/JsonLine.h"
#include "playtest/Process.h"

using namespace engine;

namespace {

constexpr int FAILED = 1;
constexpr int UNREADABLE = 2;
constexpr float AWAIT_SECONDS = 60;
/// The parental gate takes no answer while it slides in or shakes.
constexpr float GATE_READING_SECONDS = 1.5f;

template <class List>
bool anyMatches(const std::string& pattern, const List& names) {
    return std::ranges::any_of(names, [&](const std::string& name) { return matches(pattern, name); });
}

std::optional<Vec2> parsePair(const std::string& text) {
    Vec2 pair;
    char excess = 0;
    // The %c catches anything after the pair: "0.5,0.2" reads two items and passes, "0.5,0.2x"
    // reads three and "0.5" only one, so both are refused.
    if (std::sscanf(text.c_str(), "%f,%f%c", &pair.x, &pair.y, &excess) != 2) return std::nullopt;
    return pair;
}

Json::Value toJson(const std::vector<std::string>& texts) {
    Json::Value list(Json::arrayValue);
    for (const std::string& text : texts) list.append(text);
    return list;
}

// Position and size are shares of the window, the same unit target() takes, so a script can tap
// the printed x and y. A box centred at 480 in a window 960 wide gives x = 0.5.
Json::Value toJson(const Player::Sight& sight) {
    const Size window = stage().windowSize();
    Json::Value picture;
    picture["name"] = sight.name;
    picture["x"] = sight.box.midX() / window.width;
    picture["y"] = sight.box.midY() / window.height;
    picture["w"] = sight.box.size.width / window.width;
    picture["h"] = sight.box.size.height / window.height;
    picture["opacity"] = sight.node->getDisplayedColor().a;
    return picture;
}

void printState() {
    Json::Value state;
    state["page"] = Player::page();
    state["panels"] = toJson(Player::panels());
    // Set up front, so that an empty screen prints empty lists and not nulls.
    state["pictures"] = state["texts"] = Json::arrayValue;
    for (const auto& picture : Player::pictures()) state["pictures"].append(toJson(picture));
    for (const auto& text : Player::texts()) state["texts"].append(text.name);
    state["loops"] = toJson(audio().loops());
    state["missing"] = toJson(log::missingAssets());
    printLine(state);
}

}  // namespace

// Splits at white space outside quotes. `tap "text:Play now" # go` gives `tap` and `text:Play
// now`. A `#` starts a comment only between words, so `a#b` stays whole. A quote left open runs to
// the end of the line.
Script::Words::Words(const std::string& line) {
    bool inWord = false, quoted = false;
    for (const char c : line) {
        if (c == '#' && !inWord) break;
        if (std::isspace(static_cast<unsigned char>(c)) && !quoted) {
            inWord = false;
            continue;
        }
        // The word is begun before the quote is looked at, so `""` counts as an empty word.
        if (!std::exchange(inWord, true)) words_.emplace_back();
        if (c == '"') {
            quoted = !quoted;
        } else {
            words_.back() += c;
        }
    }
}

std::string Script::Words::word() {
    if (isEmpty()) throw ScriptError(UNREADABLE, "an argument is missing");
    return words_[next_++];
}

// The whole word must be a finite number: "1.5s" fails because reading stops at the "s", and "inf"
// and "nan" are read but refused.
float Script::Words::number() {
    const std::string text = word();
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || *end != '\0' || !std::isfinite(value))
        throw ScriptError(UNREADABLE, "not a number: " + text);
    return value;
}

// Words are joined by single spaces, so wider gaps survive only inside quotes. At least one word
// must be left; `""` passes an empty text.
std::string Script::Words::rest() {
    std::string text = word();
    while (!isEmpty()) text += " " + word();
    return text;
}

// Most handlers hold `this`, so a copied Script would still run its commands on the first one.
Script::Script(GameRun& game) : game_(game) {
    defineInput();
    defineChecks();
    defineGameControl();
    defineHostControl();
}

void Script::defineInput() {
    define("tap", [this](Words& words) {
        const Vec2 place = target(words);
        // The finger is optional and has to be read last, since numberOr() takes whatever word
        // comes next.
        player().tap(place, words.numberOr(0));
    });
    define("down", [this](Words& words) {
        const Vec2 place = target(words);
        player().down(place, words.numberOr(0));
    });
    define("move", [this](Words& words) {
        const Vec2 place = target(words);
        const float seconds = words.number();
        player().move(place, seconds, words.numberOr(0));
    });
    define("drag", [this](Words& words) {
        // Both places are looked up before the finger goes down, so a target that moves during the
        // drag is not followed.
        const Vec2 from = target(words), to = target(words);
        const float seconds = words.number();
        player().drag(from, to, seconds, words.numberOr(0));
    });
    define("up", [this](Words& words) { player().up(words.numberOr(0)); });
    define("gate", [this](Words& words) { answerGate(words.word()); });
    define("back", [this](Words&) { player().press(Key::Back); });
    define("type", [this](Words& words) { player().type(words.rest()); });
}

void Script::defineChecks() {
    // `expect` and `await` differ only in the time they grant. The condition is parsed once, when
    // the command runs, and then tested against the live game.
    const auto checkWithin = [this](float seconds) {
        return [this, seconds](Words& words) {
            if (!player().waitUntil(condition(words), seconds))
                throw ScriptError(FAILED, "not so, on " + Player::page());
        };
    };
    define("expect", checkWithin(0));
    define("await", checkWithin(AWAIT_SECONDS));
    define("state", [this](Words&) {
        player();
        printState();
    });
    define("shot", [this](Words& words) {
        if (!player().runtime().screenshot(true).save(words.word()))
            throw ScriptError(FAILED, "cannot save the picture");
    });
}

void Script::defineGameControl() {
    define("set", [](Words& words) {
        const std::string key = words.word();
        store().setString(key, words.rest());
    });
    define("page", [this](Words& words) {
        if (!game_.openPage(words.number())) throw ScriptError(FAILED, "there is no such page");
    });
    define("wait", [this](Words& words) { player().wait(words.number()); });
    // Given in minutes: `skip 5` puts the clock forward by 300 seconds.
    define("skip", [this](Words& words) { player().skipTime(60.0 * words.number()); });
    define("background", [this](Words&) { player().runtime().enterBackground(); });
    define("foreground", [this](Words&) { player().runtime().enterForeground(); });
    define("restart", [this](Words&) { restart(); });
    define("damage", [this](Words& words) {
        // Taken in a statement of its own, because the order in which the arguments of one call
        // are evaluated is not fixed.
        const std::string name = words.word();
        damageDataFile(name, words.word());
    });
    // The path is relative to the folder of the script being run, so "b" included from "plays/a"
    // is "plays/b". An absolute path is used as it is.
    define("include", [this](Words& words) { runFile(std::filesystem::path(path_).parent_path() / words.word()); });
}

void Script::defineHostControl() {
    define("host", [](Words& words) {
        if (!standInHost::tell(words.rest()))
            throw ScriptError(UNREADABLE, "no host takes this order; is --host given?");
    });
    define("server", [this](Words& words) {
        const std::string order = words.rest();
        player();
        if (!tellStandInServer(order))
            throw ScriptError(UNREADABLE, "the stand-in server takes no such order; is --host given without --server?");
    });
    define("settle", [this](Words&) {
        player();
        if (!settleNetwork()) throw ScriptError(FAILED, "a transfer does not end");
    });
}

// Reads the sum off the screen and taps a button by its picture name. "3 + 4 =" gives 3 and, after
// the plus sign, 4, so "right" taps kidscontrol_btn_7.png and "wrong" taps kidscontrol_btn_1.png.
void Script::answerGate(const std::string& how) {
    if (how != "right" && how != "wrong") throw ScriptError(UNREADABLE, "an answer is \"right\" or \"wrong\"");
    player().wait(GATE_READING_SECONDS);
    const auto question = Player::findText("? + ? =");
    if (!question) throw ScriptError(FAILED, "no sum is on screen, on " + Player::page());
    const int sum =
        leadingInteger(question->name) + leadingInteger(question->name.substr(question->name.find('+') + 1));
    // Both terms are at least 1, so 1 is never the answer.
    Words button(format("kidscontrol_btn_%d.png", how == "right" ? sum : 1));
    // Going through target() means that a button not on screen fails with the usual message.
    player().tap(target(button));
}

void Script::damageDataFile(const std::string& name, const std::string& how) {
    player();
    const std::string path = files::writableDirectory() + name;
    const std::optional<std::string> bytes = files::read(path);
    // Both checks come before the write, so a mistyped order leaves the file as it was.
    if (how != "cut" && how != "garble") throw ScriptError(UNREADABLE, "a file is damaged by \"cut\" or \"garble\"");
    if (!bytes) throw ScriptError(FAILED, "the data folder holds no " + name);
    if (!files::write(path, how == "cut" ? damage::cutShort(*bytes) : damage::garbled(*bytes)))
        throw ScriptError(FAILED, "cannot write " + name);
}

// Calls pile up in `hostCalls_` and stay there. One call therefore satisfies each later check that
// matches it, and a `no-call` check on it fails from then on.
bool Script::hostWasCalled(const std::string& pattern) {
    std::ranges::move(standInHost::takeCalls(), std::back_inserter(hostCalls_));
    return anyMatches(pattern, hostCalls_);
}

Vec2 Script::target(Words& words) {
    player();
    std::string name = words.word();
    if (const auto share = parsePair(name)) return *share * stage().windowSize().toVec2();

    const size_t at = name.rfind('@');
    const auto within = at == std::string::npos ? std::nullopt : parsePair(name.substr(at + 1));
    if (within) name.erase(at);
    constexpr std::string_view TEXT = "text:";
    const auto sight = name.starts_with(TEXT) ? Player::findText(name.substr(TEXT.size())) : Player::findPicture(name);
    if (!sight) throw ScriptError(FAILED, name + " is not on screen, on " + Player::page());
    return within ? sight->box.at(within->x, within->y) : sight->box.centre();
}

// Takes its words now and returns a test that can be called again and again. A leading "no-" turns
// the result round. In `key lang de`, "lang" is the key and "de" the value; `input` takes no
// value.
std::function<bool()> Script::condition(Words& words) {
    std::string kind = words.word();
    const bool wanted = !kind.starts_with("no-");
    if (!wanted) kind.erase(0, 3);
    const std::string key = kind == "key" ? words.word() : "";
    const std::string value = kind == "input" ? "" : words.rest();

    // The tests capture copies, as they outlive this call. `page` and `key` compare exactly, while
    // the other kinds that take a value accept wildcards.
    const std::map<std::string, std::function<bool()>> kinds = {
        {"page", [=] { return Player::page() == value; }},
        {"panel", [=] { return anyMatches(value, Player::panels()); }},
        {"picture", [=] { return Player::findPicture(value).has_value(); }},
        {"text", [=] { return Player::findText(value).has_value(); }},
        {"loop", [=] { return anyMatches(value, audio().loops()); }},
        {"sound", [=] { return anyMatches(value, audio().played()); }},
        {"key", [=] { return store().text(key) == value; }},
        {"call", [=, this] { return hostWasCalled(value); }},
        {"input", [] { return dispatcher().isDelivering(); }},
        {"missing", [=] { return anyMatches(value, log::missingAssets()); }},
    };
    // Noted while parsing, whatever the check then finds. `no-missing` is left out, since it
    // expects the file to load.
    if (kind == "missing" && wanted) expectedMissing_.push_back(value);
    if (!kinds.contains(kind)) throw ScriptError(UNREADABLE, "cannot check \"" + kind + "\"");
    return [holds = kinds.at(kind), wanted] { return holds() == wanted; };
}

void Script::runFile(const std::string& path, int firstLine) {
    std::ifstream file(path);
    if (path != "-" && !file) throw ScriptError(UNREADABLE, "cannot open " + path);
    std::istream& input = path == "-" ? std::cin : file;

    // `include`, `restart` and error messages go by `path_`, so it names the inner file while that
    // runs and the outer one again afterwards.
    const std::string outerPath = std::exchange(path_, path);
    int number = 0;
    run([&]() -> std::optional<Line> {
        for (std::string text; std::getline(input, text);) {
            // Skipped lines still count, so that messages and a further restart use the file's
            // real line numbers.
            if (++number >= firstLine) return Line{number, text};
        }
        return std::nullopt;
    });
    path_ = outerPath;
}

void Script::run(const Source& source) {
    // Kept because an include that throws leaves `path_` at the inner file, and the message below
    // must name this one.
    const std::string path = path_;
    // `ended_` is tested before the source is asked, so after a restart the enclosing files and
    // repeats stop as well.
    while (const auto line = ended_ ? std::nullopt : source()) {
        lineNumber_ = line->number;
        try {
            Words words(line->text);
            if (!words.isEmpty() && words.word() == "repeat") {
                repeat(words.number(), source);
            } else {
                runLine(line->text);
            }
        } catch (const ScriptError& error) {
            // Each level puts its own place in front, so an error in an included file reads "a:3:
            // include b: b:2: ...", outermost first.
            throw ScriptError(error.status,
                              format("%s:%d: %s: %s", path.c_str(), line->number, line->text.c_str(), error.what()));
        }
    }
}

// Collects the body up to its own "end", then runs it `times` times. Lines keep their numbers for
// messages. With a count of 0 the body is read and skipped.
void Script::repeat(int times, const Source& source) {
    std::vector<Line> body;
    for (int depth = 1; depth > 0;) {
        const auto line = source();
        if (!line) throw ScriptError(UNREADABLE, "there is no \"end\"");
        Words words(line->text);
        const std::string command = words.isEmpty() ? "" : words.word();
        // For the lines repeat, tap, end, end after the opening one, depth goes 2, 2, 1, 0: the
        // inner "end" is stored for the inner repeat, and the last one closes this body and is
        // dropped.
        depth += (command == "repeat") - (command == "end");
        if (depth > 0) body.push_back(*line);
    }
    for (int round = 0; round < times; ++round) {
        size_t next = 0;
        run([&] { return next < body.size() ? std::optional(body[next++]) : std::nullopt; });
    }
}

void Script::runLine(const std::string& line) {
    Words words(line);
    if (words.isEmpty()) return;
    const auto command = commands_.find(words.word());
    if (command == commands_.end()) throw ScriptError(UNREADABLE, "unknown command");
    command->second(words);
    // Only the command knows how many words it takes, so extra ones come to light after it has
    // acted.
    if (!words.isEmpty()) throw ScriptError(UNREADABLE, "too many arguments");
}

void Script::restart() {
    if (path_ == "-") throw ScriptError(UNREADABLE, "only a script in a file can restart the game");
    player();
    // The game is ended before its successor starts with the same options, data folder included.
    game_.quit();
    ended_ = true;

    std::vector<std::string> command = {ownProgram(), "run", path_, "--from-line", std::to_string(lineNumber_ + 1)};
    appendOptions(command, game_.options(), game_.seed());
    // The child's status is passed on, so a failed check and an unreadable line remain distinct.
    if (const int status = runProgram(command)) throw ScriptError(status, "failed after the restart");
}

void requireNothingMissing(const std::vector<std::string>& expected) {
    for (const std::string& name : log::missingAssets()) {
        const auto isExpected = [&](const std::string& pattern) { return matches(pattern, name); };
        if (!std::ranges::any_of(expected, isExpected)) throw ScriptError(FAILED, name + " is missing");
    }
}
