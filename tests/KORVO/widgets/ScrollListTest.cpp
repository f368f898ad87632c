/*
 * Scrolling lists are laid out, scrolled, tapped and dragged, alone and one inside the other. In
 * the nested arrangement a touch passes from an item through the row to the page, and its main
 * direction decides which of the two scrolls. The row reports press, hold and release as events,
 * so a tap, a hold and a drag can be told apart by what is reported.
 */
#include "KORVO/widgets/KORVO_ScrollViewLayer.h"
#include "support/WidgetTest.h"

namespace {

using Direction = ScrollView::Direction;

class ScrollListTest : public WidgetTest {
protected:
    static KORVO_ScrollTouchObject* item(bool gated = false) {
        // The item gets its size by hand, 50 points a side, which the tests count on when they aim
        // at its centre.
        auto* object = KORVO_ScrollTouchObject::create("empty.png");
        object->setContentSize({50, 50});
        object->setNotPassThrough(false);
        object->setKidsControlEnabled(gated);
        return object;
    }

    /// Eight items of 100 points in a row 500 wide at (0, 400), in a page that scrolls upwards.
    void nest(bool gated = false) {
        page = KORVO_ScrollViewLayer::create({0, 0, 768, 1024}, Direction::Vertical);
        page->setStopScrollWhenDifferentDirection(true);
        page->aggiornaContentSize(3000);
        add(KORVO_Layer::create())->addChild(page);

        row = KORVO_ScrollViewLayer::create({0, 0, 500, 100}, Direction::Horizontal);
        // The row must let touches through, or the page beneath it could not scroll from a drag
        // that begins on the row.
        row->setSwallowTouches(false);
        row->setStopScrollWhenDifferentDirection(true);
        row->setPercBordo(0);
        row->setMargin(0);
        row->setSelectorPress(note("press"));
        row->setSelectorHold(note("hold"));
        row->setSelectorRelease(note("release"));
        std::vector<KORVO_ScrollTouchObject*> items(8);
        // The loop gives each slot an object of its own; filling the vector with one value would
        // repeat the same item eight times.
        for (auto& each : items) each = item(gated);
        row->loadObjects(items);
        row->setPosition(0, 400);
        page->addChild(row);
    }

