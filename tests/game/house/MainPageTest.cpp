/*
 * Plays the house, the page from which the rooms are reached, mostly under its tutorial. The saved
 * TUTORIAL_STATE decides which hotspot answers, where the hand points and which shade is drawn;
 * visits to rooms and presses move it on. The tests write that number, open the page, let it
 * settle and then tap. The rest covers the signs, the laundry baskets, the fade of the closed
 * house and the question asked before quitting.
 */
#include "game/house/MainPage.h"

#include <ranges>

#include "KORVO/widgets/KORVO_HintManager.h"
#include "KORVO/widgets/KORVO_MessageBox.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "game/common/Tutorial.h"
#include "support/Damage.h"
#include "support/EngineTest.h"

namespace {

template <class T>
T* childOfType(const Node* parent) {
    // Looks at direct children alone and gives the first that fits, or null.
    for (const auto& child : parent->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
    }
    return nullptr;
}

class MainPageTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Waits until the top bar and the signs have come to rest.
    void openAtStep(int step) {
        store().setInt("TUTORIAL_STATE", step);
        play("page 0\nwait 3");
    }

    static int step() { return store().getInt("TUTORIAL_STATE"); }
    // Null when the running scene holds no such page, so isLeaving() may be asked only while the
    // house is up.
    static MainPage* page() { return childOfType<MainPage>(stage().runningScene()); }
    static bool shows(const char* picture) { return Player::findPicture(picture).has_value(); }
    static GameManager& state() { return *GameManager::sharedInstance(); }
    /// Behind the curtain, or by fading to the closed house.
    static bool isLeaving() { return page()->isLeaving() || shows("home2_*"); }
};

class TutorialTest : public MainPageTest, public testing::WithParamInterface<Size> {
protected:
    TutorialTest() : MainPageTest({.size = GetParam(), .language = "en"}) {}
};

struct Lesson {
    int step;
    const char* hotspot;
    // Steps 7, 8 and 9 stay as they are after the press: those move on once the room has been
    // visited, not when its hotspot is pressed.
    int stepAfterPress;
};

constexpr Lesson LESSONS[] = {
    {2, "corpo_M_E1.png", 3},       {3, "btn_wardrobe_home.png", 4}, {4, "btn_sign_off_home.png", 5},
    {5, "btn_bathtub_home.png", 6}, {6, "btn_mirror_home.png", 7},   {7, "btn_washing_home.png", 7},
    {8, "btn_dry_home.png", 8},     {9, "btn_ironing_home.png", 9},  {10, "btn_sign2_off_home.png", 11},
};

TEST_P(TutorialTest, TheHandPointsAtTheOnlyHotspotThatWorks) {
    for (const Lesson& lesson : LESSONS) {
        SCOPED_TRACE(lesson.hotspot);
        openAtStep(lesson.step);
        const Rect target = Player::findPicture(lesson.hotspot).value().box;
        for (const Lesson& other : LESSONS) {
            const auto hotspot = Player::findPicture(other.hotspot);
            // A hotspot may be hidden at this step, or have its centre inside the target, where a
            // tap would rightly count as the target's.
            if (hotspot && !target.contains(hotspot->box.centre())) player().tap(hotspot->box.centre());
        }
        player().wait(0.2f);
        ASSERT_FALSE(isLeaving());

        ASSERT_TRUE(player().waitUntil([] { return shows("finger_*"); }, 2));
        // The hand's own point is used for the tap below, so the test follows the hint just as a
        // child would.
        const Vec2 fingertip = childOfType<KORVO_HintManager>(page())->getOrigine();
        EXPECT_TRUE(target.contains(fingertip));
        const Rect shade = Player::findPicture(format("ombre_%d.png", lesson.step))->box;
        // Holding both opposite corners means the shade covers the window, whatever its
        // proportions.
        EXPECT_TRUE(shade.contains({0, 0}) && shade.contains(GetParam().toVec2()));

        player().tap(fingertip);
        player().wait(0.2f);
        EXPECT_TRUE(isLeaving());
        EXPECT_EQ(step(), lesson.stepAfterPress);
    }
}

// The shapes run from 3:4 through 2:3 and 9:16 to 6:13, since the layout and the shade must fit
// them all.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialTest,
                         testing::Values(Size(768, 1024), Size(640, 960), Size(720, 1280), Size(720, 1560)),
                         [](const auto& screen) { return format("%gx%g", screen.param.width, screen.param.height); });

