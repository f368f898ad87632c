#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>

#include "engine/Runtime.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

/// Plays whatever is on stage as a person would, by touch and by sight, but as fast as the machine allows.
/// Places are in window points. The wall clock follows game time while a player exists.
class Player {
public:
    /// Something on screen, with the upright box around it.
    struct Sight {
        std::string name;
        engine::Rect box;
        engine::Node* node;
    };

    explicit Player(engine::Runtime& runtime);
    ~Player();

    /// One step. The scene is visited, since painting happens then, but the screen is not drawn.
    void frame();
    void wait(float seconds);
    /// False when `condition` has not come true within `seconds`.
    bool waitUntil(const std::function<bool()>& condition, float seconds);
    /// Puts the wall clock forward without running the game.
    void skipTime(double seconds) { skipped_ += seconds; }
    double secondsPlayed() const;
    /// Called in place of the plain step and visit, to watch or time each frame.
    void setFrameRunner(std::function<void()> runner) { frameRunner_ = std::move(runner); }

    // Each takes a frame at least; a move sends one event a frame.
    void down(engine::Vec2 place, int finger = 0);
    void move(engine::Vec2 place, float seconds, int finger = 0);
    void up(int finger = 0);
    void tap(engine::Vec2 place, int finger = 0);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds, int finger = 0);
    void press(engine::Key key);
    /// Ends with the return key.
    void type(const std::string& text);

    /// The visible sprites and labels whose opacity is above 0, back to front.
    static std::vector<Sight> pictures();
    static std::vector<Sight> texts();
    /// The front-most picture or text inside the window that matches a name with `*` and `?` wildcards.
    static std::optional<Sight> findPicture(const std::string& pattern);
    static std::optional<Sight> findText(const std::string& pattern);
    /// The class of the running scene's page, and those of the visible layers on it.
    static std::string page();
    static std::vector<std::string> panels();

    engine::Runtime& runtime() const { return runtime_; }

private:
    void keepPaceWithWorkers();

    engine::Runtime& runtime_;
    std::function<void()> frameRunner_;
    std::map<int, engine::Vec2> fingers_;
    int framesWithWorkers_ = 0;
    std::atomic<int64_t> frames_ = 0;  // Workers read the clock.
    std::atomic<double> skipped_ = 0;
};

/// Waits, without the game's time passing, until every request is answered and every worker has ended. False when that
/// has not happened within a minute.
bool settleNetwork();

/// Whether `name` fits a pattern with `*` and `?` wildcards.
bool matches(const std::string& pattern, const std::string& name);
