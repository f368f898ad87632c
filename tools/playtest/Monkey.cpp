/*
 * Turns random draws into script lines and plays them. play() chooses when to go home and
 * otherwise leaves the choice to act(), which builds its lines with touch() and anyTarget();
 * perform() records each line and then runs it. While a line plays, the player calls watchFrame()
 * for its frames, and this is where input that stays off or a loop that outlives its page is
 * found. Such a finding is thrown out through play(), which leaves the recorded script on disk.
 */
#include "playtest/Monkey.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Stage.h"
#include "playtest/Process.h"

using namespace engine;

namespace {

constexpr double MAX_SECONDS_WITHOUT_INPUT = 10;
constexpr double MAX_SECONDS_FOR_LOOPS_TO_END = 2;
constexpr unsigned HANG_SECONDS = 120;
constexpr int EVENTS_BETWEEN_DRAWN_FRAMES = 100;
constexpr const char* MUSIC = "maintheme.mp3";

}  // namespace

Monkey::Monkey(GameRun& game)
    : game_(game),
      script_(game),
      dice_(game.seed()),
      recordPath_(std::filesystem::temp_directory_path() / format("monkey-%u-%d.play", game.seed(), getpid())),
      record_(recordPath_) {
    Options options = game.options();
    // When no data folder was given, GameRun has filled in a temporary one that goes away with it.
    // Cleared here, the repeat starts from an empty folder too.
    options.dataDirectory.clear();
    std::vector<std::string> command = {"playtest", "run", recordPath_};
    appendOptions(command, options, game.seed());
    std::string line = "#";
    for (const std::string& word : command) line += " " + word;
    record_ << line << std::endl;
    std::cout << "If this run fails, repeat it with:" << line.substr(1) << std::endl;
}

void Monkey::play(int events, std::optional<int> homePage) {
    // Goes ahead of player(), whose first call launches the game, so that the value is set before
    // the launch.
    if (homePage) perform("set TUTORIAL_STATE 11");
    Player& player = game_.player();
    player.setFrameRunner([this] { watchFrame(); });

    std::string homeClass;
    for (int event = 0; event < events; ++event) {
        // Each event starts the count afresh. One that takes 120 seconds of real time raises
        // SIGALRM, which by default ends the process.
        alarm(HANG_SECONDS);
        // At event 0 the jump is certain if input is on; later, each event begun away from home
        // has one chance in ten. homeClass stays empty until the first jump has shown which class
        // the page has.
        if (homePage && Player::page() != homeClass && dispatcher().isDelivering() && (event == 0 || chance(0.1f))) {
            perform(format("page %d", *homePage));
            homeClass = Player::page();
        }
        act();
        reached_.insert(Player::page());
        for (const std::string& panel : Player::panels()) reached_.insert(panel);
        // watchFrame() only fills the draw list, so real drawing happens here, after events 0,
        // 100, 200 and so on.
        if (event % EVENTS_BETWEEN_DRAWN_FRAMES == 0) player.runtime().drawFrame();
    }
    alarm(0);
    player.setFrameRunner({});
    // Reached only when nothing was thrown, so a failed run keeps its script.
    std::filesystem::remove(recordPath_);

    std::cout << events << " events in " << std::lround(player.secondsPlayed()) << " s of play reached:";
    for (const std::string& name : reached_) std::cout << ' ' << name;
    std::cout << std::endl;
}