TEST_F(MainPageTest, AStepPastTheLastIsTheTutorialDoneAndOneBeforeTheFirstItsStart) {
    for (const char* saved : {"12", "100", "2147483647", "99999999999"}) {
        SCOPED_TRACE(saved);
        for (const Lesson& lesson : LESSONS) {
            // Stored as text, because 99999999999 does not fit an int. The step is written anew
            // for each hotspot, as a press may change it.
            store().setString("TUTORIAL_STATE", saved);
            play("page 0\nwait 3");
            ASSERT_FALSE(shows("ombre_*") || shows("finger_*"));
            player().tap(Player::findPicture(lesson.hotspot).value().box.centre());
            player().wait(0.2f);
            EXPECT_TRUE(isLeaving()) << lesson.hotspot;
        }
        EXPECT_FALSE(tutorial::isRunning());
    }
    // Text is no step: the tutorial is at its start, as without one, to the house and to the rooms.
    for (const char* saved : {"1", "-1", "-2147483648", "x"}) {
        SCOPED_TRACE(saved);
        store().setString("TUTORIAL_STATE", saved);
        play("page 0\nwait 3");
        EXPECT_TRUE(tutorial::isRunning());
        // Leaves out the first lesson, whose hotspot is the one that works at the start.
        for (const Lesson& other : LESSONS | std::views::drop(1)) {
            if (const auto hotspot = Player::findPicture(other.hotspot)) player().tap(hotspot->box.centre());
        }
        player().wait(0.2f);
        ASSERT_FALSE(isLeaving());
        ASSERT_TRUE(shows("ombre_2.png"));
        ASSERT_TRUE(player().waitUntil([] { return shows("finger_*"); }, 2));
        player().tap(childOfType<KORVO_HintManager>(page())->getOrigine());
        player().wait(0.2f);
        EXPECT_TRUE(isLeaving());
        // Whatever was stored, the press counts as that of step 2 and so leads to 3.
        EXPECT_EQ(step(), 3);
    }
}

TEST_F(MainPageTest, RoomsVisitedSomeOtherWayMoveTheTutorialOn) {
    const struct {
        const char* newlyVisited;
        int from, to;
    } cases[] = {{"TUTORIAL_BATH", 4, 4},
                 {"TUTORIAL_DRY", 5, 6},
                 {"TUTORIAL_IRON", 7, 7},
                 {"TUTORIAL_WASH", 7, 10},
                 {"TUTORIAL_WAR", 8, 11}};
    // The visits add up from case to case. At 7 the washing room is still unvisited, so the step
    // holds; once it is visited, drying and ironing are known already and the step runs on to 10.
    // With the wardrobe visited as well, 8 runs through to 11.
    for (const auto& [newlyVisited, from, to] : cases) {
        store().setBool(newlyVisited, true);
        openAtStep(from);
        EXPECT_EQ(step(), to) << newlyVisited;
    }
    EXPECT_FALSE(shows("ombre_*") || shows("finger_*"));
    EXPECT_TRUE(shows("btn_sign_off_home.png") && shows("btn_sign2_off_home.png"));
}

TEST_F(MainPageTest, AGrownSignAnswersAtItsFarCornerAndOnlyTheFirstHotspotCounts) {
    openAtStep(4);
    // The sign is larger while it is its turn, and the touch area must have grown with it.
    play("down btn_sign_off_home.png@0.9,0.9\nwait 0.2\nup\nexpect key TUTORIAL_STATE 5");

    openAtStep(11);
    play("tap btn_sign_off_home.png");
    // Called directly, as the closed house is already fading in after the sign was pressed. A
    // second choice must not set the page leaving as well.
    page()->bimboPressed(nullptr);
    EXPECT_FALSE(page()->isLeaving());
}

TEST_F(MainPageTest, TheLaundryAndTheDirtShow) {
    // Each basket is named after the room where its garments wait, so a washed one shows at the
    // dryer.
    state().updateVestito({501, GameManager::Washed});
    openAtStep(11);
    EXPECT_TRUE(shows("cestaDrypage*") && shows("E1_Base.png"));
    EXPECT_FALSE(shows("cestaWashpage*") || shows("cestaIronPage*") || shows("sporco.png"));

    // The same garment moves on, which empties the dryer's basket and fills the ironing one.
    state().updateVestito({501, GameManager::Dried});
    state().updateVestito({901, GameManager::Dirty});
    state().setCharacterIsDirty(true);
    openAtStep(11);
    EXPECT_TRUE(shows("cestaWashpage*") && shows("cestaIronPage*") && shows("E1_Arrabbiata.png") &&
                shows("sporco.png"));
    EXPECT_FALSE(shows("cestaDrypage*"));
}

