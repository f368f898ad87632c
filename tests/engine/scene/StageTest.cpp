/*
 * Drives the stage frame by frame and checks when scenes, nodes, actions and timers start, rest
 * and end. Scenes that write to a shared diary make the order of entering, leaving and freeing
 * comparable as one string. Other tests change the tree or the actions from within callbacks, stop
 * the loop, and work out where anchors, rotation, skew and scale place a point.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A scene that writes its life into a diary.
class Diarist : public Scene {
public:
    // Keeps a reference to the diary, which must outlive the scene because even the destructor
    // writes to it.
    Diarist(std::string name, std::string& diary) : name_(std::move(name)), diary_(diary) {}
    ~Diarist() override { note("freed"); }

    void onEnter() override {
        Scene::onEnter();
        note("enters");
    }
    void onEnterTransitionFinished() override { note("arrived"); }
    void onExit() override {
        // Written before the base class runs, so a scene's own exit stands ahead of whatever its
        // children note.
        note("exits");
        Scene::onExit();
    }

private:
    void note(const std::string& event) { diary_ += name_ + " " + event + ", "; }

    std::string name_;
    std::string& diary_;
};

// Draws nothing, so that a test sees only the timing of a transition.
struct Cut : Transition {
    using Transition::Transition;
    void draw(DrawList&, Scene&, Scene&, float) override {}
};

class StageTest : public EngineTest {
protected:
    // Frees the scenes while diary_ still exists. Left to the base class, that would come after
    // this class's members are destroyed, and the scenes would write "freed" into a dead string.
    ~StageTest() override { stage().clear(); }

    Diarist* diarist(const std::string& name) { return make<Diarist>(name, diary_); }
    std::string takeDiary() { return std::exchange(diary_, ""); }

    std::string diary_;
};

}  // namespace

TEST_F(StageTest, ReplacesTheSceneAtTheNextStepInOrder) {
    stage().replaceScene(diarist("a"));
    // Asking for a scene changes nothing yet: it enters in the next frame.
    EXPECT_EQ(takeDiary(), "");
    player().frame();
    EXPECT_EQ(takeDiary(), "a enters, a arrived, ");

    stage().replaceScene(diarist("b"));
    player().frame();
    EXPECT_EQ(takeDiary(), "a exits, a freed, b enters, b arrived, ");

    stage().replaceScene(diarist("c"), make<Cut>(0.5f));
    // At 0.4 of 0.5 seconds both scenes are alive: the new one has entered but not arrived, the
    // old one has not left, and input is withheld. The next wait passes the end.
    wait(0.4f);
    EXPECT_EQ(takeDiary(), "c enters, ");
    EXPECT_FALSE(dispatcher().isDelivering());
    wait(0.2f);
    EXPECT_EQ(takeDiary(), "b exits, b freed, c arrived, ");
    EXPECT_TRUE(dispatcher().isDelivering());
}

TEST_F(StageTest, AChildAddedWhileItsParentEntersEntersOnce) {
    struct Parent : Node {
        void onEnter() override {
            // One child is added before the base class enters the children and one after. Either
            // way a child could be entered twice or missed, so the diary must name each exactly
            // once.
            addChild(before);
            Node::onEnter();
            addChild(after);
        }
        Node *before, *after;
    };
    auto* parent = make<Parent>();
    parent->before = diarist("x");
    parent->after = diarist("y");
    scene()->addChild(parent);
    EXPECT_EQ(takeDiary(), "x enters, y enters, x arrived, y arrived, ");
}

TEST_F(StageTest, ActionsAndTimersRestOffStageAndEndWithCleanUp) {
    // Holds the node while it is off stage, when no parent does.
    const RefPtr<Node> node = Node::create();
    int ticks = 0;
    // A second on stage is worth 400 / 4 = 100 in x and two ticks of 0.5 seconds.
    node->runAction(moveBy(4, {400, 0}));
    node->schedule("tick", 0.5f, [&](float) { ++ticks; });
    const auto playASecond = [&] {
        wait(1);
        return std::pair(std::lround(node->getPositionX()), ticks);
    };

    EXPECT_EQ(playASecond(), std::pair(0L, 0));
    scene()->addChild(node);
    EXPECT_EQ(playASecond(), std::pair(100L, 2));
    // Without clean-up the action and the timer pause and later go on from where they were. The
    // default removal further down ends them for good, so adding the node again brings back
    // neither.
    node->removeFromParent(Cleanup::No);
    EXPECT_EQ(playASecond(), std::pair(100L, 2));
    scene()->addChild(node);
    EXPECT_EQ(playASecond(), std::pair(200L, 4));
    node->removeFromParent();
    scene()->addChild(node);
    EXPECT_EQ(playASecond(), std::pair(200L, 4));
}

TEST_F(StageTest, CallbacksMayRemoveTheirOwnNodeAndOthers) {
    Node *first = Node::create(), *second = Node::create(), *timed = Node::create();
    for (Node* node : {first, second, timed}) scene()->addChild(node);
    const WeakPtr<Node> firstAlive = first, timedAlive = timed;
    bool secondRan = false;
    // The node removes itself and the next one in line, then is used once more: it must live until
    // its callback returns, and second's action must not run even though it was due in the same
    // frame.
    first->runAction(call([=] {
        first->removeFromParent();
        second->removeFromParent();
        first->setTag(1);
    }));
    second->runAction(call([&] { secondRan = true; }));
    // An interval of 0 makes the timer due in the very next frame.
    timed->schedule("go", 0, [=](float) { timed->removeFromParent(); });

    player().frame();
    EXPECT_FALSE(secondRan);
    EXPECT_FALSE(firstAlive);
    EXPECT_FALSE(timedAlive);
}

TEST_F(StageTest, AnActionStoppedOrStartedByACallbackWaitsForTheNextStep) {
    Node *caller = Node::create(), *moved = Node::create();
    for (Node* node : {caller, moved}) scene()->addChild(node);
    // The caller's turn comes first, and it replaces the moved node's action before that one's turn.
    caller->runAction(call([=] {
        moved->stopAllActions();
        // Lasting exactly one step, the move covers its whole 10 in the first frame that runs it.
        // A position of (0, 0) after this frame therefore shows that neither the old action nor
        // the new one ran.
        moved->runAction(moveBy(STEP_SECONDS, {0, 10}));
    }));
    moved->runAction(moveBy(STEP_SECONDS, {10, 0}));

    player().frame();
    EXPECT_EQ(moved->getPosition(), Vec2(0, 0));
    player().frame();
    EXPECT_EQ(moved->getPosition(), Vec2(0, 10));
}

TEST_F(StageTest, AStoppedLoopFreezesTheGame) {
    scene()->runAction(moveBy(1, {60, 0}));
    stage().stopLoop();
    wait(2);
    stage().startLoop();
    wait(0.5f);
    // Only the half second after the restart counts: 60 * 0.5 = 30. Had the two stopped seconds
    // counted, the move would be finished at 60.
    EXPECT_NEAR(scene()->getPositionX(), 30, 0.01f);
}

TEST_F(StageTest, PlacesNodesByAnchorClockwiseAndLayersByCorner) {
    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    Node* node = Node::create();
    node->setContentSize({100, 40});
    node->setAnchorPoint({0.5f, 0});
    node->setPosition(200, 300);
    node->setScale(2, 1);
    node->setRotation(90);
    layer->addChild(node);

    // The anchor is at (50, 0), so the corner (100, 40) lies (50, 40) from it, (100, 40) once
    // scaled, and (40, -100) after a quarter turn clockwise. Adding the node's (200, 300) and the
    // layer's (10, 20) gives (250, 220).
    EXPECT_TRUE(isNear(node->convertToWorldSpace({100, 40}), {250, 220}));
    EXPECT_TRUE(isNear(node->convertToNodeSpace({250, 220}), {100, 40}));
    EXPECT_TRUE(isNear(node->getBoundingBox().size.toVec2(), {40, 200}));

    node->setRotation(0);
    node->setScale(1);
    node->setSkewX(45);
    // At 45 degrees a point 40 above the anchor leans 40 to the right: (200 + 40 + 10, 300 + 40 +
    // 20) = (250, 360).
    EXPECT_TRUE(isNear(node->convertToWorldSpace({50, 40}), {250, 360}));

    layer->setScale(0.5f);
    // The position places the layer's corner, but scaling keeps the point (384, 512) fixed, so
    // only the offset (10, 20) shows. Scaling about the corner would give (202, 276).
    EXPECT_TRUE(isNear(layer->convertToWorldSpace({384, 512}), {394, 532}));
}
