/*
 * Opens the engine off screen for a test, and offers pixels, coloured blocks, play scripts and
 * tolerant comparisons to work with. A failed start throws from the fixture's constructor, which
 * GoogleTest reports as a failure of that test.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "app/Startup.h"
#include "engine/core/Text.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Stage.h"
#include "playtest/Script.h"

using namespace engine;

void engine::PrintTo(const Color4& color, std::ostream* out) {
    *out << format("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

EngineTest::EngineTest(Size windowSize, float narrowestShape, float widestShape) {
    // The data folder, language and silence are set before the runtime opens, so the start already
    // runs with them.
    files::setWritableDirectory(folder_.path());
    setLanguageCode("en");
    audio().setSilent(true);
    std::string error;
    if (!checkInstallation(error)) throw std::runtime_error(error);
    runtime_ =
        Runtime::open(std::make_unique<Application>(), {"", windowSize, true, narrowestShape, widestShape}, error);
    if (!runtime_) throw std::runtime_error(error);
    player_ = std::make_unique<Player>(*runtime_);
    stage().replaceScene(Scene::create());
    player_->frame();
}

Scene* EngineTest::scene() const {
    return stage().runningScene();
}

Color4 EngineTest::pixelAt(Vec2 point) const {
    const Image image = screenshot();
    // Points count upwards from the bottom and image rows downwards from the top: in a picture
    // 1024 high, y 0 is row 1023.
    return image.at(point.x, image.height() - 1 - static_cast<int>(point.y));
}

Sprite* EngineTest::addBlock(const Rect& box, Color4 color, Node* parent, int z) {
    // Two by two pixels are enough for one colour, as the texture is given the size of the box.
    Sprite* block = Sprite::createWithTexture(Texture::create(Image(2, 2, color), box.size));
    block->setPosition(box.centre());
    (parent ? parent : scene())->addChild(block, z);
    return block;
}

void GameTest::play(const std::string& lines) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/script";
    // Not through the game's own writes, which a test may have made fail.
    std::ofstream(path) << lines;
    // The stream above was a temporary and closed with its statement, so the script is complete on
    // disk by now.
    Script(game_).runFile(path);
}

testing::AssertionResult isNear(Color4 actual, Color4 expected, int tolerance) {
    // The worst channel decides, not the sum: with a tolerance of 3, all four may be off by 3, but
    // none by 4.
    const int difference = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                     std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    return testing::AssertionResult(difference <= tolerance)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(expected);
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance) {
    // Measured in a straight line, so 0.01 off in both directions is about 0.014 and fails the
    // default.
    return testing::AssertionResult(glm::distance(actual, expected) <= tolerance)
           << format("(%g, %g) against (%g, %g)", actual.x, actual.y, expected.x, expected.y);
}