TEST_F(MainPageTest, ComingHomeFadesTheFacadeAway) {
    player();
    state().setNavigationDirection(ZoomLayer::enDirection::Arriving);
    play("page 0\nexpect picture home2_4_3.png\nwait 0.6\nexpect no-picture home2_4_3.png");
    // The direction serves one opening; without setting it again the house opens with no facade.
    play("page 0\nexpect no-picture home2_4_3.png");
}

class TallMainPageTest : public MainPageTest {
protected:
    TallMainPageTest() : MainPageTest({.size = {720, 1560}, .language = "en"}) {}

    static int logoOpacity() { return Player::findPicture("btn_logo_home.png").value().node->getOpacity(); }
};

TEST_F(TallMainPageTest, TheLogosEdgeInSightFadesWithTheClosedHouseAndSoNeverVanishesAtOnce) {
    openAtStep(11);
    play("tap btn_sign_off_home.png\nwait 0.25");
    // The fade lasts half a second, so halfway the opacity is 255 / 2, about 128. At 0.45 seconds
    // a tenth is left, about 26, hence the limit of 40 below.
    EXPECT_NEAR(logoOpacity(), 128, 20);
    play("wait 0.2");
    EXPECT_EQ(Player::page(), "MainPage");
    EXPECT_LT(logoOpacity(), 40);

    state().setNavigationDirection(ZoomLayer::enDirection::Arriving);
    play("page 0\nwait 0.25");
    EXPECT_NEAR(logoOpacity(), 128, 20);
    play("wait 0.3");
    EXPECT_EQ(logoOpacity(), 255);
}

TEST_F(MainPageTest, TheExitQuestionCanBeAskedAgainAfterItsBoxHasGone) {
    openAtStep(11);
    play("back\nwait 1");
    // A weak pointer, so that the test sees whether the box is really destroyed and not merely
    // hidden.
    const WeakPtr<Node> firstBox = childOfType<KORVO_MessageBox>(page());
    play("tap btncancel.png\nwait 2");
    ASSERT_EQ(firstBox.get(), nullptr);
    EXPECT_FALSE(stage().isQuitting());

    play("back\nwait 1\ntap btnok.png");
    EXPECT_TRUE(stage().isQuitting());
}

// A font whose header says that an em is 16 units, when its glyphs are drawn on a thousand, would set the question
// sixty times too large, and the box round it would cover the window. Its text is held to the height of a usual line.
TEST_F(MainPageTest, TheExitQuestionKeepsToItsBoxInAFontOfATinyEm) {
    std::string font = files::read("Trebuchet MS Bold.ttf").value();
    // The units per em are two bytes, high byte first, 18 bytes into the "head" table.
    const size_t unitsPerEm = fontTable(font, "head").value().first + 18;
    // The length is given because the first byte is zero and would otherwise end the string. The
    // bytes read 0x0010, which is 16.
    font.replace(unitsPerEm, 2, std::string("\x00\x10", 2));
    const TemporaryFolder damaged;
    files::write(damaged.path() + "/Trebuchet MS Bold.ttf", font);
    files::setAssetOverlay(damaged.path());

    openAtStep(11);
    play("back\nwait 1");
    const Rect box = Player::findPicture("popupmessage.png").value().box;
    const Player::Sight question = Player::findText("Do you really want to quit?").value();
    EXPECT_LT(box.size.height, 0.35f * stage().windowSize().height);
    // Joining the two rectangles changes nothing exactly when the question lies inside the box.
    EXPECT_EQ(box.united(question.box), box);
    EXPECT_LE(dynamic_cast<Label&>(*question.node).getLines().size(), 2u);
    play("tap btncancel.png\nwait 2");
    EXPECT_FALSE(stage().isQuitting());
    // The overlay is global and the folder goes at the end of this test, so it is unset here.
    files::setAssetOverlay({});
}

}  // namespace
