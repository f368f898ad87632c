#include <box2d/box2d.h>

#include "game/laundry/WasherRUBENode.h"
#include "support/EngineTest.h"

namespace {

constexpr char BALL[] = "maglia_F_01_palla.png";
constexpr Color3 RED{255, 0, 0};
const Vec2 AXIS{384, 400};

class WasherDrumTest : public EngineTest {
protected:
    WasherDrumTest() : drum_(WasherRUBENode::create()) {
        scene()->addChild(drum_);
        drum_->loadWorld(AXIS, 50);
        fittings_ = drum_->getWorld()->GetBodyCount();
    }

    int looseBodies() const { return drum_->getWorld()->GetBodyCount() - fittings_; }
    /// The garments and bubbles, oldest first.
    std::vector<Node*> contents() const { return {drum_->getChildren().begin() + 1, drum_->getChildren().end()}; }

    void loadFully() {
        for (int i = 0; i < 5; ++i) drum_->addDress(60, BALL);
        drum_->fillWasher(RED);
    }

    RefPtr<WasherRUBENode> drum_;
    int fittings_ = 0;
};

TEST_F(WasherDrumTest, FillsOnceAndDrainsOnlyWhatCameAfterTheFill) {
    drum_->addDress(50, BALL);
    EXPECT_FLOAT_EQ(contents()[0]->getBoundingBox().size.width * drum_->getScale(), 100);

    drum_->fillWasher(RED);
    wait(1);
    drum_->fillWasher(BLACK);
    drum_->emptiesWasher();
    wait(1.5f);
    EXPECT_FALSE(drum_->getIsBusy());
    EXPECT_EQ(looseBodies(), 61);
    EXPECT_EQ(contents().back()->getColor(), RED);

    drum_->emptiesWasher();
    wait(3.9f);
    EXPECT_TRUE(drum_->getIsBusy());
    EXPECT_EQ(looseBodies(), 1);
    EXPECT_EQ(contents().size(), 1u);
    wait(0.2f);
    EXPECT_FALSE(drum_->getIsBusy());
}

TEST_F(WasherDrumTest, NoBodyIsDestroyedTwice) {
    drum_->fillWasher(RED);
    wait(2.5f);
    const int removed = drum_->addDress(50, BALL);
    const int drained = drum_->addDress(50, BALL);
    drum_->emptiesWasher();
    wait(1);
    drum_->removeDress(removed);
    wait(3.1f);
    EXPECT_EQ(looseBodies(), 0);

    // Box2D gives this body the address of one that has gone.
    EXPECT_EQ(drum_->addDress(50, BALL), 2);
    for (const int id : {removed, drained, 99}) drum_->removeDress(id);
    EXPECT_EQ(looseBodies(), 1);

    drum_->emptiesWasher();
    wait(4.1f);
    EXPECT_EQ(looseBodies(), 0);
    EXPECT_TRUE(contents().empty());
}

TEST_F(WasherDrumTest, ClothesAreLiftedAndFallAgainUntilTheMotorStops) {
    loadFully();
    drum_->runWasher();
    wait(3);
    const Node* garment = contents()[0];
    int lifts = 0;
    bool high = false;
    float nearestToAxis = WasherRUBENode::DIAMETER;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        player().frame();
        if (!high && garment->getPositionY() > 0.5f) ++lifts, high = true;
        if (garment->getPositionY() < -1.5f) high = false;
        nearestToAxis = std::min(nearestToAxis, glm::length(garment->getPosition()));
    }
    EXPECT_GE(lifts, 4);
    EXPECT_LT(nearestToAxis, 2) << "it clings to the wall";

    drum_->stopWasher();
    wait(4);
    const float rotation = drum_->getCestelloSprite()->getRotation();
    wait(1);
    EXPECT_NEAR(drum_->getCestelloSprite()->getRotation(), rotation, 10);
}

TEST_F(WasherDrumTest, NothingEscapesHoweverItIsFlung) {
    drum_->runWasher();
    loadFully();
    wait(1);
    for (int fling = 0; fling < 150; ++fling) {
        if (fling % 25 == 0) fling % 50 ? drum_->stopWasher() : drum_->runWasher();
        const std::vector<Node*> things = contents();
        const Node* thing = things[random::below(random::coin() ? 5 : static_cast<int>(things.size()))];
        player().down(fling % 5 ? drum_->convertToWorldSpace(thing->getPosition()) : AXIS + Vec2(0, 120));
        for (int jerk = 0; jerk < 2; ++jerk) {
            player().move({random::between(0, 768), random::between(0, 1024)}, 0.02f);
            wait(0.15f);
        }
        player().up();
        for (const Node* other : things) ASSERT_LT(glm::length(other->getPosition()), 3.6f) << "fling " << fling;
    }
}

}  // namespace
