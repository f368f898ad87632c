/*
 * Runs actions, animations and scene transitions on a test stage and compares the result with
 * worked-out values after given stretches of game time. Most tests start an action on node_, let
 * wait() move time on, and read the node's position, turn, scale or opacity; note() leaves letters
 * in notes_ that show which calls ran, how often and in what order. AnimationTest adds a sprite
 * sheet and an animation file and records the frames shown. The transition test instead reads
 * pixels off the window.
 */
#include "engine/actions/Actions.h"

#include <limits>

#include "engine/actions/Transitions.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color4 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

// Gives each test a fresh block and an empty record of calls. The block is made by a member
// initialiser, which works because the EngineTest base is complete by then.
class ActionsTest : public EngineTest {
protected:
    // Gives an action that appends its letter each time it runs. It refers to the fixture's
    // notes_, so it must not outlive the fixture.
    Action* note(char letter) {
        return call([this, letter] { notes_ += letter; });
    }

    // The rectangle is centred on the node's own origin, and the tests count on the node starting
    // at position 0, 0.
    RefPtr<Sprite> node_ = addBlock({-5, -5, 10, 10}, RED);
    std::string notes_;
};

TEST_F(ActionsTest, MovesAndJumpsAddUp) {
    node_->runAction(moveTo(1, {100, 0}));
    node_->runAction(spawn(jumpBy(1, {0, 20}, 50), moveBy(0.5f, {8, 0})));
    // Actions that run together add their changes instead of overwriting each other. Halfway, x is
    // 50 from moveTo plus 8 from the finished moveBy; y is 10, half the jump's rise, plus its full
    // height of 50.
    wait(0.5f);
    EXPECT_TRUE(isNear(node_->getPosition(), {58, 60}));
    wait(0.5f);
    EXPECT_TRUE(isNear(node_->getPosition(), {108, 20}));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, EachStepStartsFromWhereTheLastOneEnded) {
    // The two steps of no length must take effect before the spawn reads its start values, and the
    // nullptr is passed over. Halfway, opacity has gone from 100 to 50, x scale from 2 towards 4
    // is 3, and y scale from 2 towards -2 is 0.
    node_->runAction(sequence(fadeTo(0, 100), scaleTo(0, 2), nullptr, spawn(fadeOut(1), scaleBy(1, 2, -1))));
    wait(0.5f);
    EXPECT_EQ(node_->getOpacity(), 50);
    EXPECT_TRUE(isNear({node_->getScaleX(), node_->getScaleY()}, Vec2(3, 0)));
}

TEST_F(ActionsTest, ColoursStayInRangeUnderOvershoot) {
    node_->setColor({100, 100, 100});
    node_->runAction(spawn(tintBy(1, -200, 200, 10), easeBackIn(fadeOut(2))));
    wait(1);
    // Red would be -100 and green 300, so they are held at 0 and 255, while blue simply reaches
    // 110. Halfway through its curve the back ease is still below its start, which would push the
    // opacity over 255.
    EXPECT_EQ(node_->getColor(), (Color3{0, 255, 110}));
    EXPECT_EQ(node_->getOpacity(), 255);
}

TEST_F(ActionsTest, RotateToGoesTheShortWayButKeepsTheSenseOfAHalfTurn) {
    const struct {
        // The turn is measured back from the target: from 350 to 10 the short way is +20, so it
        // runs from -10 and passes 0. From 725 to 0 it is -5, passing 2.5. A difference of exactly
        // 180 keeps its sign, so 540 to 720 passes 630, and 33.3 to -146.7 passes -56.7.
        float from, to, halfway;
    } cases[] = {{350, 10, 0}, {725, 0, 2.5f}, {33.3f, 33.3f - 180, -56.7f}, {540, 720, 630}};
    for (const auto& [from, to, halfway] : cases) {
        node_->setRotation(from);
        node_->runAction(rotateTo(1, to));
        wait(0.5f);
        EXPECT_NEAR(node_->getRotation(), halfway, 0.01f) << from;
        wait(0.5f);
        // Exact equality: the end has to be the number asked for, not an equivalent angle or a
        // rounded sum.
        EXPECT_EQ(node_->getRotation(), to);
    }
}

TEST_F(ActionsTest, SplinePassesThroughItsPointsInACurve) {
    node_->runAction(splineTo(2, {{0, 0}, {100, 100}, {200, 0}}));
    // Two seconds over two spans gives each span one second, so the middle point is reached at
    // half time.
    wait(1);
    EXPECT_TRUE(isNear(node_->getPosition(), {100, 100}));
    wait(0.25f);
    // A quarter into the second span a straight line would be down to 75; more than 80 shows that
    // the path bends.
    EXPECT_GT(node_->getPositionY(), 80);
    wait(0.75f);
    EXPECT_TRUE(isNear(node_->getPosition(), {200, 0}));
}

