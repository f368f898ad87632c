/*
 * Plays the bathroom by script and by direct finger moves, and checks the wash from bottle to
 * sponge, shower and mat. A test opens the page with enter(), which returns once the child sits in
 * the tub, and then reads the page's state, the pictures on screen and the sounds played. What the
 * child wears and whether it is dirty live in the saved game state, so they are set before the
 * page opens and outlast it.
 */
#include "game/care/BathroomPage.h"

#include "game/care/CareTest.h"
#include "game/care/ScreenDrops.h"

namespace {

using Step = BathHints::Step;
using TubState = BathroomPage::TubState;

constexpr char SPONGE[] = "spugna_BathroomPage.png";
constexpr char DUCK[] = "anatra_BathroomPage.png";
constexpr char FOAM[] = "bolleSchiuma.png";

class BathTest : public CareTest<BathroomPage> {
protected:
    using CareTest::CareTest;

    /// In the hooded top, whose sleeves are the widest.
    static void dressChild() {
        CharacterNode* dressed = state().loadCharacterNode();
        dressed->loadObject(1103, 6);
        state().saveCharacter(dressed);
    }

    void enter() {
        play("page 4");
        awaitState(TubState::InTub);
    }

    /// And for the room to stop panning.
    void awaitState(TubState state) {
        // A failed assertion leaves only this helper: the test itself goes on.
        ASSERT_TRUE(player().waitUntil([=] { return page()->tubState() == state; }, 10));
        player().wait(0.5f);
    }

    /// The sponge touches these points and nothing between them.
    void dab(const std::vector<Vec2>& points) {
        player().down(sight(SPONGE).box.centre());
        // A move that takes no time jumps, so stains between two points stay untouched.
        for (const Vec2& point : points) player().move(point, 0);
        player().up();
        player().wait(0.3f);
    }

    static std::vector<Vec2> stainCentres() {
        std::vector<Vec2> centres;
        // Stains are placed in the child's space. The centres are copied out, so dab() can work
        // through them while the stains themselves disappear.
        for (const Node* stain : page()->stains())
            centres.push_back(child()->convertToWorldSpace(stain->getPosition()));
        return centres;
    }

    static Vec2 onChild(float x, float y) { return child()->convertToWorldSpace({x, y}); }
    void rinse() { play("down spruzzo_*\nwait 0.9\nup"); }
    void callOut() { play("tap 0.95,0.1"); }
    static Color3 waterColor() { return sight("vascaAcqua_*").node->getColor(); }
};

class BathSizesTest : public BathTest, public testing::WithParamInterface<Size> {
protected:
    BathSizesTest() : BathTest(GetParam()) {}

