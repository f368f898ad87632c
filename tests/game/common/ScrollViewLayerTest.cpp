/*
 * Checks the scrolling strip of pictures, both as a wardrobe built from a catalogue and a child
 * and as a plain row of given objects. A touch on it can become a scroll, a hold or a drag out of
 * the strip, and the tests tell these apart by the content offset, getTouchExit(),
 * getCurrentObject() and the hold and release calls noted in events_. Touches are aimed at the
 * pictures' current centres, so a strip must be placed in the scene before they are worked out.
 */
#include "engine/core/Log.h"
#include "game/ChildTest.h"
#include "game/common/ScrollViewLayer.h"

class ScrollViewLayerTest : public ChildTest {
protected:
    const Rect AREA{500, 100, 200, 700};
    std::vector<std::string> events_;

    // The strip is set at the origin of its own scroll rectangle, so that touches aimed at that
    // rectangle meet it.
    ScrollViewLayer* place(ScrollViewLayer* strip) {
        strip->setPosition(strip->getScrollRect().origin);
        strip->setSelectorHold([this](Ref*) { events_.push_back("hold"); });
        strip->setSelectorRelease([this](Ref*) { events_.push_back("release"); });
        scene()->addChild(strip);
        return strip;
    }

    ScrollViewLayer* wardrobe() {
        CharacterNode* child = game().loadCharacterNode();
        return place(ScrollViewLayer::create(game().getCurrentConfig(), AREA, child));
    }

    // The images are listed from the bottom of the strip up, so index 0 here is the last of them.
    // The index must be below their number.
    static KORVO_TouchObject* fromTop(ScrollViewLayer* strip, int index) { return strip->getImages().rbegin()[index]; }
};

TEST_F(ScrollViewLayerTest, TheWardrobeListsWhatFitsTheChild) {
    // The boy wears 51. 50 is a girl's piece and 60 belongs to it, so both drop out; 61 belongs to
    // 51 and has two files, which gives two images. That makes three with 51 itself.
    auto& catalogue = catalogueOf(R"(<category id='1'/><category id='2'/><category id='3'/><category id='4'/>
        <category id='5' type='dress'><object id='50' file1='calze_F_01.png'/><object id='51' file1='calze_M_01.png'/></category>
        <category id='6' type='dress'>
            <object id='60' file1='maglia_M_01.png' idowner='50'/>
            <object id='61' file1='maglia_M_02.png' idowner='51' file2='maglia_M_03.png' level1='5' level2='1'/>
        </category>
        <category id='7' type='dress'><object id='70' file1='maglia_M_99.png'/></category>)");
    auto* boy = CharacterNode::create(&catalogue);
    boy->loadObject(51, 5);
    const auto items = place(ScrollViewLayer::create(&catalogue, AREA, boy))->getImages();

    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->getIdObject(), 51);
    EXPECT_EQ(items[0]->getTag(), 2);
    // 140 is 0.7 of the area's width of 200. The margin 102.4 and the gap 40.96 are 0.1 and 0.04
    // of a window height of 1024.
    EXPECT_NEAR(items[0]->getBoundingBox().size.width, 140, 0.01f);
    EXPECT_NEAR(items[0]->getBoundingBox().minY(), 102.4f, 0.01f);
    EXPECT_NEAR(items[1]->getBoundingBox().minY() - items[0]->getBoundingBox().maxY(), 40.96f, 0.01f);
    // The second file of 61 lies exactly behind the first.
    EXPECT_EQ(items[2]->getPosition(), items[1]->getPosition());
    EXPECT_LT(items[2]->getLocalZOrder(), items[1]->getLocalZOrder());
    // A garment without its icon is left out.
    EXPECT_EQ(log::missingAssets(), std::vector<std::string>{"maglia_M_99.png"});
}

TEST_F(ScrollViewLayerTest, AStripWithNoItemCanStillBeTouched) {
    ScrollViewLayer* strip = place(ScrollViewLayer::create(&catalogueOf(""), AREA, nullptr));
    // With no item there is nothing to measure or to find under the finger, and the drag must
    // still pass quietly.
    strip->loadObjects({});
    player().drag(AREA.centre(), AREA.at(0.5f, 0.9f), 0.2f);
    wait(1);
    EXPECT_THAT(audio().played(), IsEmpty());
}

