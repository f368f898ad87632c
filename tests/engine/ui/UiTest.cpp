/*
 * Sends simulated fingers, keys and typed text through the dispatcher, then checks offsets,
 * delegate reports and pixels read back from the window. The scroll view and text entry fixtures
 * put their widget into the scene and listen as its delegate. Drags and waits let time pass, so
 * the order of drag, wait and lift is part of what is tested.
 */
#include "engine/core/Clock.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Stage.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SwipeRecogniser.h"
#include "engine/ui/TextEntry.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color4 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, PAPER{255, 255, 255, 255}, NOTHING{0, 0, 0, 255};

class UiTest : public EngineTest {
protected:
    /// Puts a finger down and moves it evenly, without lifting it.
    void drag(Vec2 from, Vec2 by, int steps, int finger = 0) {
        dispatcher().touchBegan(finger, from);
        for (int i = 1; i <= steps; ++i) {
            // Worked out from the start each time, so the last step lands on from + by. One field
            // serves all fingers: lift() ends a touch where the latest drag left off.
            finger_ = from + by * static_cast<float>(i) / static_cast<float>(steps);
            dispatcher().touchMoved(finger, finger_);
            wait(STEP_SECONDS);
        }
    }
    void lift(int finger = 0) { dispatcher().touchEnded(finger, finger_); }

    Vec2 finger_;
};

TEST_F(UiTest, NineSliceKeepsItsCorners) {
    Image picture(30, 30, BLUE);
    for (int i = 0; i < 100; ++i) picture.at(i % 10, i / 10) = RED;
    textures().add("box.png", picture, {60, 60});
    NineSlice* box = NineSlice::create("box.png");
    box->setAnchorPoint({0, 0});
    box->setContentSize({400, 300});
    scene()->addChild(box);
    // The 30 pixels count as 60 points, so the red corner is 20 points across. Stretched as a
    // whole it would be 133 by 100 and cover the next two points as well.
    EXPECT_TRUE(isNear(pixelAt({17, 283}), RED));
    EXPECT_TRUE(isNear(pixelAt({45, 290}), BLUE));
    EXPECT_TRUE(isNear(pixelAt({10, 255}), BLUE));
    EXPECT_TRUE(isNear(pixelAt({398, 2}), BLUE));

    // Two corners of 20 points do not fit into a height of 20, so each shrinks to 10: red above
    // 10, blue below, and nothing drawn above the box.
    box->setContentSize({400, 20});
    EXPECT_TRUE(isNear(pixelAt({5, 15}), RED));
    EXPECT_TRUE(isNear(pixelAt({5, 5}), BLUE));
    EXPECT_TRUE(isNear(pixelAt({5, 22}), NOTHING));
}

class ScrollViewTest : public UiTest, public ScrollViewDelegate {
protected:
    ScrollViewTest() {
        view_->setDirection(ScrollView::Direction::Vertical);
        view_->setContentSize({200, 2000});
        view_->setPosition(100, 100);
        view_->setDelegate(this);
        scene()->addChild(view_);
    }

    void scrollViewDidScroll(ScrollView* view) override { reported_ = view->getContentOffset(); }
    float offset() const { return view_->getContentOffset().y; }

    // Covers x 100 to 300 and y 100 to 500 of the window. With content 2000 high the offset runs
    // from 0 at the bottom to 400 - 2000 = -1600 at the top.
    ScrollView* view_ = ScrollView::create({200, 400});
    Vec2 reported_;
};

TEST_F(ScrollViewTest, ClipsAndFollowsOneFingerAlongItsDirection) {
    addBlock({-50, 0, 300, 450}, RED, view_);
    addBlock({-50, 450, 300, 450}, BLUE, view_);
    drag({200, 450}, {40, -100}, 10);
    drag({200, 300}, {0, -100}, 10, 1);
    // Resting before the lift takes the speed out of the drag; lifted at once, the content would
    // glide on past -100.
    wait(0.3f);
    lift();
    wait(1);
    EXPECT_TRUE(isNear(reported_, {0, -100}, 0.1f));
    // The colours meet at content height 450, which an offset of -100 puts at 100 + 450 - 100 =
    // 450 in the window.
    EXPECT_TRUE(isNear(pixelAt({102, 445}), RED));
    EXPECT_TRUE(isNear(pixelAt({297, 497}), BLUE));
    for (const Vec2& outside : {Vec2(97, 300), Vec2(303, 300), Vec2(200, 97), Vec2(200, 503)}) {
        EXPECT_TRUE(isNear(pixelAt(outside), NOTHING));
    }
}

TEST_F(ScrollViewTest, GlidesOnAndSpringsBackFromItsEnds) {
    drag({200, 450}, {0, -100}, 10);
    lift();
    wait(3);
    EXPECT_LT(offset(), -250);

    view_->scrollToTop();
    drag({200, 450}, {0, -100}, 10);
    // Past its end the content follows at 40 percent: 100 points of drag move it 40 beyond -1600.
    EXPECT_NEAR(offset(), -1640, 0.1f);
    lift();
    wait(1);
    EXPECT_EQ(reported_.y, -1600);

    drag({200, 450}, {0, -100}, 10);
    dispatcher().cancelAllTouches();
    EXPECT_EQ(offset(), -1600);

    // Content shorter than the view rests at 400 - 150 = 250.
    view_->setContentSize({200, 150});
    drag({200, 450}, {0, -10}, 10);
    lift();
    wait(2);
    EXPECT_EQ(offset(), 250) << "short content hangs from the top";
}

