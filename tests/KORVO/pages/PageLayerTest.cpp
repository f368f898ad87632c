/*
 * Tests how one page gives way to the next: when the curtain shows, when input is on, whom the
 * back key reaches and what becomes of open panels. TestGame makes a fresh TestPage for each scene
 * and records the number asked for, so a test can read from that list which moves really took
 * place. Pages and panels are held by weak pointers, which turn null once their object is gone.
 */
#include "KORVO/pages/KORVO_GameManager.h"
#include "KORVO/pages/KORVO_PageLayer.h"
#include "KORVO/services/KORVO_Notifications.h"
#include "KORVO/widgets/KORVO_MessageBox.h"
#include "KORVO/widgets/Layout.h"
#include "support/WidgetTest.h"

namespace {

using Leaving = KORVO_PageLayer::TransitionTypes;

struct TestPage : KORVO_PageLayer {
    void onAllEnterTransitionFinished() override { ++entries; }
    void onEnterBackground(Ref*) override { ++naps; }

    int entries = 0;
    int naps = 0;
};

struct TestGame : KORVO_GameManager {
    Scene* getScene(int type, bool animate) override {
        asked.push_back(type);
        page = makeAndInit<TestPage>();
        page->setEnablePageLayerAnimationOnEnter(animate);
        Scene* scene = Scene::create();
        scene->addChild(page);
        return scene;
    }
    int getMainScene() const override { return 0; }

    std::vector<int> asked;
    WeakPtr<TestPage> page;
};

class PageLayerTest : public WidgetTest {
protected:
    explicit PageLayerTest(Size window = {768, 1024}) : WidgetTest(window) {
        stage().replaceScene(game_.getScene(7, true));
        // Forgets the 7 of the opening page, so that the list holds only what the test itself
        // brings about.
        game_.asked.clear();
    }

    TestPage* page() const { return game_.page; }
    static bool curtainShows() { return Player::findPicture("TransazioneA*").has_value(); }

    WeakPtr<BarePanel> openPanel(Node* parent, int z) {
        auto* panel = makeAndInit<BarePanel>();
        parent->addChild(panel, z);
        return panel;
    }

    // Half a second is enough for a panel to slide out, but not for the curtain to change pages.
    void back() {
        player().press(Key::Back);
        wait(0.5f);
    }