TEST_F(ActionsTest, EasesHaveTheirShapeAndEndExactly) {
    // The spawn and sequence make the eased action a composite, so the ease cannot be folded into
    // a single tween.
    const auto move = [] { return spawn(sequence(moveBy(1, {100, 0}))); };
    const std::pair<RefPtr<Action>, float> atAQuarter[] = {
        {easeIn(move(), 2), 6.25f},         {easeOut(move(), 2), 43.75f},         {easeInOut(move(), 2), 12.5f},
        {easeSineIn(move()), 7.61f},        {easeSineOut(move()), 38.27f},        {easeSineInOut(move()), 14.64f},
        {easeExponentialIn(move()), 0.55f}, {easeExponentialOut(move()), 82.32f}, {easeBackIn(move()), -6.41f},
        {easeBounceOut(move()), 47.27f},    {easeElasticInOut(move(), 1), -1.56f}};
    // Each value is the distance out of 100 after a quarter of the time. For easeIn with 2 that is
    // 0.25 squared, 6.25; for easeOut it is 1 - 0.75 squared, 43.75; easeBackIn first goes
    // backwards, to -6.41. The RefPtrs in the table keep the later actions alive while the earlier
    // ones play.
    for (const auto& [action, x] : atAQuarter) {
        node_->setPosition(0, 0);
        node_->runAction(action);
        wait(0.25f);
        EXPECT_NEAR(node_->getPositionX(), x, 0.01f);
        wait(0.75f);
        // The end must be exactly 100, also for curves that overshoot or whose formula only comes
        // close to 1.
        EXPECT_EQ(node_->getPositionX(), 100) << x;
    }
}

TEST_F(ActionsTest, AnEasedTweenKeepsStepWithAnEaseAroundAComposite) {
    // Eased directly, a tween takes the curve itself; a second ease, or one around a composite, is an action of its
    // own. Both ways have to land on the very same numbers.
    const auto expression = [](Action* (*wrap)(Action*)) {
        // wrap is either the identity or a spawn around one tween, which picks between the two
        // ways. The steps last 1.15 seconds together, and the final eased delay of no length must
        // not hold up the sequence.
        return sequence(easeSineInOut(wrap(moveBy(0.3f, {40, 10}))), easeBackIn(easeSineOut(wrap(rotateBy(0.2f, 90)))),
                        easeBackOut(easeSineIn(wrap(scaleTo(0.25f, 2)))), easeElasticOut(wrap(fadeTo(0.2f, 20)), 0.3f),
                        easeBounceOut(wrap(skewTo(0.2f, 10, 0))), easeIn(wrap(delay(0)), 2));
    };
    const RefPtr<Sprite> twin = addBlock({-5, -5, 10, 10}, GREEN);
    node_->runAction(expression([](Action* tween) { return tween; }));
    twin->runAction(expression([](Action* tween) { return spawn(tween); }));
    for (int frame = 0; frame < 75; ++frame) {
        wait(STEP_SECONDS);
        // Compared with ==, without tolerance, after each step, so both ways must do the same
        // arithmetic and change steps in the same frame.
        ASSERT_EQ(node_->getPositionX(), twin->getPositionX()) << frame;
        ASSERT_EQ(node_->getPositionY(), twin->getPositionY()) << frame;
        ASSERT_EQ(node_->getRotation(), twin->getRotation()) << frame;
        ASSERT_EQ(node_->getScaleX(), twin->getScaleX()) << frame;
        ASSERT_EQ(node_->getOpacity(), twin->getOpacity()) << frame;
        ASSERT_EQ(node_->getSkewX(), twin->getSkewX()) << frame;
    }
    EXPECT_EQ(node_->getPosition(), Vec2(40, 10));
    EXPECT_EQ(node_->getRotation(), 90);
    EXPECT_EQ(node_->getScaleX(), 2);
    EXPECT_EQ(node_->getOpacity(), 20);
    EXPECT_EQ(node_->getSkewX(), 10);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ActionsByTheHundredComeAndGoWithoutTreadingOnEachOther) {
    // Actions of every size are taken from pools and given back; the places of those that went serve the next.
    std::vector<RefPtr<Node>> nodes;
    for (int round = 0; round < 3; ++round) {
        nodes.clear();
        for (int i = 0; i < 300; ++i) {
            Node* node = addBlock({-0.5f, -0.5f, 1, 1}, RED);
            const float x = static_cast<float>(i);
            node->runAction(
                sequence(spawn(moveBy(0.1f, {x, 0}), rotateBy(0.1f, x)), delay(0.05f), call([] {}), removeSelf()));
            // Every other node gets an endless action too. Its scale by 1 and fade to 255 leave
            // the node as it is, but its parts still come and go among the others.
            if (i % 2) node->runAction(forever(sequence(scaleBy(0.05f, 1), fadeTo(0.05f, 255))));
            nodes.push_back(node);
        }
        // The moves end at 0.1 seconds and the removal comes at 0.15, so the nodes can be checked
        // here at their full distance while still in the scene.
        wait(0.1f);
        for (int i = 0; i < 300; ++i) {
            ASSERT_TRUE(isNear(nodes[i]->getPosition(), {static_cast<float>(i), 0})) << round << " " << i;
            ASSERT_NEAR(nodes[i]->getRotation(), i, 0.001f) << round << " " << i;
        }
        wait(0.2f);
        // The vector's RefPtrs keep the removed nodes alive, so their missing parent can be read.
        for (const RefPtr<Node>& node : nodes) ASSERT_EQ(node->getParent(), nullptr);
    }
}

