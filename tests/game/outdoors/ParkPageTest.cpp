/*
 * Plays the park page through scripted input and direct calls, then inspects its node tree,
 * pictures, sounds and tracked events. The fixture installs a recording bridge and sets the
 * tutorial state before a test calls arrive, and the helpers that look up missiles and stains need
 * the park to be the running page. ParkZoomTest repeats one test in several window sizes and
 * compares screenshots on both sides of a page change.
 */
#include "game/outdoors/ParkPage.h"

#include <gmock/gmock.h>

#include <set>

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/KORVO_HintManager.h"
#include "engine/platform/KeyValueStore.h"
#include "game/common/GameManager.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

struct ParkEvents : KORVO_Bridge {
    void trackEvent(const std::string& category, const std::string& action, const std::string& label, int) override {
        // Keeps the events whose action ends in "ParkPage", as category and label; an empty label
        // leaves the colon at the end, as in "Start:".
        if (action.ends_with("ParkPage")) seen.push_back(category + ":" + label);
    }
    std::vector<std::string> seen;
};

class ParkPageTest : public GameTest {
protected:
    explicit ParkPageTest(Size window = {768, 1024}) : GameTest({.size = window, .language = "en"}) {
        // events_ has a default initializer, so it exists before this body runs, although it is
        // declared last.
        KORVO_Bridge::setSharedBridge(events_.get());
        store().setInt("TUTORIAL_STATE", 11);
    }

    void arrive() { play("page 3\nwait 2.6"); }