    // Lies in the third item, which spans 200 to 300, at half the height of a row from 400 to 500.
    static inline const Vec2 ON_ITEM{290, 450};
    KORVO_ScrollViewLayer* page = nullptr;
    KORVO_ScrollViewLayer* row = nullptr;
};

TEST_F(ScrollListTest, LaysItemsOutAndSkipsMissingOnes) {
    auto* list = add(KORVO_ScrollViewLayer::create({0, 0, 1000, 100}, Direction::Horizontal));
    list->setPercBordo(0);
    list->loadObjects({nullptr, item(), item(), nullptr, item()});
    // Three items remain of five entries. With the first centre at 150 and steps of 140 the last
    // is at 430, and 150 more to the end makes 580.
    EXPECT_FLOAT_EQ(list->getContentSize().width, 580);
    EXPECT_TRUE(isNear(list->getImages().front()->getPosition(), {150, 50}));
    EXPECT_FLOAT_EQ(list->getDeltaSound(), 140);

    // An empty load takes the old items away but leaves the content size as it was.
    list->loadObjects({});
    EXPECT_TRUE(list->getContainer()->getChildren().empty());
    EXPECT_FLOAT_EQ(list->getContentSize().width, 580);

    auto* column = add(KORVO_ScrollViewLayer::create({0, 0, 200, 1000}, Direction::Vertical));
    column->setPercObjMaxHeight(0.5f);
    column->loadObjects({item()});
    // The offset of 700 raises the content within the view of 1000 instead of leaving it at the
    // bottom.
    EXPECT_TRUE(isNear(column->getContentOffset(), {0, 700}));
}

TEST_F(ScrollListTest, TicksWhenItHasScrolledFurtherThanItsStep) {
    auto* list = add(KORVO_ScrollViewLayer::create({0, 0, 500, 500}, Direction::Vertical));
    list->aggiornaContentSize(3000);
    list->setEnableSound(true);
    // Drops whatever sounded before, so the count below starts from nothing.
    sounds();
    for (const float y : {-1, -2, -3}) list->setContentOffset({0, y});
    EXPECT_EQ(sounds(), Names(3, "pong.mp3")) << "every scroll, without a step";

    list->setDeltaSound(100);
    // Each scroll counts in whole points: 100, then 0.9 that counts as nothing, then 1.6 that counts as 1.
    for (const float y : {-103.0f, -103.9f}) list->setContentOffset({0, y});
    EXPECT_EQ(sounds(), Names{});
    // The counted distance reaches 101 here. A step of 100 has to be exceeded, which is why the
    // exact 100 before it stayed silent.
    list->setContentOffset({0, -105.5f});
    EXPECT_EQ(sounds(), Names{"pong.mp3"});

    list->setEnableSound(false);
    list->setContentOffset({0, -400});
    EXPECT_EQ(sounds(), Names{});
    list->setEnableSound(true);
    // The silent scroll of 294.5 points is already past the step, so one more point is enough to
    // sound.
    list->setContentOffset({0, -401});
    EXPECT_EQ(sounds(), Names{"pong.mp3"}) << "what was scrolled in silence still counts";
}

TEST_F(ScrollListTest, TellsTapsFromHoldsAndSelectsOnlyWhatItHas) {
    nest();
    player().tap(ON_ITEM);
    EXPECT_EQ(events(), (Names{"press", "release"}));
    player().down(ON_ITEM);
    // Long enough for the hold to be reported, which comes in addition to the release and does not
    // replace it.
    wait(1.5f);
    player().up();
    EXPECT_EQ(events(), (Names{"press", "hold", "release"}));
    // The row shows 500 points, so x 650 meets an item that is cut off from view. It reports the
    // press but no release.
    player().tap({650, 450});
    EXPECT_EQ(events(), Names{"press"}) << "an item outside the view";

    row->selectObject(7);
    // The row has items 0 to 7, so 8 is one past the end and must be ignored. The events below
    // come from item 7 alone, which is selected although it is out of view.
    row->selectObject(8);
    EXPECT_EQ(events(), (Names{"press", "release"}));
}

TEST_F(ScrollListTest, NestedListsEachKeepTheirOwnDirection) {
    nest();
    // Mostly sideways, so the row takes the drag and the page must not move at all, despite the 20
    // points downwards.
    player().drag(ON_ITEM, ON_ITEM + Vec2(-200, -20), 0.3f);
    // Lets the row come to rest, because its offset is compared exactly after the next drag.
    wait(3);
    const Vec2 scrolled = row->getContentOffset();
    EXPECT_LT(scrolled.x, -190);
    EXPECT_EQ(page->getContentOffset().y, 0);

    player().drag(ON_ITEM, ON_ITEM + Vec2(20, -200), 0.3f);
    EXPECT_EQ(row->getContentOffset(), scrolled);
    EXPECT_LT(page->getContentOffset().y, -190);
    EXPECT_THAT(events(), testing::Not(testing::Contains("release")));
}

TEST_F(ScrollListTest, OnlyATapInViewAsksAGatedItemsQuestion) {
    nest(true);
    // None of these three may ask: the first lies outside the row's view, the others move 30
    // points and are drags, one along the row and one across it.
    player().tap({650, 450});
    player().drag(ON_ITEM, ON_ITEM + Vec2(-30, 0), 0.1f);
    player().drag(ON_ITEM, ON_ITEM + Vec2(0, -30), 0.1f);
    wait(3);
    EXPECT_THAT(Player::panels(), testing::Not(testing::Contains("KORVO_KidsControlPopUp")));

    // Read for its side effect: it discards the presses reported so far.
    events();
    // The drag has shifted the row, so the item is aimed at by where it is now; (25, 25) is its
    // centre.
    player().tap(row->getImages()[3]->convertToWorldSpace({25, 25}));
    EXPECT_THAT(Player::panels(), testing::Contains("KORVO_KidsControlPopUp"));
    // The release is not reported while the question is still unanswered.
    EXPECT_EQ(events(), Names{"press"});
}

}  // namespace
