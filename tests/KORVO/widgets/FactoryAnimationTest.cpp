/*
 * Animations run on real nodes in simulated time, and the tests compare where the nodes end up
 * with what is expected. Most steps follow one path: add a node, start an animation through the
 * shared factory, let time pass and then read position, scale, colour or pixels. Waits are chosen
 * to fall just before or after an expected end, so changing a duration in the factory means
 * changing the times here.
 */
#include "KORVO/widgets/KORVO_FactoryAnimation.h"
#include "engine/scene/GridNode.h"
#include "support/WidgetTest.h"

namespace {

class FactoryAnimationTest : public WidgetTest {
protected:
    Sprite* addCard(Vec2 place = MIDDLE) { return add(Sprite::create("home.png"), place); }

    // Refers to the one shared instance, so the tests do not start from a factory of their own.
    KORVO_FactoryAnimation& factory_ = *KORVO_FactoryAnimation::sharedInstance();
};

TEST_F(FactoryAnimationTest, ADelayedCallDiesWithItsNode) {
    struct Counter : Node {
        void count() { ++calls; }
        int calls = 0;
    };
    // The reference held here outlives the removal below, so it is leaving the scene, not
    // destruction, that has to cancel the call.
    const RefPtr<Counter> counter = add(make<Counter>());
    for (float seconds : {0.2f, 0.3f, 1.0f}) factory_.runFunctionAfter(seconds, &Counter::count, counter.get());
    wait(0.5f);
    counter->removeFromParent();
    add(counter.get());
    // Calls due at 0.2 and 0.3 have run by 0.5. The one due at 1.0 would fall within this wait if
    // it had survived, and adding the node back must not revive it.
    wait(1);
    EXPECT_EQ(counter->calls, 2);
}

TEST_F(FactoryAnimationTest, EachAnimationEndsWhenAndWhereItShould) {
    using enum enAnimDirection;
    // The defaults describe an animation that returns the card to its starting place and scale; a
    // row names a place or scale only where the end differs. The direction cast from 5 sends the
    // card to the origin.
    const struct {
        const char* name;
        std::function<void(Node*)> run;
        float seconds;
        Vec2 place = MIDDLE;
        Vec2 scale{2, 2};
    } animations[] = {
        {"wiggle", [&](Node* n) { factory_.runLittleRotationAnimation(n, 5, 5, 2, false); }, 2},
        {"pulse", [&](Node* n) { factory_.runZoomInOut(n, 0.5f); }, 1.7f},
        {"sway", [&](Node* n) { factory_.runRotationLeftRight(n, 0.4f); }, 2},
        {"bounce", [&](Node* n) { factory_.runBouncingIn(n, Left, FAR_AWAY); }, 0.9f, FAR_AWAY},
        {"out", [&](Node* n) { factory_.runAnimOut(n, Down, 1); }, 1, {384, -116}},
        {"out to nowhere", [&](Node* n) { factory_.runAnimOut(n, enAnimDirection(5), 1); }, 1, {0, 0}},
        {"zoom out", [&](Node* n) { factory_.runZoomFadeOut(n); }, 0.8f, MIDDLE, {1, 1}},
        {"orbit", [&](Node* n) { factory_.runFlipOrbit(n); }, 0.6f},
        {"skew", [&](Node* n) { factory_.runFlipSkew(n, delay(1)); }, 1.6f, MIDDLE, {-2, 2}},
        {"win", [&](Node* n) { factory_.runWinAnimation(n); }, 2.2f},
    };
    for (const auto& animation : animations) {
        SCOPED_TRACE(animation.name);
        Sprite* card = addCard();
        // Starting at 2 instead of 1 exposes an animation that ends at a fixed scale, as the zoom
        // out does, where the others must keep the card's size.
        card->setScale(2);
        animation.run(card);
        // The end is pinned to a tenth of a second: a pulse of 1.7 must still be running at 1.65
        // and be over at 1.75. The count of 1 also requires that an animation runs as a single
        // action on the card.
        wait(animation.seconds - 0.05f);
        EXPECT_EQ(card->getNumberOfRunningActions(), 1u);
        wait(0.1f);
        EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
        EXPECT_TRUE(isNear(card->getPosition(), animation.place));
        EXPECT_TRUE(isNear({card->getScaleX(), card->getScaleY()}, animation.scale));
        EXPECT_NEAR(card->getRotation(), 0, 0.01f);
        EXPECT_EQ(card->getColor(), WHITE);
    }
}

TEST_F(FactoryAnimationTest, AShuffleFillsEveryPlaceOnce) {
    std::vector<Node*> cards;
    for (int x = 0; x < 6; ++x) cards.push_back(addCard(Vec2(100 * x, 0)));
    factory_.runShuffleCardsWithOrigin(cards);
    wait(1.7f);
    std::vector<long> places;
    for (const Node* card : cards) places.push_back(std::lround(card->getPositionX()));
    // Any order will do, but two cards on one place, or a place left empty, fails. Rounding to
    // whole points absorbs the small errors of the movement.
    EXPECT_THAT(places, testing::UnorderedElementsAre(0, 100, 200, 300, 400, 500));
}

TEST_F(FactoryAnimationTest, TheRippleStillDrawsEveryPartOfTheWindowInItsPlace) {
    // Red tells the column and green the row, so a block drawn in the wrong place is recognised:
    // column 3, row 2 has red 180 and green 120.
    const auto colourOf = [](int column, int row) {
        return Color4{static_cast<uint8_t>(60 * column), static_cast<uint8_t>(60 * row), 200, 255};
    };
    auto* grid = add(GridNode::create());
    // Sixteen blocks of 192 by 256 tile the window of 768 by 1024. They are children of the grid,
    // so its distortion applies to them.
    for (int i = 0; i < 16; ++i) addBlock(Rect(i % 4 * 192, i / 4 * 256, 192, 256), colourOf(i % 4, i / 4), grid);
    factory_.runRippple3d(grid);
    wait(0.9f);
    // The grid must still be active at this moment, otherwise the pixels below would show the
    // plain blocks and say nothing about the ripple.
    ASSERT_TRUE(grid->getGrid());
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(isNear(pixelAt(Vec2(i % 4 * 192 + 96, i / 4 * 256 + 128)), colourOf(i % 4, i / 4))) << i;
    }
}

