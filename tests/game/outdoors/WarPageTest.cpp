/*
 * Drives the war page with play scripts and direct calls, then checks what it shows, sounds and
 * counts. A test opens page 9 through `arrive` or `arriveAlone` before it uses `page()`, which
 * looks the page up in the running scene on each call. It then puts enemies into a chosen state,
 * lands throws on them with `land`, and lets time pass through the player or a script line. The
 * size tests instead compare screenshots taken with and without a child, at several window shapes.
 */
#include "game/outdoors/WarPage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "support/EngineTest.h"

namespace {

using ChildState = ChildNode::childWarState;
using BushState = BushNode::bushState;
using GrandmaState = GrandmaNode::grandmaState;

class WarPageTest : public GameTest {
protected:
    explicit WarPageTest(Size window = {768, 1024}) : GameTest({.size = window, .language = "en"}) {
        // Stored before the first `play` launches the game, so the value is already there when the
        // page opens.
        store().setInt("TUTORIAL_STATE", 11);
    }

    void arrive() { play("page 9\nawait page WarPage\nawait input"); }
    /// Nobody comes out unless the test sends them.
    void arriveAlone() {
        play("page 9\nawait page WarPage");
        // Taken off the schedule before the wait for input, because time passes in that wait and
        // the director could act in it.
        page()->unschedule("director");
        play("await input");
    }

    // The cast gives null when the scene's first child is another page, so this is for use after
    // an arrival and before an exit.
    static WarPage* page() { return dynamic_cast<WarPage*>(stage().runningScene()->getChildren().front().get()); }
    static const Enemies& enemies() { return page()->getEnemies(); }