TEST_F(ScrollViewTest, RefusesTouchesOutsideHiddenOrDisabled) {
    const auto scrolls = [&](Vec2 from) {
        drag(from, {0, -50}, 2);
        const bool dragged = view_->isDragging();
        lift();
        return dragged;
    };
    EXPECT_FALSE(scrolls({200, 550}));
    scene()->setVisible(false);
    EXPECT_FALSE(scrolls({200, 300}));
    scene()->setVisible(true);
    view_->setTouchEnabled(false);
    EXPECT_FALSE(scrolls({200, 300}));
    view_->setTouchEnabled(true);
    view_->setTouchPriority(2);
    view_->removeFromParent();
    scene()->addChild(view_);
    EXPECT_TRUE(scrolls({200, 300}));
}

TEST_F(UiTest, ASwipeIsFarAndFastEnoughInAWantedDirection) {
    std::vector<unsigned> seen;
    addBlock({0, 0, 768, 500}, RED)
        ->addChild(SwipeRecogniser::create(Swipe::Left | Swipe::Right,
                                           [&](const Swipe& swipe) { seen.push_back(swipe.direction); }));
    // In turn: right, left, too short, too slow, more upward than sideways, and begun above the
    // block. The limits lie between 59 and 61 points and between 16 and 30 steps.
    const struct {
        Vec2 from, by;
        int steps;
        std::vector<unsigned> expected;
    } cases[] = {{{300, 300}, {200, 20}, 10, {1}}, {{300, 300}, {-61, 0}, 16, {2}}, {{300, 300}, {59, 0}, 5, {}},
                 {{300, 300}, {70, 0}, 30, {}},    {{300, 300}, {70, 150}, 5, {}},  {{300, 700}, {200, 0}, 5, {}}};
    for (const auto& test : cases) {
        drag(test.from, test.by, test.steps);
        lift();
        EXPECT_EQ(std::exchange(seen, {}), test.expected) << &test - cases;
    }
}

class TextEntryTest : public UiTest, public TextEntryDelegate {
protected:
    TextEntryTest() {
        textures().add("box.png", Image(9, 9, PAPER));
        box_ = TextEntry::create({300, 60}, "box.png");
        box_->setPosition(250, 130);
        box_->setDelegate(this);
        scene()->addChild(box_);

        // Hears the keys that the box lets through, so "behind" among the events means that the
        // box did not hold them.
        auto* behind = make<KeyListener>();
        behind->onReleased = [this](Key) { events_ += "behind "; };
        dispatcher().add(behind, scene());
    }

    void editBoxEditingDidBegin(TextEntry*) override { events_ += "begin "; }
    void editBoxEditingDidEndWithAction(TextEntry*, EditEnd how) override {
        events_ += how == EditEnd::Return ? "return " : "dismissed ";
    }

    void tap(Vec2 point) {
        drag(point, {0, 0}, 1);
        lift();
    }
    static void press(Key key) {
        dispatcher().keyPressed(key);
        dispatcher().keyReleased(key);
    }
    /// Pixels that are not the background's, between two window x positions on the middle of the box.
    int inkBetween(int left, int right, Color4 background) const {
        const Image picture = screenshot();
        int ink = 0;
        // Image rows count from the top of the 1024 high window, so these are the heights 115 to
        // 145 of a box that spans 100 to 160.
        for (int y = 1024 - 145; y < 1024 - 115; ++y) {
            for (int x = left; x < right; ++x) ink += picture.at(x, y) != background;
        }
        return ink;
    }

    TextEntry* box_;
    std::string events_;
};

TEST_F(TextEntryTest, EditsWholeCharactersUpToItsLimit) {
    box_->setMaxLength(4);
    dispatcher().textTyped("unheard");
    tap({250, 130});
    // The tab is dropped, and the limit counts characters, not bytes: the four that fit take 9
    // bytes.
    dispatcher().textTyped("a\tè日本語");
    EXPECT_EQ(box_->getText(), "aè日本");
    press(Key::Backspace);
    dispatcher().keyPressed(Key::Enter);
    dispatcher().textTyped("x");
    EXPECT_EQ(box_->getText(), "aè日");
    EXPECT_EQ(events_, "begin return ");
}

TEST_F(TextEntryTest, HoldsTheKeysOnlyWhileEditing) {
    box_->openKeyboard();
    press(Key::Back);
    // The first Back ends the editing and goes no further; this one finds nobody editing and
    // reaches the listener behind.
    press(Key::Back);
    box_->openKeyboard();
    tap({600, 600});
    EXPECT_EQ(std::exchange(events_, ""), "begin dismissed behind begin dismissed ");

    box_->openKeyboard();
    box_->setVisible(false);
    wait(0.1f);
    press(Key::Back);
    box_->setVisible(true);
    box_->setEnabled(false);
    tap({250, 130});
    EXPECT_EQ(events_, "begin behind ");
}

TEST_F(TextEntryTest, ShowsCaretPlaceholderAndTheEndOfALongText) {
    box_->openKeyboard();
    EXPECT_GT(inkBetween(101, 399, PAPER), 0);
    wait(0.6f);
    EXPECT_EQ(inkBetween(101, 399, PAPER), 0);
    box_->setPlaceholder("email");
    EXPECT_GT(inkBetween(101, 200, PAPER), 100);

    box_->setTextColor(RED.rgb());
    // The end of the text is in view: its four spaces leave the right edge blank, where the start
    // of the text would show W.
    box_->setText(std::string(60, 'W') + std::string(4, ' '));
    EXPECT_GT(inkBetween(115, 330, PAPER), 500);
    EXPECT_EQ(inkBetween(370, 399, PAPER), 0);
    EXPECT_EQ(inkBetween(0, 99, NOTHING), 0);
}

}  // namespace