TEST_F(FactoryAnimationTest, ConfettiFallsThroughTheWindowAndClearsItselfAway) {
    factory_.runGlitter(scene());
    factory_.runLongGlitter(scene());
    // The long glitter accounts for 800 of these, as the next test counts, and the short one for
    // the other 200.
    EXPECT_EQ(Player::pictures().size(), 1000u);
    wait(3);
    EXPECT_TRUE(Player::findPicture("coriandoli2.png"));
    wait(3.1f);
    EXPECT_TRUE(Player::pictures().empty());
}

TEST_F(FactoryAnimationTest, LongConfettiIsCutFromWholePiecesAndGrowsWithTheWindow) {
    factory_.runLongGlitter(scene());
    const auto* batch = dynamic_cast<SpriteBatch*>(scene()->getChildren().at(0).get());
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(batch->getChildren().size(), 800u);
    const Rect picture(0, 0, 1, 1);
    // The growth is 1024 / 768, about 1.333, so the scale of a piece must lie between 1.5 * 0.28 *
    // 1.333 = 0.56 and 1.5 * 0.5 * 1.333 = 1.
    const float growth = 1024 / 768.0f;
    for (const auto& child : batch->getChildren()) {
        const auto& piece = dynamic_cast<const Sprite&>(*child);
        const Rect cut = piece.getSpriteFrame()->uv();
        // Texture coordinates run from 0 to 1, so both corners of the cut inside this unit square
        // mean that no piece reaches past the picture's edge.
        ASSERT_TRUE(picture.contains(cut.origin) && picture.contains({cut.maxX(), cut.maxY()})) << cut.origin.x;
        EXPECT_EQ(piece.getContentSize(), Size(32, 27));
        EXPECT_GE(piece.getScaleY(), 1.5f * 0.28f * growth);
        EXPECT_LE(piece.getScaleY(), 1.5f * 0.5f * growth);
    }
}

}  // namespace
