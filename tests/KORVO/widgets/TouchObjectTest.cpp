/*
 * Taps, holds and drags touch objects in the middle of the window and compares the recorded events
 * with the expected ones. Objects made later lie in front of earlier ones at the same place, and a
 * prefix in the event names tells them apart. Reading the events empties the list, so a gesture is
 * judged by itself. The last test checks the pixel reading behind the transparency rule: a whole
 * picture read at once against single points.
 */
#include "KORVO/widgets/KORVO_TouchObjectShadow.h"
#include "KORVO/widgets/PixelProbe.h"
#include "support/WidgetTest.h"

namespace {

class TouchObjectTest : public WidgetTest {
protected:
    /// A round picture, 116 points wide, in the middle of the window.
    KORVO_TouchObject* addObject(const std::string& prefix = "") {
        auto* object = add(KORVO_TouchObject::create("home.png"), MIDDLE);
        object->setSelectorPressed(note(prefix + "press"));
        object->setSelectorHold(note(prefix + "hold"));
        object->setSelectorRelease(note(prefix + "release"));
        object->setSelectorCancelled(note(prefix + "cancel"));
        return object;
    }

    // Events not read before the tap are returned as well, so a test has to read what it caused
    // earlier.
    Names eventsOfTapAt(Vec2 place) {
        player().tap(place);
        return events();
    }
};

TEST_F(TouchObjectTest, HoldNeedsTheFingerToStayAndReleaseNeedsItToEndInside) {
    const struct {
        std::vector<Vec2> path;
        // How long the finger rests after its last stop. A hold comes somewhere between 1.2 and 3
        // s; once the finger has left, it does not come even after a return, while the release
        // does.
        float seconds;
        Names expected;
    } gestures[] = {
        {{}, 1.2f, {"press", "release"}},
        {{}, 3, {"press", "hold", "release"}},
        {{FAR_AWAY}, 2, {"press"}},
        {{FAR_AWAY, MIDDLE}, 2, {"press", "release"}},
    };
    auto* object = addObject();
    for (const auto& gesture : gestures) {
        player().down(MIDDLE);
        for (const Vec2& stop : gesture.path) player().move(stop, 0.1f);
        wait(gesture.seconds);
        player().up();
        // Time for a hold that was still being counted to show itself after the finger is gone.
        wait(2);
        EXPECT_EQ(events(), gesture.expected);
        EXPECT_FALSE(object->getIsPressed());
    }

    object->setDisableCheckTouchInside(true);
    player().drag(MIDDLE, FAR_AWAY, 0.1f);
    EXPECT_EQ(events(), (Names{"press", "release"}));

    player().down(MIDDLE);
    dispatcher().cancelAllTouches();
    // A cancelled press must not turn into a hold later.
    wait(2);
    EXPECT_EQ(events(), (Names{"press", "cancel"}));
}

TEST_F(TouchObjectTest, WhatItDoesNotClaimReachesTheObjectBehind) {
    addObject("behind ");
    auto* front = addObject();
    const Names behind{"behind press", "behind release"};

    player().down(MIDDLE, 0);
    // The front object follows one finger only, so the second one falls through to the object
    // behind while the first is still down.
    player().tap(MIDDLE, 1);
    player().up(0);
    EXPECT_EQ(events(), (Names{"press", "behind press", "behind release", "release"}));

    front->setVisible(false);
    EXPECT_EQ(eventsOfTapAt(MIDDLE), behind);
    front->setVisible(true);

    // A disabled object reports nothing but still keeps the touch from the one behind, until
    // passing through is allowed.
    front->setEnabled(false);
    EXPECT_EQ(eventsOfTapAt(MIDDLE), Names{});
    front->setNotPassThrough(false);
    EXPECT_EQ(eventsOfTapAt(MIDDLE), behind);
}

TEST_F(TouchObjectTest, TransparentPixelsAreFoundThroughAnyTransformAndChildrenCount) {
    auto* object = addObject();
    object->setScale(3, 0.5f);
    object->setRotation(70);
    // Taken after scaling and turning, since the conversion uses the transform of the moment. The
    // point is 70.7 from the centre of a picture with a radius of 58, so it is in the box but on a
    // clear pixel.
    const Vec2 corner = object->convertToWorldSpace({8, 8});
    const Names tapped{"press", "release"};
    EXPECT_EQ(eventsOfTapAt(corner), tapped);

    object->setDiscardTouchOnAlphaChannel(true);
    // Only 50 from the centre, so on the drawn part.
    EXPECT_EQ(eventsOfTapAt(object->convertToWorldSpace({8, 58})), tapped);
    EXPECT_EQ(eventsOfTapAt(corner), Names{});

    // The child covers the clear corner, and what it draws counts as part of the object.
    addBlock({0, 0, 16, 16}, {0, 0, 255, 255}, object);
    EXPECT_EQ(eventsOfTapAt(corner), tapped);
    // The opposite corner has no child over it and stays clear.
    EXPECT_EQ(eventsOfTapAt(object->convertToWorldSpace({8, 108})), Names{});
}

TEST_F(TouchObjectTest, APanelOpeningEndsThePressWithoutARelease) {
    addObject();
    player().down(MIDDLE);
    // The panel opens while the finger is down, and lifting it afterwards no longer counts as a
    // release.
    auto* panel = add(makeAndInit<BarePanel>());
    player().up();
    EXPECT_EQ(events(), Names{"press"});

    panel->removeFromParent();
    EXPECT_EQ(eventsOfTapAt(MIDDLE), (Names{"press", "release"}));
}

TEST_F(TouchObjectTest, LeavesTheDispatcherWithItsChildrenAndComesBackAlone) {
    auto* parent = addObject();
    auto* child = addObject("child ");
    parent->addChild(child);
    // The centre of the parent, so a tap in the middle would reach the child first if it were
    // listening.
    child->setPosition(58, 58);

    parent->removeFromDispatcher();
    EXPECT_EQ(eventsOfTapAt(MIDDLE), Names{});
    // Only the parent is registered again; the child would need a call of its own.
    parent->addToDispatcher();
    EXPECT_EQ(eventsOfTapAt(MIDDLE), (Names{"press", "release"}));
}

TEST_F(TouchObjectTest, AFixedPriorityBeatsTheDrawingOrderOnlyWhileOnStage) {
    // The reference keeps the object alive once it has left its parent.
    const RefPtr<KORVO_TouchObject> behind = addObject("behind ");
    addObject();
    // The fixed priority puts it before the object drawn in front of it.
    behind->updatePriorityTouch(-1);
    EXPECT_EQ(eventsOfTapAt(MIDDLE), (Names{"behind press", "behind release"}));
    behind->removeFromParent(Cleanup::No);
    EXPECT_EQ(eventsOfTapAt(MIDDLE), (Names{"press", "release"}));
}

TEST_F(TouchObjectTest, TheShadowIsMadeOnceAndFades) {
    auto* object = add(KORVO_TouchObjectShadow::create("home.png"), MIDDLE);
    // Hiding before the first showing must not create a shadow.
    object->hideShadow();
    EXPECT_EQ(object->getShadow(), nullptr);
    for (int lift = 0; lift < 2; ++lift) {
        object->showShadow();
        wait(0.2f);
        EXPECT_EQ(object->getShadow()->getOpacity(), 60);
        object->hideShadow();
        wait(0.2f);
        // The fade ends at 1, not at 0.
        EXPECT_EQ(object->getShadow()->getOpacity(), 1);
    }
    // Two rounds leave one child, so the second showing used the same shadow again.
    EXPECT_EQ(object->getChildren().size(), 1u);
}

}  // namespace