    // Skips the flight of a throw: only the point is filled in, and the page is told at once that
    // the mud has arrived.
    static void land(Vec2 point) {
        auto* jump = make<dataJump>();
        jump->point = point;
        page()->destinationReached(jump);
    }
    // Gives a known start. The speeds that the tests expect are multiples of the 120 set here.
    static void send(Walker* walker) {
        walker->setPositionY(300);
        walker->setVelocity(120);
        walker->setDirection(Walker::Direction::Right);
    }
    // Measures over a quarter of a second and multiplies by four, so a walker that moves 30 to the
    // right gives 120. Time passes for the whole page meanwhile.
    float speedOf(const Node* walker) {
        const float x = walker->getPositionX();
        player().wait(0.25f);
        return 4 * (walker->getPositionX() - x);
    }
    // The wait follows the last splash too, so the caller goes on 1.4 seconds after it.
    void splat(int times) {
        for (int i = 0; i < times; ++i) {
            page()->sporcaSchermo("fango");
            player().wait(1.4f);
        }
    }
};

TEST_F(WarPageTest, AChildCanBeHitOnlyWhileItIsOut) {
    arriveAlone();
    ChildNode* kid = enemies().kids[0];
    kid->changeState(ChildState::PoppingOut);
    // At 0.4 seconds the child is still coming out and the throw does not count. At 0.6 seconds it
    // does.
    player().wait(0.4f);
    land(kid->getPosition());
    EXPECT_EQ(page()->getHits(), 0);
    player().wait(0.2f);
    land(kid->getPosition());
    // A second throw at the same place must add nothing, because the child is already hit: the
    // count stays at 1.
    land(kid->getPosition());
    EXPECT_EQ(kid->getState(), ChildState::Hit);
    EXPECT_EQ(page()->getHits(), 1);

    player().wait(1.6f);
    EXPECT_EQ(kid->getState(), ChildState::Hidden);
    EXPECT_TRUE(kid->getChildren().empty());
    EXPECT_TRUE(isNear(kid->getPosition(), kid->getPosIn()));
    play("expect no-sound woosh*");
}

TEST_F(WarPageTest, ABushsChildIsSafeWhileRisingAndHurriesOffOnceHit) {
    arriveAlone();
    BushNode* bush = enemies().bushes[0];
    // The same bush walks twice on one page, so the hits add up. The first round brings the count
    // to 1, and the second, with no throw after the child has risen, must leave it there.
    for (bool hit : {true, false}) {
        send(bush);
        bush->changeState(BushState::WalkingIn);
        ASSERT_TRUE(player().waitUntil([&] { return bush->getState() == BushState::ChildUp; }, 10));
        // Lands as soon as the child starts to rise. It must count as a miss, and the 1.3 seconds
        // that follow let the child get up.
        land(bush->getPosition());
        play("expect no-loop footstep*\nawait picture sabbia1.png\nwait 1.3");
        if (hit) land(bush->getPosition());
        EXPECT_EQ(page()->getHits(), 1);

        ASSERT_TRUE(player().waitUntil([&] { return bush->getState() == BushState::WalkingOut; }, 10));
        // A hit doubles the walking speed of 120, and without one the bush leaves as fast as it
        // came.
        EXPECT_NEAR(speedOf(bush), hit ? 240 : 120, 10);
        ASSERT_TRUE(player().waitUntil([&] { return bush->getState() == BushState::Idle; }, 10));
        play(hit ? "expect no-sound woosh*" : "expect sound woosh*");
        play("expect no-loop footstep*");
    }
}

TEST_F(WarPageTest, TheEndOfTheFightWaitsForTheMotherWhoScoldsForAGrandmother) {
    arriveAlone();
    splat(4);
    for (GrandmaNode* grandma : enemies().grandmas) {
        send(grandma);
        grandma->changeState(GrandmaState::WalkingIn);
        land(grandma->getPosition());
        EXPECT_EQ(grandma->getState(), GrandmaState::Angry);
    }
    // Two calls with no time between them, after the four spaced ones, must leave the count at
    // five.
    page()->sporcaSchermo("fango");
    page()->sporcaSchermo("fango");
    EXPECT_EQ(page()->getSplats(), 5);
    player().wait(2.1f);
    // An angry grandmother runs at seven times her walking speed, 840, give or take 60.
    EXPECT_NEAR(speedOf(enemies().grandmas[0]), 7 * 120, 60);
    // A step of no time lets the page act on its state without moving anything on. Exactly one
    // mother may appear, however many grandmothers were hit.
    page()->updateObject(0);
    EXPECT_EQ(std::ranges::count(Player::pictures(), "angryMom_E1_F0.png", &Player::Sight::name), 1);
    play("expect no-loop sirena.mp3\nawait no-picture angryMom*\nwait 0.5\nexpect no-loop footstep*");

    // Only this step, after the mother has gone, may start the siren. From then on a tap must
    // throw nothing.
    page()->updateObject(0);
    play("expect loop sirena.mp3\ntap 0.5,0.3\nwait 0.2\nexpect no-sound woosh*");
}

TEST_F(WarPageTest, MoreChildrenComeOutAtThirtySixtyAndAHundredHits) {
    arriveAlone();
    const auto hideAll = [] {
        for (ChildNode* kid : enemies().kids) kid->changeState(ChildState::Hidden);
    };
    // Each threshold is tried one hit below and exactly on it, and 150 shows that the number stays
    // at four. The pairs must rise, since the hits carry over from one to the next on the same
    // page.
    for (auto [hits, out] : {std::pair{29, 1}, {30, 2}, {59, 2}, {60, 3}, {99, 3}, {100, 4}, {150, 4}}) {
        while (page()->getHits() < hits) {
            // Makes the same child open to a hit again at once, so the count can climb without
            // waiting for it to hide and return.
            enemies().kids[0]->setHitEnable();
            land(enemies().kids[0]->getPosition());
        }
        hideAll();
        // No time passes in these turns, so a child that has come out stays out, and a hundred of
        // them give the page ample chance to reach its limit.
        for (int turn = 0; turn < 100; ++turn) page()->updateObject(0);
        EXPECT_EQ(std::ranges::count(enemies().kids, ChildState::PoppingOut, &ChildNode::getState), out) << hits;
    }
}

// A scream whose header says it has no channels would have its decoder divide by none. It is refused before the
// decoder, named once, and the fight goes on.
TEST_F(WarPageTest, ScreamsWithoutChannelsAreNamedOnceAndTheFightGoesOn) {
    const TemporaryFolder damaged;
    for (int scream = 1; scream <= 12; ++scream) {
        const std::string name = format("war_scream_%d.wav", scream);
        std::string wave = files::read(name).value();
        // In a WAV file the chunk's name and its size take four bytes each and the format code
        // two, so the channel count starts 10 bytes after the name.
        const size_t channels = wave.find("fmt ") + 10;
        wave.replace(channels, 2, std::string(2, '\0'));
        files::write(damaged.path() + "/" + name, wave);
    }
    // Set before `arriveAlone` launches the game, so the damaged screams are the ones it finds.
    files::setAssetOverlay(damaged.path());
    std::vector<std::string> lines;
    log::setSink([&](const std::string& line) { lines.push_back(line); });

    arriveAlone();
    while (page()->getHits() < 40) {
        enemies().kids[0]->setHitEnable();
        land(enemies().kids[0]->getPosition());
        player().wait(0.1f);
    }
    play("tap 0.5,0.3\nawait sound woosh*");
    // The sink writes into `lines`, a local, so it is taken away before the test ends.
    log::setSink({});
    files::setAssetOverlay({});
    // Needed because `Each` also accepts an empty list. The set below then shows that no line came
    // twice.
    EXPECT_GT(lines.size(), 5u);
    EXPECT_THAT(lines, testing::Each(testing::MatchesRegex(
                           "assets: error: cannot load war_scream_[0-9]+\\.wav: its header gives 0 channels")));
    EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), lines.size());
}

