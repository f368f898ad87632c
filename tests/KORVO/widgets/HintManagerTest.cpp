/*
 * Hints that act out a gesture are timed and followed from their first wait to their fading. The
 * fixture recognises a hint by its finger, arrow or balloon picture and measures in played seconds
 * how long it takes to come or go. A cycle is a wait, a showing and a longer wait, and touches,
 * enabling and a change of hint act on that cycle.
 */
#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/KORVO_HintManager.h"
#include "support/WidgetTest.h"

namespace {

class HintManagerTest : public WidgetTest {
protected:
    static inline const Vec2 FROM{200, 400};
    static inline const Vec2 TO{300, 400};

    KORVO_HintManager* addHint(hintType type) {
        return add(KORVO_HintManager::create(type, FROM, TO, Sprite::create("btnok.png")));
    }

    // Tries the name patterns in turn and returns the first node found, or null when no hint is in
    // sight. Since null counts as false, the function also serves as a condition to wait for. The
    // caller does not own the node.
    static Node* shown() {
        for (const char* name : {"finger_*", "demo_next.png", "baloon*"}) {
            if (const auto sight = Player::findPicture(name)) return sight->node;
        }
        return nullptr;
    }

    double secondsUntil(const std::function<bool()>& condition) {
        const double start = player().secondsPlayed();
        // The wait gives up after 30 seconds, so a hint that does not come yields a time near 30
        // and fails the comparison instead of hanging.
        player().waitUntil(condition, 30);
        return player().secondsPlayed() - start;
    }
    double secondsUntilShown() { return secondsUntil(shown); }
    double secondsUntilHidden() { return secondsUntil(std::not_fn(shown)); }
};

TEST_F(HintManagerTest, WaitsBrieflyAtFirstAndATouchStartsTheLongWaitAfresh) {
    add(KORVO_Button::create("home.png"), FAR_AWAY)->setSelectorPressed(note("page"));
    auto* hint = addHint(hintType::Click);
    EXPECT_NEAR(secondsUntilShown(), 2, 0.1);
    secondsUntilHidden();
    EXPECT_NEAR(secondsUntilShown(), 1 + 15, 0.1);

    // The touch must reach the page's button as well as hide the hint. While the finger stays down
    // nothing may show, even for 20 seconds, which is longer than the 16 just measured; the 15
    // seconds count from the lifting.
    player().down(FAR_AWAY);
    EXPECT_EQ(events(), Names{"page"});
    EXPECT_FALSE(player().waitUntil(shown, 20));
    player().up();
    EXPECT_NEAR(secondsUntilShown(), 15, 0.1);

    hint->setStopHintOnTouch(false);
    player().tap(FAR_AWAY);
    EXPECT_TRUE(shown());
}

TEST_F(HintManagerTest, KeepsCyclingWhileItHasNothingToShow) {
    // No type from the table of gestures below has this number, so the hint has nothing to act
    // out.
    auto* hint = addHint(hintType(31));
    EXPECT_FALSE(player().waitUntil(shown, 5));
    hint->setCurrentHint(hintType::Click, FROM, TO, nullptr);
    hint->setIsEnabled(false);
    EXPECT_FALSE(player().waitUntil(shown, 5));
    hint->setIsEnabled(true);
    // The cycle goes on while the hint is disabled, so after enabling it the hint is due within
    // one short wait and not after the long one.
    EXPECT_LT(secondsUntilShown(), 2.1);
}

TEST_F(HintManagerTest, EveryTypeActsOutItsGesture) {
    // The table gives the place where the gesture ends and whether the dragged picture is seen
    // during it. Type 23 stands twice because it ends away from its start: a second run must begin
    // at FROM again and not add its offset to the first.
    const struct {
        std::vector<int> types;
        Vec2 end;
        bool carries;
    } groups[] = {
        {{1, 2, 3, 4, 7, 12, 21, 22, 24, 25, 26, 27, 28, 29, 30}, FROM, false},
        {{5, 6, 8, 18}, FROM, true},
        {{9, 10, 11, 13, 14, 16}, TO, false},
        {{15, 17, 19, 20}, TO, true},
        {{23, 23}, FROM - Vec2(69.8f, 76.8f), false},
    };
    auto* hint = addHint(hintType::None);
    hint->setSoundEnabled(false);
    for (const auto& group : groups) {
        for (const int type : group.types) {
            SCOPED_TRACE(type);
            hint->setCurrentHint(hintType(type), FROM, TO, Sprite::create("btnok.png"));
            // Shows the hint at once, so the test need not sit through the first wait for each
            // type.
            hint->showCurrentHint();
            wait(0.1f);
            const Node* sprite = shown();
            ASSERT_TRUE(sprite);
            bool carried = false;
            EXPECT_LT(secondsUntil([&] {
                          // The carried picture may be in sight for only part of the gesture, so
                          // it is looked for on each check until the sprite has faded out.
                          carried |= Player::findPicture("btnok.png").has_value();
                          return sprite->getOpacity() == 0;
                      }),
                      10);
            EXPECT_TRUE(isNear(sprite->getPosition(), group.end, 0.1f));
            EXPECT_EQ(carried, group.carries);
        }
    }
    EXPECT_EQ(sounds(), Names{});
    EXPECT_EQ(log::missingAssets(), Names{});
}

TEST_F(HintManagerTest, TheTwoLoopsSetOffInOppositeDirections) {
    for (const auto& [type, side] : {std::pair{hintType::CircularMove, 1}, {hintType::CircularRevMove, -1}}) {
        auto* hint = addHint(type);
        wait(2 + 1 + 1 + 1);  // The wait, the fade, the press and the first quarter of the loop.
        // The loop runs round TO at a radius of 100, the distance from FROM. A quarter of it leads
        // from (200, 400) to (300, 500) for the one type and to (300, 300) for the other.
        EXPECT_TRUE(isNear(shown()->getPosition(), TO + Vec2(0, side * 100), 5));
        // The hint of this round must go, or shown() could find it in the next.
        hint->stopAndRemove();
    }
}

TEST_F(HintManagerTest, ANewHintTakesTheOldPictureAway) {
    auto* hint = addHint(hintType::DragDrop);
    ASSERT_TRUE(player().waitUntil([] { return Player::findPicture("btnok.png").has_value(); }, 5));
    // A weak pointer does not keep the picture alive, so it turns null once the hint has let go of
    // it.
    const WeakPtr<Sprite> old = hint->getDragObject();
    hint->setCurrentHint(hintType::Drag, FROM, TO, Sprite::create("home.png"));
    wait(0.1f);
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(HintManagerTest, OnlyTheDrawnPartOfAShownBalloonCanBePressed) {
    // A page that is still leaving frees its own hint, and with it the animations, after this one is made.
    auto* hint = addHint(hintType::BaloonBathroom);
    addHint(hintType::Click)->stopAndRemove();
    // The balloon has yet to appear when its sheet is taken away, and must still be able to show.
    spriteFrames().removeSheet("Baloons_Baloons.plist");
    hint->setSelectorPressed(note("balloon"));
    // The taps that miss would otherwise hide the balloon or start its wait again.
    hint->setStopHintOnTouch(false);
    const Vec2 cloud = FROM + Vec2(190, 200);

    // The same spot is tapped before the balloon shows and again afterwards, and only the later
    // tap counts. The tap between them lands beside the drawn cloud while the balloon is up.
    player().tap(cloud);
    wait(3);
    player().tap(FROM + Vec2(350, 20));
    EXPECT_EQ(events(), Names{});
    player().tap(cloud);
    EXPECT_EQ(events(), Names{"balloon"});
    secondsUntilHidden();
    EXPECT_EQ(sounds(), (Names{"baloon_in.mp3", "baloon_out.mp3"}));
}

}  // namespace