namespace {

class PixelProbeTest : public EngineTest {};

}  // namespace

TEST_F(PixelProbeTest, PixelsReadAtOnceAgreeWithOnePixelAtATime) {
    // A round picture, turned and scaled, so that its corners are clear and its box is not upright.
    auto* round = Sprite::create("home.png");
    round->setRotation(30);
    round->setScale(1.5f, 0.75f);
    round->setPosition(300, 400);
    scene()->addChild(round);
    const Size size = round->getContentSize();
    // Read once for the whole picture, in the sprite's own coordinates, as the single probes are.
    const DrawnPixels pixels(*round, {{0, 0}, size});

    int shown = 0, clear = 0;
    for (float x = 2; x < size.width; x += 7) {
        for (float y = 2; y < size.height; y += 7) {
            const bool probed = !isTransparent(probeColor(*round, {x, y}));
            EXPECT_EQ(pixels.showsAt({x, y}), probed) << x << ", " << y;
            (probed ? shown : clear)++;
        }
    }
    // Agreement would mean little if the points were all drawn or all clear, so both kinds must
    // occur.
    EXPECT_GT(shown, 50);
    EXPECT_GT(clear, 10);
    // Points outside the area read count as not drawn.
    EXPECT_FALSE(pixels.showsAt({-1, size.height / 2}));
    EXPECT_FALSE(pixels.showsAt({size.width / 2, size.height + 1}));
}
