/*
 * Lays out a row of numbered slots, moves it with simulated drags, flicks and waiting, and
 * compares the slots' places and the reported events with what is expected. Slot centres are 120
 * apart, from which the expected places follow. Reading the events empties the list, so a check
 * covers only what happened since the one before. The helpers work on the row made last, so a test
 * has to make its row before it uses them.
 */
#include "KORVO/widgets/KORVO_SwipeScroll.h"

#include "support/WidgetTest.h"

namespace {

/// A row 1000 wide and 100 high at (0, 400), of slots 100 wide with gaps of 20: slot 0 in the middle at first.
class SwipeScrollTest : public WidgetTest {
protected:
    static constexpr float ROW_Y = 450;
    static constexpr float MIDDLE_X = 500;

    KORVO_SwipeScroll* row(int count, bool loop = false, bool autoMove = false) {
        std::vector<KORVO_TouchObject*> slots;
        for (int i = 0; i < count; ++i) {
            auto* slot = KORVO_TouchObject::create("empty.png");
            slot->setContentSize({100, 100});
            slots.push_back(slot);
        }
        carousel = KORVO_SwipeScroll::create({0, 0, 1000, 100}, 20, slots, loop, autoMove);
        // The slot is known only when the event comes, so the recorder is made then and called at
        // once.
        carousel->setSelectorRelease(
            [this](Ref* slot) { note(format("tap %d", static_cast<Node*>(slot)->getTag()))(slot); });
        carousel->setSelectorSlotChanged(
            [this](Ref* slot) { note(format("centred %d", static_cast<Node*>(slot)->getTag()))(slot); });
        add(carousel, {0, 400});
        wait(0.1f);
        return carousel;
    }

    /// Where the slot with that tag is, in the window.
    float placeOf(int tag) const { return carousel->getSlot(tag)->getBoundingBox().midX(); }
    Vec2 on(int tag) const { return {placeOf(tag), ROW_Y}; }
    // The drag is over in 0.1 s, and that speed sets it apart from the slow drags, which settle on
    // the nearest slot. A negative distance brings in the next slot.
    void flick(float dx) { player().drag({MIDDLE_X, ROW_Y}, {MIDDLE_X + dx, ROW_Y}, 0.1f); }
    /// The tags from left to right.
    std::vector<int> order() const {
        std::vector<int> tags;
        for (const KORVO_TouchObject* slot : carousel->getSlots()) tags.push_back(slot->getTag());
        return tags;
    }