TEST_F(ActionsTest, AnOvershootReachesThePartsAndRepeatsNoCall) {
    node_->runAction(easeElasticOut(spawn(sequence(note('a'), moveBy(1, {100, 0})), note('b')), 0.5f));
    // At a quarter the elastic curve stands at 1.1768, beyond the end, and at half it has come
    // back to 0.9688. The move follows both ways, but going past the end and back must not run the
    // calls again.
    wait(0.25f);
    EXPECT_NEAR(node_->getPositionX(), 117.68f, 0.01f);
    wait(0.25f);
    EXPECT_NEAR(node_->getPositionX(), 96.88f, 0.01f);
    wait(0.5f);
    EXPECT_EQ(node_->getPositionX(), 100);
    EXPECT_EQ(notes_, "ab");
}

TEST_F(ActionsTest, NoCallIsSkippedHoweverShortTheSteps) {
    node_->runAction(sequence(note('a'), repeat(sequence(delay(0.001f), note('b')), 3), repeat(note('c'), 2),
                              repeat(note('x'), 0), spawn(note('d'), delay(0))));
    // One step is longer than the three delays of 0.001 together, so the whole sequence falls into
    // it. A repeat of 0 runs nothing, hence no x.
    wait(STEP_SECONDS);
    EXPECT_EQ(notes_, "abbbccd");
}

TEST_F(ActionsTest, ForeverKeepsTimeAndMayEndASequence) {
    node_->runAction(sequence(delay(1), forever(sequence(moveBy(0.035f, {1, 0}), moveBy(0.035f, {0, 1})))));
    // After the delay, 70 seconds hold 1000 rounds of 0.07. Rounds end between steps, so the time
    // left over has to pass into the next round, or the node would fall behind.
    wait(71);
    EXPECT_TRUE(isNear(node_->getPosition(), {1000, 1000}, 0.1f));

    node_->runAction(forever(note('a')));
    // A round that takes no time runs once a step; running it until time was used up would never
    // return.
    wait(3 * STEP_SECONDS);
    EXPECT_EQ(notes_, "aaa");
}

TEST_F(ActionsTest, AStoppedActionFinishesItsCallsAndMovesNoMore) {
    node_->runAction(forever(sequence(note('a'), delay(0.001f), call([this] { node_->stopAllActions(); }), note('b'),
                                      moveBy(0.001f, {5, 0}), note('x'))));
    // The stop comes from inside the action's own step. The call right after it still runs, but
    // the move, which needs time, does not go on, so x is never reached and no second round
    // starts.
    wait(1);
    EXPECT_EQ(notes_, "ab");
    EXPECT_EQ(node_->getPositionX(), 0);
}

TEST_F(ActionsTest, ANodeMayRemoveItselfAndATargetMayGo) {
    const WeakPtr<Node> doomed = addBlock({0, 0, 1, 1}, RED);
    // Only the scene holds this node, yet its sequence must get past its own removal to the next
    // call.
    doomed->runAction(sequence(removeSelf(), note('a')));
    // The target is looked up now, while it lives, and is gone when the call falls due half a
    // second later. The sequence must still go on to b.
    node_->runAction(sequence(delay(0.5f), call(doomed.get(), &Node::stopAllActions), note('b')));
    wait(1);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(notes_, "ab");
}

