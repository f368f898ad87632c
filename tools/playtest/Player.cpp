/*
 * Plays the game as a user would, one frame at a time. Touches, keys and text go to the
 * dispatcher, and waits are counted in whole frames; all of it passes through frame(), which
 * either steps the runtime or hands over to a frame runner. The count of frames also drives the
 * game's clock. Lookups walk the visible nodes of the running scene from back to front and take
 * the last match that reaches into the window.
 */
#include "playtest/Player.h"

#include <cxxabi.h>
#include <fnmatch.h>

#include <glm/common.hpp>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Http.h"
#include "engine/platform/Workers.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr float TAP_SECONDS = 0.08f;
constexpr float PATIENCE_WITH_WORKERS_SECONDS = 3;
constexpr auto SETTLE_LIMIT = std::chrono::minutes(1);

int framesIn(float seconds) {
    return std::lround(seconds / STEP_SECONDS);
}

// Visits in drawing order: children with a negative z-order, the node itself, then the other
// children. An invisible node hides everything below it.
void forEachVisible(Node* node, const std::function<void(Node&)>& visit) {
    if (!node || !node->isVisible()) return;
    for (Node* child : node->getChildren()) {
        if (child->getLocalZOrder() < 0) forEachVisible(child, visit);
    }
    visit(*node);
    for (Node* child : node->getChildren()) {
        if (child->getLocalZOrder() >= 0) forEachVisible(child, visit);
    }
}

template <class Kind, class NameOf>
std::vector<Player::Sight> sightsOf(NameOf nameOf) {
    std::vector<Player::Sight> sights;
    forEachVisible(stage().runningScene(), [&](Node& node) {
        const auto* thing = dynamic_cast<Kind*>(&node);
        // Things that are fully transparent or have no name are left out, as a user could not see
        // them or a pattern name them.
        if (!thing || node.getDisplayedColor().a == 0 || nameOf(*thing).empty()) return;
        const Rect box = transformed(Rect({0, 0}, node.getContentSize()), node.getNodeToWorldTransform());
        sights.push_back({nameOf(*thing), box, &node});
    });
    return sights;
}

std::optional<Player::Sight> frontMost(const std::vector<Player::Sight>& sights, const std::string& pattern) {
    const Rect window({0, 0}, stage().windowSize());
    // Sights come from back to front, so the search runs backwards, and a match wholly outside the
    // window is passed over for one further back.
    for (auto sight = sights.rbegin(); sight != sights.rend(); ++sight) {
        if (matches(pattern, sight->name) && !window.intersection(sight->box).isEmpty()) return *sight;
    }
    return std::nullopt;
}

std::string classOf(const Node& node) {
    char* readable = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
    std::string name = readable;
    // The demangler allocates its result with malloc, so it is copied and then freed.
    std::free(readable);
    return name;
}

}  // namespace

