/*
 * Runs particle systems and grid effects in the engine and judges them by the pixels on the
 * screen, by particle counts and by whether finished systems are freed. Particle settings come
 * from property lists written by the tests, from values in code, or from the built-in rain. The
 * grid tests share a fixture with a red block below a blue one and look just inside and outside
 * their edges.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/GridEffects.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color4 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, NOTHING{0, 0, 0, 255};

using ParticlesTest = EngineTest;

// The rate follows from the count over the life, 120 / 2 = 60 a second, so 0.1 seconds of emission
// gives about 6 particles. After a second of flight at 200 upwards with 200 of sideways gravity, a
// particle from (100, 100) is near (100 + 200 / 2, 100 + 200) = (200, 300).
TEST_F(ParticlesTest, ABurstFromAFileFliesAndRemovesItself) {
    const std::string file = files::writableDirectory() + "burst.plist";
    files::write(file, R"(<plist><dict>
        <key>maxParticles</key><integer>120</integer><key>duration</key><real>0.1</real>
        <key>life</key><real>2</real><key>angle</key><real>90</real><key>speed</key><real>200</real>
        <key>startSize</key><real>40</real><key>gravity</key><array><real>200</real><real>0</real></array>
        <key>startColor</key><array><real>0</real><real>0</real><real>255</real><real>255</real></array>
        <key>endColor</key><array><real>0</real><real>0</real><real>1</real><real>1</real></array>
        </dict></plist>)");
    // A weak pointer does not keep the system alive, so it turns empty once the scene lets go of
    // it.
    const WeakPtr<ParticleSystem> burst = ParticleSystem::create(file);
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(100, 100);
    scene()->addChild(burst);

    wait(1.05f);
    EXPECT_NEAR(burst->getParticleCount(), 6, 1);
    EXPECT_TRUE(isNear(pixelAt({200, 300}), BLUE));
    EXPECT_TRUE(isNear(pixelAt({100, 100}), NOTHING));
    // This brings the time to 2.25 seconds, past the 2.1 at which the last particle, emitted at
    // 0.1, has lived its 2 seconds.
    wait(1.2f);
    EXPECT_FALSE(burst);

    // One whose file is missing emits nothing and is over at once.
    const WeakPtr<ParticleSystem> nothing = ParticleSystem::create("no such.plist");
    nothing->setAutoRemoveOnFinish(true);
    scene()->addChild(nothing);
    wait(0.5f);
    EXPECT_FALSE(nothing);
    EXPECT_EQ(log::missingAssets(), std::vector<std::string>{"no such.plist"});
}

// A file that asks for more particles, or faster, than any effect could use is held to what the game can carry, and one
// that asks for what is not a number gets none.
TEST_F(ParticlesTest, CountsAndRatesFromAFileAreHeldToWhatTheGameCanCarry) {
    // A null emissionRate leaves the key out of the file, so the rate is derived: 7 particles over
    // a life of 1.4 seconds make 5 a second.
    const struct {
        const char* maxParticles;
        const char* emissionRate;
        int heldCount;
        float heldRate;
    } cases[] = {
        {"7", nullptr, 7, 5},
        // Its rate, a whole count over a life, is of the count as held.
        {"2000000000", nullptr, ParticleSettings::MOST_PARTICLES, ParticleSettings::MOST_PARTICLES / 1.4f},
        {"1e30", "1e30", ParticleSettings::MOST_PARTICLES, ParticleSettings::HIGHEST_RATE},
        {"inf", "inf", ParticleSettings::MOST_PARTICLES, ParticleSettings::HIGHEST_RATE},
        {"20", "1e30", 20, ParticleSettings::HIGHEST_RATE},
        {"nan", "nan", 0, 0},
        {"-5", "-100", 0, 0},
    };
    for (const auto& with : cases) {
        SCOPED_TRACE(with.maxParticles);
        const std::string file = files::writableDirectory() + "held.plist";
        std::string values = std::string("<key>maxParticles</key><real>") + with.maxParticles +
                             "</real><key>life</key><real>1.4</real><key>speed</key><real>4</real>";
        if (with.emissionRate) values += std::string("<key>emissionRate</key><real>") + with.emissionRate + "</real>";
        files::write(file, "<plist><dict>" + values + "</dict></plist>");
        auto* system = ParticleSystem::create(file);
        EXPECT_EQ(system->settings().maxParticles, with.heldCount);
        EXPECT_FLOAT_EQ(system->settings().emissionRate, with.heldRate);
        scene()->addChild(system);
        // In the first case 5 a second for 1.2 seconds makes 6 particles, still below the limit of
        // 7.
        wait(1.2f);
        // None has lived out its life yet.
        EXPECT_NEAR(system->getParticleCount(), std::min<float>(with.heldCount, with.heldRate * 1.2f), 1);
        system->removeFromParent();
    }
}

// The particle is emitted at (100, 100), which is (50, 50) in a parent of scale 2. Then the system
// moves to x 150 and the parent to y 300. A free particle stays put. A relative one follows the
// parent alone, to (2 * 50, 300 + 2 * 50) = (100, 400). A grouped one follows the system too, to
// (2 * 150, 400) = (300, 400).
TEST_F(ParticlesTest, PositionTypeSaysWhatParticlesMoveWith) {
    using enum ParticleSystem::PositionType;
    for (const auto& [type, place] :
         {std::pair{Free, Vec2(100, 100)}, {Relative, Vec2(100, 400)}, {Grouped, Vec2(300, 400)}}) {
        Node* parent = Node::create();
        parent->setScale(2);
        // One long-lived particle with no speed given, so that only the moves below can shift it.
        // At 100 a second it is out well within the wait.
        auto* system = ParticleSystem::create({.maxParticles = 1, .emissionRate = 100, .life = {9}, .startSize = {20}});
        system->setPositionType(type);
        system->setPosition(50, 50);
        parent->addChild(system);
        scene()->addChild(parent);
        wait(0.1f);
        system->setPositionX(150);
        parent->setPositionY(300);
        EXPECT_TRUE(isNear(pixelAt(place), {255, 255, 255, 255})) << static_cast<int>(type);
        parent->removeFromParent();
    }
}

TEST_F(ParticlesTest, RainFillsTheWindowInOneCallAndCanBeStoppedAndRestarted) {
    ParticleSystem* rain = ParticleSystem::createRain();
    scene()->addChild(rain);
    wait(4);
    const Image picture = screenshot();
    // Splits the screen into 16 cells of 192 by 256 pixels. A cell counts as wet once one of its
    // pixels has more than 100 of blue.
    bool wet[4][4] = {};
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 768; ++x) wet[y / 256][x / 192] |= picture.at(x, y).b > 100;
    }
    for (const auto& row : wet) EXPECT_EQ(std::ranges::count(row, true), 4);
    // Draws the stage into a separate list just to count the calls: all the drops must share one.
    DrawList list({768, 1024}, 1);
    stage().draw(list);
    EXPECT_EQ(list.drawCalls(), 1u);

    // Rain has already run longer than this, so emission ends and the drops in the air die out
    // during the wait.
    rain->setDuration(0.25f);
    wait(4);
    EXPECT_EQ(rain->getParticleCount(), 0u);
    rain->removeFromParent();
    scene()->addChild(rain);
    rain->restart();
    wait(1);
    // The duration of 0.25 still holds after the restart, so these are the drops of a quarter of a
    // second.
    EXPECT_NEAR(rain->getParticleCount(), 30, 3);
}

class GridTest : public EngineTest {
protected:
    // In the world, red covers x 100 to 600 and y 100 to 500, and blue lies on top of it up to y
    // 900. The points probed in the tests depend on these edges.
    GridTest() {
        scene()->addChild(node_);
        node_->setPosition(100, 100);
        addBlock({0, 0, 500, 400}, RED, node_);
        addBlock({0, 400, 500, 400}, BLUE, node_);
    }

    // Initialised after the EngineTest base and before the constructor's body, which adds it to
    // the scene.
    GridNode* node_ = GridNode::create();
};

// A shift of (50, 20) moves the blocks to x 150 to 650 and y 120 to 920, and the four points lie 2
// or 3 from those edges, on either side. The finer grid has 769 * 1025 = 788,225 corners, more
// than a 16-bit index can number.
TEST_F(GridTest, AGridOfAnySizeCarriesThePictureWithItsVertices) {
    for (const GridSize size : {GridSize{15, 10}, GridSize{768, 1024}}) {
        node_->setGrid({size, {0, 0, 768, 1024}});
        node_->getGrid()->displace([](int, int, Vec3) { return Vec3(50, 20, 0); });
        EXPECT_TRUE(isNear(pixelAt({152, 122}), RED));
        EXPECT_TRUE(isNear(pixelAt({647, 917}), BLUE));
        EXPECT_TRUE(isNear(pixelAt({147, 300}), NOTHING));
        EXPECT_TRUE(isNear(pixelAt({400, 923}), NOTHING));
    }
}

TEST_F(GridTest, EffectsWarpWithinTheirAmplitudeUntilTheGridStops) {
    const Image plain = screenshot();
    // The array holds references, because the later effects must outlive the frames played before
    // their turn.
    const RefPtr<Action> effects[] = {shaky(0.2f, {15, 10}, 5, false), waves(0.2f, {15, 10}, 1, 10, true, false),
                                      liquid(0.2f, {32, 24}, 1, 10), ripple(0.2f, {96, 128}, {384, 512}, 512, 4, 30)};
    for (Action* effect : effects) {
        // The grid has to be stopped by the action that follows the effect. The second wait ends
        // at 0.2 seconds, when the picture must again match the plain one pixel for pixel.
        node_->runAction(sequence(effect, stopGrid()));
        wait(0.1f);
        EXPECT_FALSE(std::ranges::equal(screenshot().pixels(), plain.pixels()));
        // Both points lie 15 from an edge, one inside and one outside, so a warp may bend the edge
        // by less than that.
        EXPECT_TRUE(isNear(pixelAt({115, 115}), RED));
        EXPECT_TRUE(isNear(pixelAt({85, 300}), NOTHING));
        wait(0.1f);
        EXPECT_TRUE(std::ranges::equal(screenshot().pixels(), plain.pixels()));
    }
}

}  // namespace