// Writes a sheet with the frames a, b and c and an animation "walk" that also lists d, a frame the
// sheet lacks. The frames share one rectangle, so only their names tell them apart.
class AnimationTest : public ActionsTest {
protected:
    AnimationTest() {
        const auto plist = [](const std::string& body) { return "<plist><dict>" + body + "</dict></plist>"; };
        const auto numbers = [](const std::string& key, std::initializer_list<int> values) {
            std::string text = "<key>" + key + "</key><array>";
            for (const int value : values) text += "<real>" + std::to_string(value) + "</real>";
            return text + "</array>";
        };
        std::string frames;
        for (const std::string name : {"a", "b", "c"}) {
            frames += "<key>" + name + "</key><dict>" + numbers("size", {4, 4}) + numbers("trim", {0, 0, 4, 4}) +
                      numbers("rect", {0, 0, 4, 4}) + "</dict>";
        }
        // No picture file is written; a small image goes into the texture cache under the name
        // that the sheet gives.
        textures().add("sheet.png", Image(4, 4, BLUE));
        files::write(sheet_,
                     plist("<key>texture</key><string>sheet.png</string><key>frames</key><dict>" + frames + "</dict>"));
        files::write(file_, plist("<key>sheets</key><array><string>" + sheet_ + R"(</string></array>
            <key>animations</key><dict><key>walk</key><dict>
                <key>frames</key><array><string>a</string><string>b</string><string>d</string><string>c</string></array>
                <key>delay</key><real>0.1</real><key>loops</key><integer>2</integer>
            </dict></dict>)"));
    }

    /// The frame shown in the middle of each tenth of a second.
    std::string watch(Action* action, int tenths) {
        std::string seen;
        node_->stopAllActions();
        node_->runAction(action);
        for (int i = 0; i < tenths; ++i) {
            // A first wait of half a tenth puts the samples at 0.05, 0.15 and so on, midway
            // between frame changes, where rounding cannot tip them.
            wait(i ? 0.1f : 0.05f);
            seen += node_->getSpriteFrame()->name();
        }
        return seen;
    }

    std::string sheet_ = files::writableDirectory() + "sheet.plist";
    std::string file_ = files::writableDirectory() + "animations.plist";
};

// A frame that the sheet lacks is left out; an animation that is missing plays in no time and changes nothing.
TEST_F(AnimationTest, PlaysFromItsFileEvenAfterUnloading) {
    const RefPtr<Animation> walk = animations().get("walk", file_);
    ASSERT_EQ(walk->getFrames().size(), 3);
    EXPECT_EQ(log::missingAssets(), std::vector<std::string>{"d"});
    // walk was fetched before its file and sheet are unloaded, so from here on it plays from the
    // frames that it holds itself.
    animations().removeFile(file_);
    spriteFrames().removeSheet(sheet_);
    const RefPtr<Animation> gone = animations().get("walk");
    EXPECT_EQ(gone->getFirstFrame(), nullptr);
    EXPECT_EQ(animations().getOrNull("walk", "nowhere.plist"), nullptr);
    EXPECT_EQ(log::missingAssets(), (std::vector<std::string>{"d", "nowhere.plist", "walk"}));

    // Three frames, twice, at 0.1 seconds make 0.6 seconds; the seventh sample shows that the last
    // frame stays.
    EXPECT_EQ(watch(animate(walk), 7), "abcabcc");
    EXPECT_EQ(watch(animate(gone), 2), "cc");
    // Repeating something of no length for ever must still let each step end.
    EXPECT_EQ(watch(forever(animate(gone)), 2), "cc");
    EXPECT_EQ(watch(animateReversed(walk), 7), "cbacbaa");
    walk->setLoops(0);
    // The reversed play left the node on a, so c shows that zero loops go straight to the last
    // frame.
    EXPECT_EQ(watch(animate(walk), 1), "c");
    walk->setLoops(Animation::ENDLESS);
    EXPECT_EQ(watch(animate(walk), 8), "abcabcab");
    walk->setLoops(1);
    walk->setRestoreOriginalFrame(true);
    // The endless play was stopped on b, and that is the frame restored once a, b and c have been
    // shown.
    EXPECT_EQ(watch(animate(walk), 4), "abcb");
}

// A frame that would show for less than a step shows for one, and a count of loops that no play could reach is held, so
// an endless animation of such frames plays on, a frame a step, instead of holding the game.
TEST_F(AnimationTest, DelaysAndLoopsFromAFileAreHeldToWhatStepsCanShow) {
    const struct {
        const char* delay;
        const char* loops;
        float heldDelay;
        int heldLoops;
    } cases[] = {
        {"0.1", "2", 0.1f, 2},
        {"1e-30", "-1", STEP_SECONDS, Animation::ENDLESS},
        {"0", "-1", STEP_SECONDS, Animation::ENDLESS},
        {"-1", "1", STEP_SECONDS, 1},
        {"nan", "nan", STEP_SECONDS, 1},
        {"inf", "1e30", std::numeric_limits<float>::infinity(), 1000000},
        {"0.1", "-1e30", 0.1f, Animation::ENDLESS},
    };
    std::string entries;
    for (const auto& with : cases) {
        // Each animation is named after its own delay and loop texts, which is how the loop below
        // finds it again.
        entries += format("<key>%s %s</key><dict><key>delay</key><real>%s</real><key>loops</key><real>%s</real>",
                          with.delay, with.loops, with.delay, with.loops) +
                   "<key>frames</key><array><string>a</string><string>b</string><string>c</string></array></dict>";
    }
    files::write(file_, "<plist><dict><key>sheets</key><array><string>" + sheet_ +
                            "</string></array><key>animations</key><dict>" + entries + "</dict></dict></plist>");
    for (const auto& with : cases) {
        const Animation* animation = animations().get(format("%s %s", with.delay, with.loops), file_);
        EXPECT_EQ(animation->getDelay(), with.heldDelay) << with.delay;
        EXPECT_EQ(animation->getLoops(), with.heldLoops) << with.loops;
    }

    Animation* endless = animations().get("1e-30 -1");
    // Fatal on purpose: playing an endless animation with too short a delay would hang the test
    // instead of failing it.
    ASSERT_GE(endless->getDelay(), STEP_SECONDS) << "it would never end a step";
    node_->runAction(animate(endless));
    std::string seen;
    for (int step = 0; step < 7; ++step) {
        wait(STEP_SECONDS);
        seen += node_->getSpriteFrame()->name();
    }
    // Each sample is taken after a whole step, when the first frame's time is already up, so the
    // record starts with b.
    EXPECT_EQ(seen, "bcabcab");
}

TEST_F(ActionsTest, TransitionsShowTheOldSceneThenTheNew) {
    const Vec2 centre(384, 512), left(20, 512), right(748, 512), bottom(384, 20), top(384, 1004);
    const Color4 black{0, 0, 0, 255};
    // The colours are read at about a quarter and three quarters of a one-second transition. The
    // fade spends its first half going from red to white and its second going from white to green,
    // so both readings are half white. Sliding from the left, the new scene covers the left edge
    // early, while the right edge is still red late.
    const struct {
        RefPtr<Transition> transition;
        Vec2 point;
        Color4 early, late;
    } cases[] = {{fadeTransition(1, WHITE), centre, {255, 127, 127, 255}, {127, 255, 127, 255}},
                 {angularFlipTransition(1), centre, RED, GREEN},
                 {rotoZoomTransition(1), centre, RED, GREEN},
                 {rotoZoomTransition(1), top, black, black},
                 {slideTransition(1, WindowEdge::Left), left, GREEN, GREEN},
                 {slideTransition(1, WindowEdge::Left), right, RED, RED},
                 {slideTransition(1, WindowEdge::Right), left, RED, RED},
                 {slideTransition(1, WindowEdge::Bottom), top, RED, RED},
                 {slideTransition(1, WindowEdge::Top), bottom, RED, RED}};
    const auto change = [&](Color4 color, Transition* transition) {
        Scene* next = Scene::create();
        // The block reaches a full window beyond each side, so an edge point that turns black or
        // stays red is the transition's doing, not a gap in the scene.
        addBlock({-768, -1024, 3 * 768, 3 * 1024}, color, next);
        stage().replaceScene(next, transition);
        wait(STEP_SECONDS);
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // Goes back to plain red without a transition, so the cases do not depend on each other.
        change(RED, nullptr);
        change(GREEN, test.transition);
        wait(0.25f);
        EXPECT_TRUE(isNear(pixelAt(test.point), test.early));
        wait(0.5f);
        EXPECT_TRUE(isNear(pixelAt(test.point), test.late));
        // Together the waits pass one second, so the new scene must now stand alone.
        wait(0.3f);
        EXPECT_TRUE(isNear(pixelAt(test.point), GREEN));
    }
}

}  // namespace