TEST_F(WarPageTest, AMissHighUpTheWindowStillSplashesUpright) {
    arriveAlone();
    // This is 24 below the top of a window 1024 high. The scale must still be a small positive
    // number, as a negative one would turn the picture upside down.
    land({384, 1000});
    play("await picture sabbia2.png");
    EXPECT_NEAR(Player::findPicture("sabbia2.png")->node->getScale(), 0.06f, 0.001f);
}

TEST_F(WarPageTest, NoThrowAndNoLoopOutlivesThePageByAnyExit) {
    for (const char* exit : {"back", "tap home.png", "tap baloon*", "page 0"}) {
        SCOPED_TRACE(exit);
        arriveAlone();
        splat(5);
        page()->updateObject(0);
        player().wait(5);
        send(enemies().bushes[0]);
        enemies().bushes[0]->changeState(BushState::WalkingIn);
        enemies().grandmas[0]->changeState(GrandmaState::RunningAway);
        // Stops her own update, so she does not run off and end her footsteps before the exit is
        // tried.
        enemies().grandmas[0]->unscheduleUpdate();
        play("expect loop sirena.mp3\nexpect loop footstep_walk.mp3\nexpect loop footstep_run.mp3");
        // Weak pointers do not keep the throw or the page alive, so they turn empty once the last
        // real owner lets go.
        const WeakPtr<dataJump> jump = page()->createMacchia(spriteFrames().get("fango.png"), {300, 500}, false);
        const WeakPtr<WarPage> left = page();
        player().frame();
        // Shows that the throw is still in the air just before the exit. Without this, the check
        // that it has gone could pass for a throw that was already over.
        EXPECT_TRUE(jump);

        play(exit);
        play("await no-page WarPage\nwait 0.1\nexpect no-loop sirena.mp3\nexpect no-loop footstep*\nawait input");
        EXPECT_FALSE(left);
        EXPECT_FALSE(jump);
    }
}

TEST_F(WarPageTest, MudStillInTheAirDoesNotSpoilTheZoomHome) {
    arrive();
    for (int i = 0; i < 30; ++i) page()->createMacchia(spriteFrames().get("fango.png"), {300, 500}, true);
    play("back\nwait 1\nexpect no-picture fango*\nexpect no-picture b?_?.png\nexpect no-picture dirtymeter*");
}

class WarPageSizeTest : public WarPageTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    WarPageSizeTest() : WarPageTest(Size(GetParam().first, GetParam().second)) {}

    /// The share of the window, in thousandths, that showing the node changes.
    float exposure(Node* node) {
        node->setVisible(true);
        const Image with = player().runtime().screenshot();
        node->setVisible(false);
        const Image without = player().runtime().screenshot();
        int changed = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) changed += with.at(x, y) != without.at(x, y);
        return 1000.0f * changed / (with.width() * with.height());
    }
};

TEST_P(WarPageSizeTest, TheSceneryHidesEachChildUntilItPeeksOut) {
    arriveAlone();
    // Holds the page still, so that the two screenshots differ by the child alone.
    page()->unscheduleUpdate();
    for (ChildNode* kid : enemies().kids) {
        SCOPED_TRACE(kid->getTypeOfCharacter());
        // The first frame, and those in which it comes back from a throw and from a hit.
        for (int frame : {1, 4, 6}) {
            kid->setSpriteFrame(spriteFrames().get(format("b%d_%d.png", kid->getTypeOfCharacter(), frame)));
            EXPECT_LT(exposure(kid), 0.05f) << frame;
        }
        kid->setPosition(kid->getPosOut());
        EXPECT_GT(exposure(kid), 5);
    }

    BushNode* bush = enemies().bushes[0];
    bush->setPosition(page()->getscreenMiddle());
    bush->setLocalZOrder(Enemies::MUD_Z);
    bush->setScale(1.5f);
    auto* kid = static_cast<Sprite*>(bush->getChildren().front().get());
    // A transparent child would pass as hidden wherever it stood, so it is made fully opaque
    // first.
    kid->setOpacity(255);
    for (int type = 1; type <= 6; ++type) {
        kid->setSpriteFrame(spriteFrames().get(format("bimbo%d_f0.png", type)));
        EXPECT_LT(exposure(kid), 0.05f) << "in the bush: " << type;
    }
}

// The shapes run from 3:4 through 2:3 and 9:16 to the narrow 6:13.
INSTANTIATE_TEST_SUITE_P(Bands, WarPageSizeTest,
                         testing::Values(std::pair{768, 1024}, std::pair{640, 960}, std::pair{720, 1280},
                                         std::pair{720, 1560}));

}  // namespace