TEST_F(ScrollViewLayerTest, AMoveAcrossIsADragOutAndAnyOtherScrolls) {
    ScrollViewLayer* strip = wardrobe();
    // 3 against 0 and 20 against 11 leave the strip. 2 against 1 leans across even more than 20
    // against 11 but is too small, and 20 against 20 is not more across than along, so both
    // scroll.
    const std::pair<Vec2, bool> moves[] = {{{-3, 0}, true}, {{20, 11}, true}, {{-2, 1}, false}, {{-20, 20}, false}};
    for (const auto& [move, dragsOut] : moves) {
        SCOPED_TRACE(format("%g, %g", move.x, move.y));
        // The scrolling cases move the content, so each case starts from the top again.
        strip->scrollToTop();
        const Vec2 offset = strip->getContentOffset();
        // Whole coordinates keep a move of 2 or 3 units exact when it is added.
        const Vec2 start = glm::round(centreOf(fromTop(strip, 1)));
        events_.clear();
        player().down(start);
        player().move(start + move, 0);
        EXPECT_EQ(strip->getTouchExit(), dragsOut);
        EXPECT_EQ(strip->getContentOffset() == offset, dragsOut);
        EXPECT_EQ(strip->getCurrentObject(), fromTop(strip, 1)->getIdObject());
        player().up();
        // A scroll ends in a release call, while a drag out reports nothing to the strip's
        // selectors.
        EXPECT_EQ(events_.empty(), dragsOut);
        EXPECT_EQ(strip->getCurrentObject(), -1);
    }
}

TEST_F(ScrollViewLayerTest, OnlyAStillFingerHoldsAndThenTheStripStands) {
    ScrollViewLayer* strip = wardrobe();
    const Vec2 start = centreOf(fromTop(strip, 2));
    player().down(start);
    player().move(start + Vec2(0, 150), 0.5f);
    // The finger now rests as long as the one below that does hold, but it has moved 150 first,
    // which rules a hold out.
    wait(1.5f);
    EXPECT_THAT(events_, IsEmpty());
    player().up();
    wait(1);

    events_.clear();
    player().down(centreOf(fromTop(strip, 2)));
    wait(1.5f);
    const Vec2 offset = strip->getContentOffset();
    // After a hold the same finger no longer scrolls: the offset must stay as it was.
    player().move(start, 0.2f);
    EXPECT_THAT(events_, ElementsAre("hold"));
    EXPECT_EQ(strip->getContentOffset(), offset);
}

TEST_F(ScrollViewLayerTest, OtherTouchesDoNotChangeWhatTheFingerIsOn) {
    ScrollViewLayer* strip = wardrobe();
    // Pushes the topmost picture above the area, where it can still be aimed at but must not
    // answer.
    strip->setContentOffset(strip->getContentOffset() + Vec2(0, 200));
    const Vec2 outOfSight = centreOf(fromTop(strip, 0));
    ASSERT_FALSE(AREA.contains(outOfSight));
    player().tap(outOfSight);
    // 0.02 of the width is 4 units in, beside the pictures, which are 140 wide in an area of 200.
    player().down(AREA.at(0.02f, 0.5f));
    EXPECT_EQ(strip->getCurrentObject(), -1);
    player().up();
    EXPECT_THAT(events_, IsEmpty());

    const Vec2 start = centreOf(fromTop(strip, 2));
    player().down(start);
    player().move(start - Vec2(50, 0), 0.1f);
    // A second finger taps another picture while the first is dragging one out; neither the drag
    // nor its object may change.
    player().tap(centreOf(fromTop(strip, 3)), 1);
    EXPECT_TRUE(strip->getTouchExit());
    EXPECT_EQ(strip->getCurrentObject(), fromTop(strip, 2)->getIdObject());
}

TEST_F(ScrollViewLayerTest, ALevelStripRunsFromTheLeftAndTicksAsItScrolls) {
    auto* strip = ScrollViewLayer::create({0, 0, 300, 200});
    strip->setDirection(ScrollView::Direction::Horizontal);
    strip->setEnableSound(true);
    strip->setDeltaSound(100);
    strip->loadObjects({KORVO_TouchObject::create("sporco.png"), KORVO_TouchObject::create("sporco.png")});
    place(strip);
    // The centre is the margin of 0.1 * 768, the first item of 100, the gap of 0.04 * 768 and half
    // the second item: 257.52.
    EXPECT_TRUE(isNear(centreOf(strip->getImages().at(1)), {76.8f + 100 + 30.72f + 50, 100}));

    for (const int step : {1, 2, 3, 4, 5}) {
        // Steps of 30 reach 90 after three, short of the 100 set above, and 120 after the fourth,
        // which ticks. 150 is not another 100 further on.
        strip->setContentOffset({-30.0f * step, 0});
        EXPECT_EQ(audio().played().size(), step < 4 ? 0u : 1u);
    }
}