    // Set by row() and null until then.
    KORVO_SwipeScroll* carousel = nullptr;
};

TEST_F(SwipeScrollTest, OnlyATapThatDoesNotDragReportsItsSlot) {
    row(5);
    EXPECT_FLOAT_EQ(placeOf(0), MIDDLE_X);
    EXPECT_FLOAT_EQ(placeOf(1), MIDDLE_X + 120);
    player().tap(on(1));
    player().drag(on(1), on(1) + Vec2(60, 0), 1);
    wait(1);
    EXPECT_EQ(events(), (Names{"tap 1", "tap 1"})) << "a short slow drag is still a tap";
    EXPECT_FLOAT_EQ(placeOf(0), MIDDLE_X) << "and the row settles back";

    // Moved by 290, slot 2 is at 740 - 290 = 450 and slot 3 at 570. They are 50 and 70 from the
    // middle, so slot 2 wins.
    player().drag({MIDDLE_X, ROW_Y}, {MIDDLE_X - 290, ROW_Y}, 3);
    wait(1);
    EXPECT_EQ(events(), Names{"centred 2"}) << "a long drag taps nothing, and leaves the nearest slot in the middle";
    EXPECT_NEAR(placeOf(2), MIDDLE_X, 1) << "to the whole point";
    EXPECT_EQ(carousel->getCurrentSlotId(), 2);
}

TEST_F(SwipeScrollTest, TheSnapMeasuresInWholePointsAndTheFirstOfEqualsWins) {
    row(2);
    // 60.7 and 60.2 points from the middle: as far, in whole points.
    carousel->getSlot(0)->setPositionX(MIDDLE_X - 60.7f);
    carousel->getSlot(1)->setPositionX(MIDDLE_X + 60.2f);
    carousel->centerSlot();
    wait(1);
    // Both distances count as 60, so slot 0 wins the tie although slot 1 is nearer by a fraction.
    // The row moves by the whole 60, and the 0.7 is left over.
    EXPECT_NEAR(placeOf(0), MIDDLE_X - 0.7f, 0.01f);
    EXPECT_EQ(carousel->getCurrentSlotId(), 0);
}

TEST_F(SwipeScrollTest, AFlickMovesOneSlotUntilTheEnd) {
    // A loop is asked for, but two slots are too few for one.
    row(2, true);
    flick(-100);
    wait(1);
    EXPECT_EQ(events(), Names{"centred 1"});
    EXPECT_FLOAT_EQ(placeOf(1), MIDDLE_X);
    flick(-100);
    wait(1);
    EXPECT_FLOAT_EQ(placeOf(1), MIDDLE_X) << "two slots do not loop";
    flick(100);
    wait(1);
    // The events were not read after the second flick, so this also shows that a flick at the end
    // reports nothing.
    EXPECT_EQ(events(), Names{"centred 0"});
    EXPECT_FLOAT_EQ(placeOf(0), MIDDLE_X);
    EXPECT_EQ(order(), (std::vector<int>{0, 1}));
}

TEST_F(SwipeScrollTest, ALoopNeverRunsOut) {
    row(5, true);
    // The slots are rearranged around the current one: two before it, two after it.
    EXPECT_EQ(order(), (std::vector<int>{3, 4, 0, 1, 2}));
    EXPECT_FLOAT_EQ(placeOf(4), MIDDLE_X - 120);
    // Six turns go once round the five slots and one further, so the step from slot 4 back to slot
    // 0 is covered.
    for (int turn = 1; turn <= 6; ++turn) {
        flick(-100);
        wait(0.5f);
        EXPECT_EQ(carousel->getCurrentSlotId(), turn % 5);
        EXPECT_NEAR(placeOf(turn % 5), MIDDLE_X, 0.01f);
        // After the first turn, for example, slot 1 is in the middle, slot 4 is at 260 and slot 3
        // at 740.
        EXPECT_NEAR(placeOf((turn + 3) % 5), MIDDLE_X - 240, 0.01f) << "two slots wait on the left";
        EXPECT_NEAR(placeOf((turn + 2) % 5), MIDDLE_X + 240, 0.01f) << "and two on the right";
    }
    player().tap(on(1));
    EXPECT_EQ(events().back(), "tap 1");
}

TEST_F(SwipeScrollTest, AFingerHoldsTheAutoMoveUntilItLifts) {
    row(3, false, true);
    wait(6.5f);
    EXPECT_EQ(carousel->getCurrentSlotId(), 0) << "3 s, and then 4 s to the first step";
    // About 8.5 s in all, past the first step at 7 s.
    wait(2);
    EXPECT_EQ(carousel->getCurrentSlotId(), 1);
    player().down(on(1));
    // Twice the time between steps, so an automatic move that went on under the finger would show.
    wait(8);
    EXPECT_EQ(carousel->getCurrentSlotId(), 1);
    player().up();
    // Lifting the finger starts a full 4 s again: nothing has moved after 3.5 s, and the step has
    // come by 5.5 s.
    wait(3.5f);
    EXPECT_EQ(carousel->getCurrentSlotId(), 1);
    wait(2);
    EXPECT_EQ(carousel->getCurrentSlotId(), 2);
    // The row was made without a loop, yet the automatic move goes from the last slot to the
    // first.
    wait(4);
    EXPECT_EQ(carousel->getCurrentSlotId(), 0) << "after the last comes the first";
}

TEST_F(SwipeScrollTest, MovesUpOrDownCanBeLeftAlone) {
    row(5)->setStopScrollWhenDifferentDirection(true);
    // Far more up than sideways, so with the option on the row does not move at all.
    player().drag({MIDDLE_X, ROW_Y}, {MIDDLE_X - 80, ROW_Y + 300}, 1);
    EXPECT_FLOAT_EQ(placeOf(0), MIDDLE_X);
    carousel->setStopScrollWhenDifferentDirection(false);
    player().drag({MIDDLE_X, ROW_Y}, {MIDDLE_X - 80, ROW_Y + 300}, 1);
    wait(1);
    // Moved by 80, slot 1 is at 540 and slot 0 at 420, so slot 1 is the nearer.
    EXPECT_NEAR(placeOf(1), MIDDLE_X, 1);
}

TEST_F(SwipeScrollTest, OnlyALargerCentreScaleScales) {
    row(3);
    flick(-100);
    wait(1);
    EXPECT_EQ(carousel->getSlot(1)->getScale(), 1);
    carousel->setCenterSlotScale(1.2f);
    // A new scale applies at once to the slot already in the middle, without a move.
    EXPECT_FLOAT_EQ(carousel->getSlot(1)->getScale(), 1.2f);
    flick(-100);
    wait(1);
    EXPECT_FLOAT_EQ(carousel->getSlot(2)->getScale(), 1.2f);
    // The slot that leaves the middle goes back to its own size.
    EXPECT_FLOAT_EQ(carousel->getSlot(1)->getScale(), 1);
}

TEST_F(SwipeScrollTest, ARowNeedsASlot) {
    // An empty list and a list that holds a null are both refused, with or without a loop.
    EXPECT_EQ(KORVO_SwipeScroll::create({0, 0, 100, 100}, 0, {}, true, true), nullptr);
    EXPECT_EQ(KORVO_SwipeScroll::create({0, 0, 100, 100}, 0, {nullptr}, false, false), nullptr);
}

}  // namespace