    // Null when another page is running, because the cast then fails.
    static ParkPage* page() { return dynamic_cast<ParkPage*>(stage().runningScene()->getChildren().front().get()); }
    template <class T>
    static T* onPage() {
        // Looks at the page's direct children, not deeper, and gives the first that matches or
        // null.
        for (Node* child : page()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    static const auto& missiles() { return onPage<SpriteBatch>()->getChildren(); }
    static const auto& stains() { return onPage<CharacterNode>()->getClipPersonaggio()->getChildren(); }

    /// Without the time that a tap takes.
    void jab(Vec2 place) {
        player().down(place);
        player().up();
    }

    // Points for the default window: this one hits the child, sky_ misses it. ParkZoomTest, whose
    // window varies, uses shares of the window instead.
    const Vec2 forehead_{330, 760};
    const Vec2 sky_{200, 900};
    RefPtr<ParkEvents> events_ = makeRef<ParkEvents>();
};

TEST_F(ParkPageTest, AtMostTwentyOneThingsFlyAndOnlyTheStripHasTheMilkshake) {
    arrive();
    std::set<std::string> thrown;
    for (int volley = 0; volley < 5; ++volley) {
        // Thirty touches without a frame between them, of which nine must be refused.
        for (int i = 0; i < 30; ++i) page()->onTouchBegan({.location = sky_});
        EXPECT_EQ(missiles().size(), 21u);
        for (const auto& sight : Player::pictures())
            if (sight.node->getParent() == onPage<SpriteBatch>()) thrown.insert(sight.name);
        player().wait(1.1f);
        EXPECT_TRUE(missiles().empty());
    }
    // Five volleys of 21 make 105 throws, which must show exactly eight different pictures.
    EXPECT_EQ(thrown.size(), 8u);
    EXPECT_FALSE(thrown.contains("milkshake.png"));
    EXPECT_TRUE(stains().empty());

    // A drag along the strip must move it without throwing anything.
    play("drag 0.99,0.07 0.02,0.07 0.5\nwait 2");
    EXPECT_TRUE(missiles().empty());
    play("tap milkshake.png\nwait 0.3");
    ASSERT_EQ(missiles().size(), 1u);
    EXPECT_EQ(static_cast<Sprite*>(missiles().front().get())->getSpriteFrame(), spriteFrames().get("milkshake.png"));
}

TEST_F(ParkPageTest, StainsLandWhereTheChildWasHitAndTheFortySecondReplacesTheOldest) {
    GameManager::sharedInstance()->setCharacterIsDirty(true);
    arrive();
    ASSERT_EQ(stains().size(), 15u);
    // A strong reference, so that the node can still be asked for its parent after the page has
    // dropped it.
    const RefPtr<Node> oldest = stains().front();
    // One throw that lands: the prankster is removed in case the jab called him, and 1.05 seconds
    // let the missile arrive.
    const auto hit = [&] {
        jab(forehead_);
        page()->removeNemico();
        player().wait(1.05f);
    };
    // From the 15 stains at the start, 26 hits lead to 41, and the oldest is still there. The next
    // hit keeps the number and removes it.
    for (int i = 15; i < 41; ++i) hit();
    EXPECT_EQ(stains().size(), 41u);
    EXPECT_TRUE(
        isNear(stains().back()->getParent()->convertToWorldSpace(stains().back()->getPosition()), forehead_, 1));
    EXPECT_NE(oldest->getParent(), nullptr);
    hit();
    EXPECT_EQ(stains().size(), 41u);
    EXPECT_EQ(oldest->getParent(), nullptr);
}

TEST_F(ParkPageTest, TheThrowBackFliesAtWhereThePranksterWasPressed) {
    arrive();
    play("tap 0.3,0.9\nwait 1.1");
    page()->mostraNemico("uovo");
    player().wait(1);
    // Taken before the jabs, since the missile has to end at this point. The second jab must not
    // throw another.
    const Vec2 pressed = Player::findPicture("nemicoF0*")->box.centre();
    jab(pressed);
    jab(pressed);
    ASSERT_EQ(missiles().size(), 1u);
    const RefPtr<Node> missile = missiles().front();
    // Still flying after 0.5 seconds and gone after 0.62, so the flight ends in between. The
    // reference keeps the missile's last position readable.
    player().wait(0.5f);
    EXPECT_NE(missile->getParent(), nullptr);
    player().wait(0.12f);
    EXPECT_EQ(missile->getParent(), nullptr);
    EXPECT_TRUE(isNear(missile->getPosition(), pressed, 1));
}

TEST_F(ParkPageTest, AnUnhitPranksterSplatsTheScreenWhichStopsAllPlayAndThenRestsTenSeconds) {
    arrive();
    page()->mostraNemico("uovo");
    play("wait 3\nexpect picture nemicoF1*\nwait 1.6\nexpect picture uovo_HD_?.png\nexpect no-picture nemicoF*");
    // Sent while the splat covers the screen. The silence of zoom_out.mp3 three seconds later
    // shows that leaving was dropped, not postponed.
    play("tap 0.01,0.2\ntap 0.99,0.2\ntap home.png\nback");
    EXPECT_TRUE(missiles().empty());
    play("wait 3\nexpect no-picture *_HD_*\nexpect no-sound zoom_out.mp3");

    // At least 7.6 seconds after the first call, which is too early, so nobody appears. The same
    // call 2.5 seconds later works.
    page()->mostraNemico("torta");
    play("wait 1\nexpect no-picture nemicoF*\nwait 1.5");
    page()->mostraNemico("torta");
    play("wait 1\nexpect picture nemicoF0*");
}

TEST_F(ParkPageTest, TheBalloonIsGoneForGoodWhicheverWayThePageIsLeft) {
    for (const auto& [exit, next] : {std::pair{"home.png", "MainPage"}, {"baloon*@0.5,0.6", "BathroomPage"}}) {
        SCOPED_TRACE(exit);
        store().setInt("TUTORIAL_STATE", 5);
        arrive();
        // A weak pointer does not keep the balloon alive, so it turns false once the balloon is
        // destroyed.
        const WeakPtr<KORVO_HintManager> hint = onPage<KORVO_HintManager>();
        jab(forehead_);
        player().wait(1.5f);
        page()->mostraNemico("uovo");
        play(format("tap %s\nwait 0.1", exit));
        EXPECT_FALSE(hint);

        // The page is already being left. Another hit, the balloon and the home button must
        // neither bring the balloon back, nor cause a laugh, nor change which page comes next.
        jab(forehead_);
        page()->hintPressed(nullptr);
        page()->btnHomeReleased(nullptr);
        play(format("expect no-picture baloon*\nawait page %s\nawait input\nexpect no-sound risata_colpito_*", next));
    }
}

// A stay of 29 seconds gives no HappyPage event and one of 30 does. The third stay is short, but
// ends by the balloon, which counts without a "Stat" event.
TEST_F(ParkPageTest, AStayOfHalfAMinuteOrTheBalloonCountsAsASuccess) {
    play("page 3\nwait 29\nback\nawait page MainPage");
    play("page 3\nwait 30\nback\nawait page MainPage");
    arrive();
    page()->hintPressed(nullptr);
    play("await page BathroomPage");
    EXPECT_THAT(events_->seen,
                ElementsAre("Start:", "Stat:29", "Start:", "Stat:30", "HappyPage:", "Start:", "HappyPage:"));
}

class ParkZoomTest : public ParkPageTest, public testing::WithParamInterface<Size> {
protected:
    ParkZoomTest() : ParkPageTest(GetParam()) {}

    /// The share of the window that looks plainly different across the change to `next`.
    float jumpAtChangeTo(const std::string& next) {
        // Ends as the last picture in which the house was at least as wide as 99% of the window,
        // just before the page changed.
        Image before;
        for (int frames = 0; Player::page() != next && frames < 300; ++frames) {
            const auto house = Player::findPicture("home2_*");
            if (house && house->box.size.width > 0.99f * GetParam().width) before = player().runtime().screenshot();
            player().frame();
        }
        const Image after = player().runtime().screenshot();
        int changed = 0, looked = 0;
        // Samples every fourth pixel both ways. A picture of 768 by 1024 gives 49152 samples, so a
        // limit of 0.002 lets at most 98 differ.
        for (int y = 0; y < after.height(); y += 4)
            for (int x = 0; x < after.width(); x += 4, ++looked)
                changed += !isNear(before.at(x, y), after.at(x, y), 40);
        return static_cast<float>(changed) / looked;
    }
};

TEST_P(ParkZoomTest, NothingJumpsBetweenTheHouseAndThePark) {
    play("page 0\nwait 3\ntap btn_sign_off_home.png");
    EXPECT_LT(jumpAtChangeTo("ParkPage"), 0.002f);

    play("wait 3");
    const Rect shadow = Player::findPicture("ombraPersonaggio.png").value().box;
    // The middle of the child's lower edge, its feet, must be over the shadow.
    EXPECT_TRUE(shadow.contains(onPage<CharacterNode>()->getBoundingBox().at(0.5f, 0)));

    play("tap palla_ParkPage.png@0.75,0.5\ntap 0.3,0.9\ntap home.png");
    EXPECT_LT(jumpAtChangeTo("MainPage"), 0.002f);
}

// Heights from 1.33 to 2.17 times the width.
INSTANTIATE_TEST_SUITE_P(Bands, ParkZoomTest,
                         testing::Values(Size{768, 1024}, Size{640, 960}, Size{720, 1280}, Size{720, 1560}));

}  // namespace