void Monkey::act() {
    // The bounds add up: 1% back, 1% a trip to the background, 4% waiting, 12% two fingers and the
    // remaining 82% one finger.
    const float roll = between(0, 100);
    if (roll < 1) {
        perform("back");
    } else if (roll < 2) {
        if (chance(0.5f)) perform("down " + anyTarget());
        perform("background");
        if (chance(0.2f)) perform(format("skip %.0f", between(0, 5000)));
        perform("foreground");
    } else if (roll < 6) {
        perform(format("wait %.2f", between(0.1f, 2)));
    } else if (roll < 18) {
        // A second finger, which may outlast the first.
        perform("down " + anyTarget());
        if (chance(0.5f)) perform(format("move %s %.2f", anyTarget().c_str(), between(0, 0.2f)));
        if (chance(0.05f)) perform("back");
        const bool overlaps = chance(0.5f);
        overlaps ? perform("down " + anyTarget() + " 1") : touch(1);
        perform("up");
        if (overlaps) perform(format("move %s %.2f 1", anyTarget().c_str(), between(0, 0.2f)));
        if (overlaps) perform("up 1");
    } else {
        touch(0);
    }
}

void Monkey::touch(int finger) {
    const float roll = between(0, 100);
    if (roll < 50) return perform(format("tap %s %d", anyTarget().c_str(), finger));

    perform(format("down %s %d", anyTarget().c_str(), finger));
    // Half of the touches are taps, 7% hold still, and 43% drag through one or more places, two on
    // average.
    if (roll < 57) {
        perform(format("wait %.2f", between(0.3f, 2)));
    } else {
        do {
            perform(format("move %s %.2f %d", anyTarget().c_str(), between(0, 0.3f), finger));
        } while (chance(0.5f));
    }
    perform(format("up %d", finger));
}

std::string Monkey::anyTarget() {
    const Rect window({0, 0}, stage().windowSize());
    // By name, so that five hundred bubbles get no more attention than one button.
    std::map<std::string, std::vector<Rect>> boxes;
    for (const Player::Sight& sight : Player::pictures()) {
        if (const Rect seen = window.intersection(sight.box); !seen.isEmpty()) boxes[sight.name].push_back(seen);
    }
    // With no picture in sight, and otherwise in 15% of the draws, the whole window is the target,
    // so that empty places are touched as well.
    Rect box = window;
    if (!boxes.empty() && chance(0.85f)) {
        const auto& alike = std::next(boxes.begin(), dice_() % boxes.size())->second;
        box = alike[dice_() % alike.size()];
    }
    const float u = between(0.05f, 0.95f), v = between(0.05f, 0.95f);
    // Places are written as shares of the window: 192 across a width of 768 becomes 0.2500.
    const Vec2 share = box.at(u, v) / window.size.toVec2();
    return format("%.4f,%.4f", share.x, share.y);
}

void Monkey::perform(const std::string& line) {
    // The flush matters: a line still in the buffer would be lost if running it crashed the
    // process.
    record_ << line << std::endl;
    script_.runLine(line);
}

void Monkey::watchFrame() {
    Player& player = game_.player();
    player.runtime().step();
    player.runtime().fillDrawList();

    const double now = player.secondsPlayed();
    requireNothingMissing();
    if (dispatcher().isDelivering()) inputLastOn_ = now;
    if (now - inputLastOn_ > MAX_SECONDS_WITHOUT_INPUT) throw ScriptError(1, "input stays off on " + Player::page());
    // The exchange stores the running scene and hands back the one from the frame before, so a
    // change is reported once.
    watchLoops(std::exchange(scene_, stage().runningScene()).get() != stage().runningScene());
}

void Monkey::watchLoops(bool pageChanged) {
    const double now = game_.player().secondsPlayed();
    if (pageChanged) {
        // loops_ still holds the list from the frame before, which is what the old page left
        // playing. A loop drops out for good once it is found silent, so one that the new page
        // starts again later is not blamed. One that plays on without a gap for more than two
        // seconds is.
        inheritedLoops_ = loops_;
        pageSince_ = now;
    }
    loops_ = audio().loops();
    std::erase(loops_, MUSIC);
    std::erase_if(inheritedLoops_, [&](const std::string& name) { return std::ranges::count(loops_, name) == 0; });
    if (!inheritedLoops_.empty() && now - pageSince_ > MAX_SECONDS_FOR_LOOPS_TO_END) {
        throw ScriptError(1, inheritedLoops_[0] + " has outlived its page");
    }
}