bool settleNetwork() {
    const auto deadline = std::chrono::steady_clock::now() + SETTLE_LIMIT;
    while (std::chrono::steady_clock::now() < deadline) {
        // A worker posts its last task before it counts as finished, so once none runs and no answer is awaited, an
        // empty queue means that nothing more will come. A task may start a worker that is done before the next look.
        const bool wasIdle = runningWorkers() == 0 && http().isIdle();
        // The queue runs on every pass, idle or not, since it stands left of the &&. Were idleness
        // checked after it, a worker could post a task and finish in between, and the task would
        // be left behind.
        if (runMainThreadTasks() == 0 && wasIdle) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool matches(const std::string& pattern, const std::string& name) {
    // Equality comes first because a name with special characters may not match itself as a
    // pattern: "[a]" matches only "a".
    return pattern == name || fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

Player::Player(Runtime& runtime) : runtime_(runtime) {
    // Starts at the present time and then moves only with played frames and skipped time, however
    // long a frame really takes.
    clock::setSource([this, start = clock::seconds()] { return start + skipped_ + secondsPlayed(); });
}

Player::~Player() {
    // The source captures this player, so it must be gone before the player is.
    clock::setSource({});
}

double Player::secondsPlayed() const {
    return frames_ * static_cast<double>(STEP_SECONDS);
}

/// Game time would outrun any server, so it goes at the real pace while a transfer runs, unless that one has stalled.
void Player::keepPaceWithWorkers() {
    // Counts consecutive frames with a worker running. Once they add up to three seconds of game
    // time the sleeping stops, and a frame without workers sets the count back to zero.
    framesWithWorkers_ = runningWorkers() > 0 ? framesWithWorkers_ + 1 : 0;
    if (framesWithWorkers_ > 0 && framesWithWorkers_ < framesIn(PATIENCE_WITH_WORKERS_SECONDS)) {
        std::this_thread::sleep_for(std::chrono::duration<float>(STEP_SECONDS));
    }
}

void Player::frame() {
    keepPaceWithWorkers();
    // Counted before the runner is called, so secondsPlayed() inside a runner already includes the
    // current frame. A runner replaces the two calls below and has to step the runtime itself.
    ++frames_;
    if (frameRunner_) return frameRunner_();
    runtime_.step();
    runtime_.fillDrawList();
}

void Player::wait(float seconds) {
    for (int left = framesIn(seconds); left > 0; --left) frame();
}

bool Player::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and again after the last: two frames allow
    // three checks, and zero seconds still allow one.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void Player::down(Vec2 place, int finger) {
    // The place is remembered for each finger, as move() starts from it and up() ends there.
    dispatcher().touchBegan(finger, fingers_[finger] = place);
    frame();
}

void Player::move(Vec2 place, float seconds, int finger) {
    const Vec2 from = fingers_[finger];
    // At least one step, so that a move of zero seconds still arrives. Four steps go to 1/4, 1/2,
    // 3/4 and exactly the end.
    const int steps = std::max(1, framesIn(seconds));
    for (int step = 1; step <= steps; ++step) {
        dispatcher().touchMoved(finger, fingers_[finger] = glm::mix(from, place, static_cast<float>(step) / steps));
        frame();
    }
}

void Player::up(int finger) {
    dispatcher().touchEnded(finger, fingers_[finger]);
    frame();
}

void Player::tap(Vec2 place, int finger) {
    down(place, finger);
    wait(TAP_SECONDS);
    up(finger);
}

void Player::drag(Vec2 from, Vec2 to, float seconds, int finger) {
    down(from, finger);
    move(to, seconds, finger);
    up(finger);
}

void Player::press(Key key) {
    dispatcher().keyPressed(key);
    dispatcher().keyReleased(key);
    frame();
}

void Player::type(const std::string& text) {
    dispatcher().textTyped(text);
    press(Key::Enter);
}

std::vector<Player::Sight> Player::pictures() {
    return sightsOf<Sprite>(
        [](const Sprite& sprite) { return sprite.getSpriteFrame() ? sprite.getSpriteFrame()->name() : std::string(); });
}

std::vector<Player::Sight> Player::texts() {
    return sightsOf<Label>([](const Label& label) { return label.getString(); });
}

std::optional<Player::Sight> Player::findPicture(const std::string& pattern) {
    return frontMost(pictures(), pattern);
}

std::optional<Player::Sight> Player::findText(const std::string& pattern) {
    return frontMost(texts(), pattern);
}

std::string Player::page() {
    const Scene* scene = stage().runningScene();
    // The page is the class of the scene's first child; without a scene or a child the name is
    // empty.
    return scene && !scene->getChildren().empty() ? classOf(*scene->getChildren().front().get()) : "";
}

std::vector<std::string> Player::panels() {
    std::vector<std::string> names;
    forEachVisible(stage().runningScene(), [&](Node& node) {
        // A node without a parent is left out, and so is any layer of the page's own class.
        if (dynamic_cast<Layer*>(&node) && node.getParent() && classOf(node) != page()) names.push_back(classOf(node));
    });
    return names;
}