    TestGame game_;
};

TEST_F(PageLayerTest, InputIsOnOnlyBetweenTheTwoCurtains) {
    // Comes during the entry and must be ignored: the list at the end holds a single 0, from the
    // second press.
    back();
    EXPECT_TRUE(curtainShows());
    EXPECT_FALSE(dispatcher().isEnabled());
    wait(0.6f);
    EXPECT_FALSE(curtainShows());
    EXPECT_EQ(page()->entries, 1);
    notifications().post(NOTIFY_EnterBackground);
    EXPECT_EQ(page()->naps, 1);

    const WeakPtr<TestPage> first = page();
    back();
    EXPECT_FALSE(dispatcher().isEnabled());
    // A page that is already leaving takes no new target, so 3 never reaches the list and the main
    // scene, 0, still comes.
    first->runScene(3, true);
    wait(1.7f);
    EXPECT_EQ(game_.asked, std::vector{0});
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_TRUE(dispatcher().isEnabled());
    // The first sound belongs to the opening page's entry, the second to its leaving and the third
    // to the entry of the next page.
    EXPECT_EQ(sounds(), (Names{"tran_out.mp3", "tran_in.mp3", "tran_out.mp3"}));
}

TEST_F(PageLayerTest, TheNextPageIsActiveAsSoonAsTheWayOfLeavingEnds) {
    const std::pair<Leaving, float> ways[] = {{Leaving::Curtain, 1.01f}, {Leaving::QuickFlip, 0.1f},
                                              {Leaving(12), 0.1f},       {Leaving::SlowFlip, 0.5f},
                                              {Leaving::RotoZoom, 0.5f}, {Leaving::SlideFromTop, 1.5f}};
    wait(1.1f);
    for (const auto& [way, seconds] : ways) {
        page()->runScene(1, way != Leaving::Curtain, way);
        // Closes in on the moment from both sides: for a way of 0.1 seconds, input must be off at
        // 0.05 and on by 0.17.
        wait(seconds - 0.05f);
        EXPECT_FALSE(dispatcher().isEnabled());
        wait(0.12f);
        EXPECT_TRUE(dispatcher().isEnabled());
        EXPECT_EQ(page()->entries, 1);
        EXPECT_FALSE(curtainShows());
    }
}

TEST_F(PageLayerTest, APageThatManagesInputIsLeftWithoutIt) {
    page()->setManuallyManageKeyBackAndDispatcher(true);
    wait(2);
    // The entry is long over after 2 seconds, yet it has neither turned input on nor called
    // onAllEnterTransitionFinished.
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_EQ(page()->entries, 0);
}

TEST_F(PageLayerTest, TheBackKeyReachesOnlyTheFrontMostPanel) {
    // All open during the entry, whose end turns the page's key on; the last to open is the furthest back.
    wait(0.5f);
    const auto front = openPanel(page(), 103);
    const auto inner = openPanel(front, 101);
    const auto rear = openPanel(page(), 93);
    wait(1);

    // Two presses in quick succession close the inner panel only; the second must not fall through
    // to the one behind it.
    player().press(Key::Back);
    back();  // While the inner one is still sliding out.
    EXPECT_TRUE(!inner && front && rear);
    back();
    EXPECT_TRUE(!front && rear);
    back();
    EXPECT_FALSE(rear);
    // The press that closed the last panel must not count for the page as well; that takes one
    // more.
    EXPECT_FALSE(page()->isLeaving());
    back();
    EXPECT_TRUE(page()->isLeaving());
}

TEST_F(PageLayerTest, ABoxThatOutlivesAPanelKeepsTheBackKeyFromThePage) {
    wait(1.1f);
    const auto panel = openPanel(page(), 93);
    page()->showMessageBox("Hello", 0);
    // The panel closes while the box is still open, and its going must not hand the key back to
    // the page.
    panel->runCloseAnimationAndRemove();
    wait(1.1f);
    back();
    EXPECT_FALSE(page()->isLeaving());

    tap("btnok.png");
    wait(0.4f);
    back();
    EXPECT_TRUE(page()->isLeaving());
}

TEST_F(PageLayerTest, APanelTornDownWithItsPageLeadsNowhere) {
    const auto openPanelThatLeadsOn = [this] {
        wait(1.1f);
        const auto panel = openPanel(page(), 103);
        panel->setClosePanelSelector([from = page()](Ref*) { from->runScene(9, false, Leaving::QuickFlip); });
        return panel;
    };
    // A panel closed in the normal way runs its selector, which asks for page 9.
    openPanelThatLeadsOn()->runCloseAnimationAndRemove();
    wait(0.6f);
    EXPECT_EQ(game_.asked, std::vector{9});

    openPanelThatLeadsOn();
    // Here the panel goes down with its page, and below with the whole stage. Neither may run the
    // selector, so the list gains only the 2 asked for on this line.
    stage().replaceScene(game_.getScene(2, false));
    openPanelThatLeadsOn();
    EXPECT_TRUE(dispatcher().isEnabled());
    stage().clear();
    EXPECT_EQ(game_.asked, (std::vector{9, 2}));
}

struct Screen {
    Size size;
    std::string curtain;
};

// Lets GoogleTest name a failing case by its window, such as 400x300, instead of printing raw
// bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.size.width << "x" << screen.size.height;
}

struct CurtainTest : testing::WithParamInterface<Screen>, PageLayerTest {
    CurtainTest() : PageLayerTest(GetParam().size) {}
};

TEST_P(CurtainTest, HidesTheWholeScreen) {
    // Fills the page with magenta, so that a gap in the curtain shows up as magenta pixels in the
    // screenshot.
    addBlock({{0, 0}, GetParam().size}, {255, 0, 255, 255}, page());
    ASSERT_TRUE(player().waitUntil(curtainShows, 0.1f));
    EXPECT_EQ(Player::findPicture("TransazioneA*")->name, GetParam().curtain);
    const Image screen = screenshot();
    EXPECT_TRUE(std::ranges::none_of(screen.pixels(), [](Color4 c) { return c.r > 200 && c.g < 60 && c.b > 200; }));
}

// The long side over the short is 1.33, 1.45, 1.69 and 1.92. The last three lie just below the
// 1.6, 1.78 and 2 of their file names, so they test the choice between two shapes.
INSTANTIATE_TEST_SUITE_P(Bands, CurtainTest,
                         testing::Values(Screen{{400, 300}, "TransazioneA_4_3.png"},
                                         Screen{{200, 290}, "TransazioneA_16_10.png"},
                                         Screen{{200, 338}, "TransazioneA_16_9.png"},
                                         Screen{{200, 384}, "TransazioneA_18_9.png"}));

}  // namespace
