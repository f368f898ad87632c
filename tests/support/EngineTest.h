#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Dispatcher.h"
#include "engine/scene/Stage.h"
#include "playtest/GameRun.h"

namespace engine {
void PrintTo(const Color4& color, std::ostream* out);
}

/// The real engine off screen, with an empty data folder, English as the language and an empty scene on stage, and the
/// packaged files judged and their index of pictures read as the start does. The game is not launched. For tests of the
/// running game, see `GameTest`.
class EngineTest : public testing::Test {
protected:
    /// A window wider or narrower than the shapes, width over height, shows the picture between bars.
    explicit EngineTest(engine::Size windowSize = {768, 1024}, float narrowestShape = 0, float widestShape = 0);

    engine::Scene* scene() const;
    /// Touches, keys and the passing of time.
    Player& player() const { return *player_; }
    void wait(float seconds) const { player_->wait(seconds); }

    engine::Image screenshot() const { return runtime_->screenshot(); }
    /// Draws the scene and reads the pixel at a point of the window.
    engine::Color4 pixelAt(engine::Vec2 point) const;
    /// Adds a sprite of one colour that covers `box` to `parent`, or to the scene.
    engine::Sprite* addBlock(const engine::Rect& box, engine::Color4 color, engine::Node* parent = nullptr, int z = 0);

private:
    TemporaryFolder folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<Player> player_;
};

/// The real game, as `playtest` runs it. It launches at the first `player()`, `game().openPage` or `play`.
class GameTest : public testing::Test {
protected:
    explicit GameTest(Options options = {.language = "en"}, uint32_t seed = 1) : game_(std::move(options), seed) {}

    GameRun& game() { return game_; }
    Player& player() { return game_.player(); }
    /// Runs lines of a play script; a failure throws, and so fails the test.
    void play(const std::string& lines);

private:
    GameRun game_;
};

/// Equal but for the rounding of blending and filtering.
testing::AssertionResult isNear(engine::Color4 actual, engine::Color4 expected, int tolerance = 3);
testing::AssertionResult isNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.01f);