    /// The points of a grid over the window at which hiding `nodes` changes the picture.
    std::vector<Vec2> pointsShowing(const std::vector<Node*>& nodes, int step) {
        const Image with = player().runtime().screenshot();
        // What lies hidden behind the tub or another picture makes no difference when it goes, so
        // only visible parts are found. A wait between the two screenshots would let other
        // movement count as a difference.
        for (Node* node : nodes) node->setVisible(false);
        const Image without = player().runtime().screenshot();
        for (Node* node : nodes) node->setVisible(true);

        std::vector<Vec2> points;
        for (int y = 0; y < with.height(); y += step) {
            for (int x = 0; x < with.width(); x += step) {
                // Image rows count from the top and window points from the bottom: in a window
                // 1024 high, row 0 becomes y = 1023.
                if (!isNear(with.at(x, y), without.at(x, y), 12)) points.emplace_back(x, with.height() - 1 - y);
            }
        }
        return points;
    }
};

INSTANTIATE_TEST_SUITE_P(, BathSizesTest,
                         testing::Values(Size(768, 1024), Size(640, 960), Size(720, 1280), Size(720, 1560)));

TEST_P(BathSizesTest, EveryStainShowsAndRubbingWhatCanBeSeenCleansTheChild) {
    dressChild();
    enter();
    const std::vector<Vec2> seenChild =
        pointsShowing({child()->getCorpoObject(), child()->getTestaObject(), child()->getCapelliObject()}, 24);

    // Starting from the height gives each window size its own 16 seeds, such as 960 to 975 and
    // 1024 to 1039. The seed is set before the page opens, so that it governs where the stains
    // fall.
    const auto firstSeed = static_cast<uint32_t>(GetParam().height);
    for (uint32_t seed = firstSeed; seed < firstSeed + 16; ++seed) {
        SCOPED_TRACE(seed);
        random::seed(seed);
        enter();
        const std::vector<Vec2> seenDirt = pointsShowing({child()->getClipPersonaggio()}, 3);
        EXPECT_FALSE(page()->stains().empty());
        for (KORVO_TouchObject* stain : page()->stains()) {
            // Ten points of a grid with a step of 3 stand for about 90 visible pixels.
            EXPECT_GE(std::ranges::count_if(seenDirt, [&](Vec2 point) { return stain->containsTouchLocation(point); }),
                      10);
        }
        // These points were found once, on the first visit, and serve for every seed because the
        // child sits in the same place.
        dab(seenChild);
        EXPECT_TRUE(page()->stains().empty());
    }
}

TEST_P(BathSizesTest, AFloatingToyCanBeLiftedWhereverItDriftsAndTheTubIsNotTheMat) {
    enter();
    const Rect home = sight(DUCK).box;
    play("drag shampo2_* vascaBase_* 0.3\ndrag anatra_* vascaBase_* 0.3");
    ASSERT_EQ(shown("flower_*"), 12);

    for (const float place : {0.25f, 0.4f, 0.6f, 0.75f}) {
        const Rect tub = sight("vascaBase_*").box;
        sight(DUCK).node->setPosition(tub.at(place, 0.45f));
        // Grips the duck close to its lower edge, the part that lies deepest in the water.
        player().down(sight(DUCK).box.at(0.5f, 0.05f));
        player().move(tub.at(0.5f, 0.9f), 0.1f);
        EXPECT_GT(sight(DUCK).box.midY(), tub.at(0, 0.9f).y) << place;
        player().up();
        EXPECT_TRUE(BathTub::isFloating(sight(DUCK).node)) << place;
    }
    // A tap on the tub while the child sits in it must not send it to the mat.
    play("tap vascaBase_*@0.9,0.35");
    EXPECT_EQ(page()->tubState(), TubState::InTub);

    play("drag anatra_* 0.5,0.8 0.2\nwait 0.4");
    // Let go outside the tub, the duck returns to its first place; the size is compared too, so
    // coming back at another scale would fail.
    EXPECT_TRUE(isNear(sight(DUCK).box.origin, home.origin));
    EXPECT_TRUE(isNear(sight(DUCK).box.size.toVec2(), home.size.toVec2()));
}

TEST_F(BathTest, ABottlePoursOnlyWhenTiltedFarEnoughAndNotTwiceRunning) {
    enter();
    const Rect tub = sight("vascaBase_*").box;
    // Holds the bottle straight above the water, at a share of 0.75 tub widths. For a tub 400 wide
    // that radius is 300, so 0.86 is 258 points up and 0.84 is 252.
    const auto holdAt = [&](const char* bottle, float shareOfPourRadius) {
        player().drag(sight(bottle).box.centre(),
                      tub.at(0.5f, 0.45f) + Vec2(0, shareOfPourRadius * 0.75f * tub.size.width), 0);
        player().wait(0.4f);
    };

    holdAt("shampo4_*", 0.86f);
    EXPECT_EQ(waterColor(), (Color3{175, 240, 255}));
    holdAt("shampo4_*", 0.84f);
    // The same bottle again, now well within reach, pours nothing: the sound has played once after
    // three tries.
    holdAt("shampo4_*", 0.5f);
    EXPECT_EQ(waterColor(), (Color3{120, 240, 189}));
    EXPECT_EQ(played("svuota_shampoo.mp3"), 1);
    holdAt("shampo5_*", 0.5f);
    EXPECT_EQ(waterColor(), (Color3{255, 202, 84}));
    // Another bottle has poured in between, so this one may pour again.
    holdAt("shampo4_*", 0.5f);
    EXPECT_EQ(sight("corpoAcqua_*").node->getColor(), (Color3{120, 240, 189}));
}

TEST_F(BathTest, HintsFollowTheWashAndResumeWithWhatTheMotherFound) {
    enter();
    EXPECT_EQ(page()->hintStep(), Step::Bottle);
    // This bottle leaves the hint where it was; the next one moves it on.
    play("drag shampo1_* vascaBase_* 0.2");
    EXPECT_EQ(page()->hintStep(), Step::Bottle);
    play("drag shampo6_* vascaBase_* 0.2");
    EXPECT_EQ(page()->hintStep(), Step::Sponge);

    callOut();
    awaitState(TubState::InTub);
    EXPECT_EQ(page()->hintStep(), Step::Sponge);
    ASSERT_TRUE(player().waitUntil([] { return shown("finger*") > 0; }, 6));
    EXPECT_TRUE(sight(SPONGE).box.contains(sight("finger*").node->getPosition()));

    dab(stainCentres());
    // With the stains gone, two more touches leave the foam that the shower hint waits for.
    dab({onChild(180, 500), onChild(180, 400)});
    EXPECT_EQ(page()->hintStep(), Step::Shower);
    callOut();
    awaitState(TubState::InTub);
    EXPECT_EQ(page()->hintStep(), Step::Shower);
    rinse();
    EXPECT_EQ(page()->hintStep(), Step::Mat);
}

TEST_F(BathTest, ThereIsOneBalloonAndOneRewardHoweverOftenTheChildJumps) {
    enter();
    // Stains that go after the rinse, without new foam, leave the hints short of the mat.
    const Vec2 nose = onChild(180, 450);
    dab({nose});
    rinse();
    for (Node* stain : page()->stains()) stain->setPosition(180, 450);
    dab({nose});
    ASSERT_NE(page()->hintStep(), Step::Mat);

    // The child returns to the tub once by the back key and once by a tap on the tub, and the
    // balloon must go both times.
    for (int round = 0; round < 2; ++round) {
        callOut();
        awaitState(TubState::OnMat);
        play("await no-panel HappyPage");
        EXPECT_EQ(shown("?aloon*"), 1);
        play(round == 0 ? "back" : "tap vascaBase_*");
        awaitState(TubState::InTub);
        EXPECT_FALSE(Player::findPicture("?aloon*"));
    }
    // Counted over both rounds: the second jump brings the balloon back but no second reward.
    EXPECT_EQ(played("wow.mp3"), 1);
    EXPECT_EQ(successesTracked(), 1);
}

TEST_F(BathTest, FoamIsCappedAndOnlyALongEnoughShowerTakesItOff) {
    enter();
    std::vector<Vec2> strokes;
    // Alternates between two heights, so that each of the 200 moves is a real one.
    for (int i = 0; i < 200; ++i) strokes.push_back(onChild(180, i % 2 ? 500 : 440));
    dab(strokes);
    player().wait(1.6f);
    EXPECT_EQ(shown(FOAM), 501);

    // At most one of two short showers in a row can meet the timer.
    const auto survivesShortShower = [&] {
        dab({strokes[0], strokes[1]});
        play("tap spruzzo_*");
        return !page()->foam().isEmpty();
    };
    // The second shower runs only if the first one took the foam off.
    EXPECT_TRUE(survivesShortShower() || survivesShortShower());
    rinse();
    player().wait(1.6f);
    EXPECT_TRUE(page()->foam().isEmpty());
    EXPECT_EQ(child()->getChildren().back()->getLocalZOrder(), 500);
}

TEST_F(BathTest, ATapHoldsTheChildsFaceUntilItIsLetGo) {
    enter();
    const Vec2 seat = child()->getPosition();
    for (const auto& [tap, face] : {std::pair{"C", enExpressionTypes::HappyIn}, {"F", enExpressionTypes::SadIn}}) {
        // The finger slides far away from the tap without lifting, and both face and water must
        // last until it lifts.
        play(format("down rubinetto%sTop_*\nmove 0.9,0.9 0.1\nwait 2.02", tap));
        EXPECT_EQ(child()->getCurrentExpression(), face);
        play("expect loop doccia_loop.mp3\nup\nwait 1\nexpect no-loop doccia_loop.mp3");
        EXPECT_EQ(child()->getCurrentExpression(), enExpressionTypes::None);
        EXPECT_TRUE(isNear(child()->getPosition(), seat));
    }
}

TEST_F(BathTest, TheShowerStopsHoweverItsFingerIsLost) {
    for (const char* interruption : {"background\nforeground", "tap 0.95,0.1 1", "back\nawait page MainPage"}) {
        SCOPED_TRACE(interruption);
        enter();
        play("down spruzzo_*\nexpect loop doccia_loop.mp3");
        play(interruption);
        // The late lift must do no harm, and it leaves no finger down for the next round.
        play("wait 0.1\nexpect no-loop doccia_loop.mp3\nup");
    }
}

TEST_F(BathTest, NothingInterruptsTheChangingAndOnlyASpongedChildGoesHomeClean) {
    state().setCharacterIsDirty(true);
    dressChild();

    // Both the back key and the tap come while the child is still being changed, and neither may
    // have an effect: the state is still Before and the dress still on.
    play("page 4\nwait 0.3\nback\ntap vascaBase_*@0.9,0.6\nwait 0.2");
    EXPECT_EQ(page()->tubState(), TubState::Before);
    EXPECT_EQ(child()->getWornDresses().size(), 1u);
    awaitState(TubState::InTub);
    play("back\nawait page MainPage");
    // A bath without the sponge leaves the child dirty, though its clothes stay off at home.
    EXPECT_TRUE(state().getCharacterIsDirty());
    EXPECT_TRUE(child()->getWornDresses().empty());

    enter();
    // One touch of the sponge is enough, even without a rinse.
    dab({onChild(180, 450)});
    play("tap home.png\nawait page MainPage");
    EXPECT_FALSE(state().getCharacterIsDirty());
}

/// So wide that a few drops fill all the room there is for them.
class ScreenDropsTest : public EngineTest {
protected:
    ScreenDropsTest() : EngineTest({4000, 100}) {}
};

TEST_F(ScreenDropsTest, DropsThatFindNoRoomAreLeftOut) {
    // Drops fall at random, so one splash may find more room than another; the smallest of 20 is
    // judged. The start only has to be above the limit of 10, so that it cannot pass by itself.
    size_t fewest = 19;
    for (int splash = 0; splash < 20; ++splash) {
        addScreenDrops(scene(), 0, WHITE);
        fewest = std::min(fewest, scene()->getChildren().size());
        scene()->removeAllChildren();
    }
    EXPECT_THAT(fewest, testing::AllOf(testing::Gt(0u), testing::Lt(10u)));
}

}  // namespace
