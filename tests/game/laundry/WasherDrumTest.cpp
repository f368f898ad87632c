/*
 * Drives the washer's drum node without the page around it, and looks into its Box2D world and its
 * child nodes. WasherDrumTest loads the packaged scene once for each test and checks filling,
 * draining, tumbling and dragging. The WasherSceneTest cases write altered copies of
 * lavatrice.json into an overlay directory, and check which scenes loadWorld() refuses, how the
 * node behaves afterwards, and that the scenes it accepts hold their contents through a whole
 * wash. Positions of children are in the drum's own units, measured from its axis.
 */
#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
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
        // The machine's own bodies are counted while nothing else is in the world; looseBodies()
        // takes them off again.
        fittings_ = drum_->getWorld()->GetBodyCount();
    }

    int looseBodies() const { return drum_->getWorld()->GetBodyCount() - fittings_; }
    /// The garments and bubbles, oldest first.
    std::vector<Node*> contents() const { return {drum_->getChildren().begin() + 1, drum_->getChildren().end()}; }

    void loadFully() {
        // Five garments and then sixty bubbles: the tests below that count on 5 and 60 rely on
        // this number and this order.
        for (int i = 0; i < 5; ++i) drum_->addDress(60, BALL);
        drum_->fillWasher(RED);
    }

    RefPtr<WasherRUBENode> drum_;
    int fittings_ = 0;
};

TEST_F(WasherDrumTest, FillsOnceAndDrainsOnlyWhatCameAfterTheFill) {
    drum_->addDress(50, BALL);
    // The size given to addDress() is half the width on the screen, so 50 becomes 100. The box is
    // in the drum's units and has to be scaled first.
    EXPECT_FLOAT_EQ(contents()[0]->getBoundingBox().size.width * drum_->getScale(), 100);

    drum_->fillWasher(RED);
    wait(1);
    // The drum is still busy with the first fill, so neither this fill nor the draining after it
    // may have an effect. Black bubbles, or fewer than sixty, would show that one of them did.
    drum_->fillWasher(BLACK);
    drum_->emptiesWasher();
    wait(1.5f);
    EXPECT_FALSE(drum_->getIsBusy());
    // One garment and sixty bubbles.
    EXPECT_EQ(looseBodies(), 61);
    EXPECT_EQ(contents().back()->getColor(), RED);
    EXPECT_EQ(contents().back()->getOpacity(), 128) << "the bubbles are half transparent";

    drum_->emptiesWasher();
    // Draining takes about four seconds: at 3.9 the bubbles have all gone but the drum is still
    // busy, and at 4.1 it is free. The garment stays because it was there before the fill.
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
    // Both garments come after the fill, so the draining takes them too. They get the numbers 0
    // and 1.
    const int removed = drum_->addDress(50, BALL);
    const int drained = drum_->addDress(50, BALL);
    drum_->emptiesWasher();
    wait(1);
    // This garment is taken out by hand while the draining is under way, so two paths now lead to
    // the removal of one body. At 4.1 seconds in all, nothing may be left.
    drum_->removeDress(removed);
    wait(3.1f);
    EXPECT_EQ(looseBodies(), 0);

    // Box2D gives this body the address of one that has gone.
    EXPECT_EQ(drum_->addDress(50, BALL), 2);
    // Numbers are not given out again, so the two old ones must not reach the new garment, even if
    // its body lies where one of theirs did. The number 99 was never given at all.
    for (const int id : {removed, drained, 99}) drum_->removeDress(id);
    EXPECT_EQ(looseBodies(), 1);

    // No new fill has come since, and the garment added after the old one is still drained.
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
    // Starts beyond any distance possible inside the drum, so the first frame replaces it.
    float nearestToAxis = WasherRUBENode::DIAMETER;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        player().frame();
        // A lift counts when the garment rises above 0.5, and the next can count only after it has
        // sunk below -1.5. A garment that trembles between 0.4 and 0.6 is therefore one lift and
        // not many.
        if (!high && garment->getPositionY() > 0.5f) ++lifts, high = true;
        if (garment->getPositionY() < -1.5f) high = false;
        nearestToAxis = std::min(nearestToAxis, glm::length(garment->getPosition()));
    }
    // Turning round with the wall would also give lifts, so the garment must at some time come
    // within 2 of the axis as well, which it does when it falls across the drum.
    EXPECT_GE(lifts, 4);
    EXPECT_LT(nearestToAxis, 2) << "it clings to the wall";

    drum_->stopWasher();
    wait(4);
    // After four seconds the drum has run down, and less than ten degrees in the next second
    // counts as standing still.
    const float rotation = drum_->getCestelloSprite()->getRotation();
    wait(1);
    EXPECT_NEAR(drum_->getCestelloSprite()->getRotation(), rotation, 10);
}

TEST_F(WasherDrumTest, NothingEscapesHoweverItIsFlung) {
    // The motor runs before anything is loaded, so the garments and bubbles enter a drum that is
    // already turning.
    drum_->runWasher();
    loadFully();
    wait(1);
    for (int fling = 0; fling < 150; ++fling) {
        // Every 25 flings the motor changes: on at 0, off at 25, on at 50, off at 75.
        if (fling % 25 == 0) fling % 50 ? drum_->stopWasher() : drum_->runWasher();
        // Taken anew for each fling, since bubbles are still coming in during the first ones.
        const std::vector<Node*> things = contents();
        // Half of the choices fall on the five garments, which come first in the list. Drawn
        // evenly from 65 things, a garment would come up only once in 13 flings.
        const Node* thing = things[random::below(random::coin() ? 5 : static_cast<int>(things.size()))];
        // Every fifth fling takes hold at a fixed point above the axis, whatever is there, rather
        // than at the thing chosen.
        player().down(fling % 5 ? drum_->convertToWorldSpace(thing->getPosition()) : AXIS + Vec2(0, 120));
        for (int jerk = 0; jerk < 2; ++jerk) {
            player().move({random::between(0, 768), random::between(0, 1024)}, 0.02f);
            wait(0.15f);
        }
        player().up();
        // Checked after each fling for all things, not only the one flung, since a garment can
        // push others through the wall. The limit lies just outside a wall of radius 3.56.
        for (const Node* other : things) ASSERT_LT(glm::length(other->getPosition()), 3.6f) << "fling " << fling;
    }
}

using WasherSceneTest = EngineTest;

/// The packaged scene with one thing taken away.
std::string damaged(const std::function<void(Json::Value&)>& damage) {
    // The scene is read and parsed again for each call, so one damage does not carry over into the
    // next. The reading goes through the overlay: call this before an altered lavatrice.json is
    // written there, or after it has been removed.
    std::string errors;
    Json::Value scene = json::parse(files::read("lavatrice.json").value(), errors).value();
    damage(scene);
    return json::write(scene);
}

void rename(Json::Value& list, const char* name) {
    for (Json::Value& entry : list) {
        // Every entry of that name is changed, so a search for the old name finds none.
        if (entry["name"] == name) entry["name"] = "altro";
    }
}

void eachFixture(Json::Value& scene, const std::function<void(Json::Value&)>& change) {
    for (Json::Value& body : scene["body"]) {
        // A body without fixtures gives a null value here, and going through it does nothing.
        for (Json::Value& fixture : body["fixture"]) change(fixture);
    }
}

void eachBody(Json::Value& scene, const std::function<void(Json::Value&)>& change) {
    for (Json::Value& body : scene["body"]) change(body);
}

/// The packaged scene with more joints, after its three: the axle, the pulley's and the belt.
std::string withJoints(const std::string& joints, const std::function<void(Json::Value&)>& alsoDamage = {}) {
    return damaged([&](Json::Value& scene) {
        std::string errors;
        const Json::Value added = json::parse("[" + joints + "]", errors).value();
        // The first joint added gets the index 3, which is why the messages expected below speak
        // of joint 3.
        for (const Json::Value& joint : added) scene["joint"].append(joint);
        // Runs last, when the added joints are already in the list.
        if (alsoDamage) alsoDamage(scene);
    });
}

TEST_F(WasherSceneTest, ADrumThatCannotLoadIsRefusedAndThenDoesNoHarm) {
    files::setAssetOverlay(files::writableDirectory());
    std::vector<std::string> lines;
    // The sink collects what the loader reports, so that the test can check the reason and not
    // just the refusal.
    log::setSink([&](const std::string& line) { lines.push_back(line); });
    struct Damage {
        std::string text;
        /// Where the line says that the fault lies, and what it is, when it matters.
        std::string says = "";
    };
    const std::string packaged = files::read("lavatrice.json").value();
    for (const auto& [text, says] : std::initializer_list<Damage>{
             {R"({"body": [)"},
             {damaged([](Json::Value& scene) { rename(scene["body"], "puleggia"); })},
             {damaged([](Json::Value& scene) { rename(scene["joint"], "puleggia"); })},
             {damaged([](Json::Value& scene) { scene["joint"][1]["type"] = "weld"; })},
             {damaged([](Json::Value& scene) { rename(scene["image"], "cestello"); })},
             {damaged([](Json::Value& scene) { scene["image"][0]["file"] = "nessuno.png"; })},
             {damaged(
                 [](Json::Value& scene) { scene["body"][1]["fixture"][1]["polygon"]["vertices"]["x"].resize(2); })},
             // Text after the scene, which the JSON library would pass over.
             {packaged + "]}x", "Extra non-whitespace after JSON value"},
             {packaged + std::string(1, '\0') + "]}x", "A NUL byte outside a string"},
             {packaged + "\n// drawn by hand\n", "A comment, which JSON does not have"},
             // Numbers that Box2D would turn into NaN, which hangs its time-of-impact solver, or that the drum cannot
             // use.
             {damaged([](Json::Value& scene) { scene["body"][1]["fixture"][3]["friction"] = -1; }),
              "body 1, fixture 3, \"friction\" is negative"},
             {damaged([](Json::Value& scene) { eachFixture(scene, [](Json::Value& f) { f["friction"] = -1e6; }); }),
              "body 0, fixture 0, \"friction\" is negative"},
             {damaged([](Json::Value& scene) { scene["body"][2]["fixture"][0]["density"] = -60; }),
              "body 2, fixture 0, \"density\" is negative"},
             {damaged([](Json::Value& scene) { scene["body"][1]["fixture"][5]["restitution"] = -0.5; }),
              "body 1, fixture 5, \"restitution\" is negative"},
             {damaged([](Json::Value& scene) { scene["body"][1]["angularDamping"] = -1; }),
              "body 1, \"angularDamping\" is negative"},
             {damaged([](Json::Value& scene) { scene["body"][2]["linearDamping"] = -0.1; }),
              "body 2, \"linearDamping\" is negative"},
             {damaged([](Json::Value& scene) { scene["body"][1]["massData-mass"] = -5; }),
              "body 1, \"massData-mass\" is negative"},
             {damaged([](Json::Value& scene) {
                  // The mass is made valid and positive, so that the inertia is the number
                  // refused.
                  scene["body"][1]["massData-mass"] = 5;
                  scene["body"][1]["massData-I"] = -5;
              }),
              "body 1, \"massData-I\" is negative"},
             {damaged([](Json::Value& scene) { scene["joint"][1]["maxMotorTorque"] = -1; }),
              "joint 1, \"maxMotorTorque\" is negative"},
             {withJoints(R"({"type": "wheel", "bodyA": 0, "bodyB": 2, "localAxisA": {"x": 0, "y": 1},
                             "springFrequency": 4, "springDampingRatio": -1e5})"),
              "joint 3, \"springDampingRatio\" is negative"},
             {withJoints(R"({"type": "wheel", "bodyA": 0, "bodyB": 2, "localAxisA": {"x": 0, "y": 1},
                             "springFrequency": -4, "springDampingRatio": 0.7})"),
              "joint 3, \"springFrequency\" is negative"},
             {withJoints(R"({"type": "weld", "bodyA": 0, "bodyB": 2, "frequency": 2, "dampingRatio": -1})"),
              "joint 3, \"dampingRatio\" is negative"},
             {withJoints(R"({"type": "weld", "bodyA": 0, "bodyB": 2, "frequency": -2})"),
              "joint 3, \"frequency\" is negative"},
             {withJoints(R"({"type": "distance", "bodyA": 0, "bodyB": 2, "length": 1, "frequency": 3,
                             "dampingRatio": -0.5})"),
              "joint 3, \"dampingRatio\" is negative"},
             {withJoints(R"({"type": "distance", "bodyA": 0, "bodyB": 2, "length": -1})"),
              "joint 3, \"length\" is negative"},
             {withJoints(R"({"type": "rope", "bodyA": 0, "bodyB": 2, "maxLength": -1})"),
              "joint 3, \"maxLength\" is negative"},
             {withJoints(R"({"type": "prismatic", "bodyA": 0, "bodyB": 2, "localAxisA": {"x": 1, "y": 0},
                             "enableMotor": true, "maxMotorForce": -1e30})"),
              "joint 3, \"maxMotorForce\" is negative"},
             {withJoints(R"({"type": "friction", "bodyA": 0, "bodyB": 2, "maxTorque": -1})"),
              "joint 3, \"maxTorque\" is negative"},
             {withJoints(R"({"type": "motor", "bodyA": 0, "bodyB": 2, "maxForce": -1})"),
              "joint 3, \"maxForce\" is negative"},
             {withJoints(R"({"type": "motor", "bodyA": 0, "bodyB": 2, "correctionFactor": 1.5})"),
              "joint 3, \"correctionFactor\" is out of range"},
             // A spring whose stiffness, worked out from a drum as heavy as a scene may make it, no float can hold.
             {withJoints(R"({"type": "weld", "bodyA": 0, "bodyB": 1, "frequency": 1e6})",
                         [](Json::Value& scene) {
                             // Each number is taken by itself in the test of the limits below;
                             // together they are too much. The stiffness is about the inertia
                             // times the square of 2 pi times the frequency: 1e30 times 4e13 gives
                             // 4e43, and a float ends near 3.4e38.
                             scene["body"][1]["massData-mass"] = 1e18;
                             scene["body"][1]["massData-I"] = 1e30;
                         }),
              "joint 3, a joint's spring is too stiff for its bodies"},
         }) {
        // A drum that ran, with things in it, and is then given the damaged scene.
        const std::string overlaid = files::writableDirectory() + "lavatrice.json";
        // Without the altered file the first loadWorld() reads the packaged scene and succeeds.
        // The second is then refused on a drum that already has a world, a garment and bubbles on
        // their way.
        files::remove(overlaid);
        const RefPtr<WasherRUBENode> drum = WasherRUBENode::create();
        scene()->addChild(drum);
        ASSERT_TRUE(drum->loadWorld(AXIS, 50));
        EXPECT_EQ(drum->addDress(50, BALL), 0);
        drum->fillWasher(RED);
        wait(0.5f);

        // Forgets what the good scene may have logged, so that the count below covers the refused
        // one alone.
        lines.clear();
        files::write(overlaid, text);
        EXPECT_FALSE(drum->loadWorld(AXIS, 50));
        // A refused scene is reported in exactly one line that names the file.
        EXPECT_EQ(std::ranges::count_if(
                      lines, [](const std::string& line) { return line.find("lavatrice.json: ") != line.npos; }),
                  1)
            << text.substr(0, 200);
        EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(says)));

        // The refusal also takes away the world and the picture of the scene that was loaded
        // before, rather than leaving a mixture of the two.
        EXPECT_EQ(drum->getWorld(), nullptr);
        EXPECT_EQ(drum->getCestelloSprite(), nullptr);
        drum->runWasher();
        // The numbers go on from the first garment's 0, although there is no world to put this one
        // in.
        EXPECT_EQ(drum->addDress(50, BALL), 1);
        drum->fillWasher(RED);
        // Filling and draining still take their time without a world, so whoever waits for the
        // drum to be free can go on.
        EXPECT_TRUE(drum->getIsBusy());
        // A touch must find nothing to take hold of, and must not need the world that is gone.
        player().down(AXIS);
        player().move(AXIS + Vec2(50, 50), 0.2f);
        player().up();
        wait(2.5f);
        drum->emptiesWasher();
        // Number 0 belongs to the garment of the lost world and 1 to the one that never got a
        // body.
        drum->removeDress(0);
        drum->removeDress(1);
        drum->stopWasher();
        wait(4.1f);
        EXPECT_FALSE(drum->getIsBusy());
        // Not even the pictures of the first scene's garment and bubbles are left behind.
        EXPECT_TRUE(drum->getChildren().empty());
        drum->removeFromParent();
    }
    // The sink refers to the local list of lines, so it must be gone before the test returns.
    log::setSink({});
    files::setAssetOverlay("");
}

TEST_F(WasherSceneTest, GarmentsAndBubblesDrawOverTheDrumAndUnderWhatIsInFront) {
    files::setAssetOverlay(files::writableDirectory());
    files::write(files::writableDirectory() + "lavatrice.json", damaged([](Json::Value& scene) {
                     // A second copy of the drum's picture stands in front as the glass. With the
                     // drum at 2 and the glass at 3 no whole number lies between them, and the
                     // garments must still be drawn after the one and before the other.
                     Json::Value glass = scene["image"][0];
                     glass["name"] = "vetro";
                     glass["renderOrder"] = 3;
                     scene["image"][0]["renderOrder"] = 2;
                     scene["image"].append(glass);
                 }));
    const RefPtr<WasherRUBENode> drum = WasherRUBENode::create();
    scene()->addChild(drum);
    ASSERT_TRUE(drum->loadWorld(AXIS, 50));
    drum->addDress(50, BALL);
    drum->fillWasher(RED);
    // Long enough for three bubbles, the number in the list below.
    wait(0.1f);

    std::vector<std::string> drawn;
    for (const Player::Sight& sight : Player::pictures()) drawn.push_back(sight.name);
    const std::vector<std::string> expected = {"cestello_washpage.png", BALL,
                                               "bubble_washer.png",     "bubble_washer.png",
                                               "bubble_washer.png",     "cestello_washpage.png"};
    EXPECT_EQ(drawn, expected) << "from back to front";
    files::setAssetOverlay("");
}

// The editor shows a chain solid from both sides, so a drum whose wall is one closed chain, drawn either way round, and
// whose cabinet's ring is drawn the same way, keeps its garments and bubbles through a whole wash.
TEST_F(WasherSceneTest, AWallDrawnEitherWayRoundKeepsTheWashIn) {
    files::setAssetOverlay(files::writableDirectory());
    const std::string overlaid = files::writableDirectory() + "lavatrice.json";
    for (const bool clockwise : {true, false}) {
        // Removes the scene of the round before, so that damaged() starts from the packaged one.
        // Its drum would have five fixtures, and the paddles would no longer be at 25 to 27.
        files::remove(overlaid);
        files::write(overlaid, damaged([&](Json::Value& scene) {
                         Json::Value& drum = scene["body"][1]["fixture"];
                         // The wall is a copy of one of the drum's own fixtures, so it keeps the
                         // friction and the other properties and changes only its shape.
                         Json::Value wall = drum[1];
                         wall.removeMember("polygon");
                         Json::Value& points = wall["chain"]["vertices"];
                         // Steps of ten degrees from 0 to 360 give 37 points, the last at the
                         // place of the first, which closes the chain. A negative angle draws it
                         // clockwise.
                         for (int step = 0; step <= 36; ++step) {
                             const float angle = glm::radians(10.0f * step) * (clockwise ? -1 : 1);
                             points["x"].append(3.56f * std::cos(angle));
                             points["y"].append(3.56f * std::sin(angle));
                         }
                         // The round back, the wall, and the three paddles.
                         Json::Value fixtures(Json::arrayValue);
                         // The list holds copies, so the drum's own array can be replaced after
                         // the loop.
                         for (const Json::Value& kept : {drum[0], wall, drum[25], drum[26], drum[27]})
                             fixtures.append(kept);
                         drum = fixtures;

                         Json::Value& ring = scene["body"][0]["fixture"][0]["chain"]["vertices"];
                         // Starting from the right at the height of the axis, a ring whose second
                         // point lies lower runs clockwise. This is read before the loop, because
                         // turning the y list round would change that very point.
                         const bool ringClockwise = ring["y"][1].asFloat() < 0;
                         for (const char* axis : {"x", "y"}) {
                             if (ringClockwise == clockwise) continue;
                             Json::Value turned(Json::arrayValue);
                             // The index has no sign, so it is compared before it is lowered: from
                             // a size of 3 it gives 2, 1 and 0, and then stops. Both lists are
                             // turned, or the x and y of a point would no longer belong together.
                             for (Json::ArrayIndex i = ring[axis].size(); i-- > 0;) turned.append(ring[axis][i]);
                             ring[axis] = turned;
                         }
                     }));
        const RefPtr<WasherRUBENode> drum = WasherRUBENode::create();
        scene()->addChild(drum);
        ASSERT_TRUE(drum->loadWorld(AXIS, 50));
        for (int i = 0; i < 5; ++i) drum->addDress(60, BALL);
        drum->fillWasher(RED);
        drum->runWasher();
        const float start = drum->getCestelloSprite()->getRotation();
        // Fifteen seconds at 60 frames each, checked frame by frame so that a failure tells when
        // the first thing got out.
        for (int frame = 0; frame < 15 * 60; ++frame) {
            player().frame();
            for (const Node* thing : drum->getChildren()) {
                ASSERT_LT(glm::length(thing->getPosition()), 3.6f)
                    << (clockwise ? "clockwise" : "anticlockwise") << ", frame " << frame;
            }
        }
        // The drum's picture, five garments and sixty bubbles.
        EXPECT_EQ(drum->getChildren().size(), 1u + 5 + 60);
        // Six full turns. Without this check a drum that stood still would also keep everything
        // in.
        EXPECT_GT(std::abs(drum->getCestelloSprite()->getRotation() - start), 2160) << "a whole wash";
        drum->removeFromParent();
    }
    files::setAssetOverlay("");
}

}  // namespace

// Every number of a scene at the farthest that the loader takes it, each group in a drum of its own: through a whole
// wash, garments, bubbles and the drum keep finite places and speeds, as Box2D needs to go on stepping at all.
TEST_F(WasherSceneTest, ADrumAtTheLimitsOfItsNumbersStaysFiniteThroughAWholeWash) {
    files::setAssetOverlay(files::writableDirectory());
    const std::string overlaid = files::writableDirectory() + "lavatrice.json";
    const std::pair<const char*, std::string> extremes[] = {
        {"materials and the world", damaged([](Json::Value& scene) {
             eachFixture(scene, [](Json::Value& fixture) {
                 // These three act together wherever two things touch, so they are raised on every
                 // fixture, the cabinet's as well as the drum's.
                 fixture["friction"] = fixture["restitution"] = fixture["density"] = 1e6;
             });
             eachBody(scene, [](Json::Value& body) { body["gravityScale"] = 1e6; });
             scene["gravity"]["x"] = 1e6;
             scene["gravity"]["y"] = -1e6;
             // Joint 2 is the belt, which ties the turning of the drum to that of the pulley.
             scene["joint"][2]["ratio"] = -1e6;
         })},
        {"heavy bodies", damaged([](Json::Value& scene) {
             eachBody(scene, [](Json::Value& body) {
                 body["massData-mass"] = 1e18;
                 body["massData-I"] = 1e30;
                 // A negative scale turns gravity round for these bodies, while garments and
                 // bubbles still fall.
                 body["gravityScale"] = -1e6;
                 body["angularVelocity"] = 1e6;
             });
         })},
        {"damped bodies", damaged([](Json::Value& scene) {
             // Damping this strong nearly stops the machine, so this group tests the other end:
             // movement that is held back instead of driven too far.
             eachBody(scene, [](Json::Value& body) { body["linearDamping"] = body["angularDamping"] = 1e6; });
         })},
        // The pulley made as heavy as the stiffest spring allows.
        {"joints", withJoints(R"({"type": "wheel", "bodyA": 0, "bodyB": 2, "localAxisA": {"x": 0, "y": 1},
                                  "springFrequency": 1e6, "springDampingRatio": 1e6, "enableMotor": true,
                                  "motorSpeed": 1e6, "maxMotorTorque": "7f7fffff"},
                                 {"type": "distance", "bodyA": 0, "bodyB": 1, "length": 1e6, "frequency": 1e6,
                                  "dampingRatio": 1e6},
                                 {"type": "weld", "bodyA": 1, "bodyB": 2, "frequency": 1e6, "dampingRatio": 1e6},
                                 {"type": "prismatic", "bodyA": 0, "bodyB": 2, "localAxisA": {"x": 1e6, "y": 1},
                                  "enableMotor": true, "motorSpeed": -1e6, "maxMotorForce": "7f7fffff"},
                                 {"type": "friction", "bodyA": 0, "bodyB": 1, "maxForce": "7f7fffff",
                                  "maxTorque": "7f7fffff"},
                                 {"type": "motor", "bodyA": 0, "bodyB": 2, "linearOffset": {"x": 1e6, "y": -1e6},
                                  "refAngle": 1e6, "maxForce": "7f7fffff", "maxTorque": "7f7fffff",
                                  "correctionFactor": 1},
                                 {"type": "rope", "bodyA": 1, "bodyB": 2, "maxLength": 1e6})",
                              [](Json::Value& scene) {
                                  scene["body"][2]["massData-mass"] = 2e16;
                                  // The added joints stand after the packaged three, so the belt
                                  // is still joint 2.
                                  scene["joint"][2]["ratio"] = 1e6;
                              })},
    };
    // Box2D's IsValid() is false for a vector with a NaN or an infinity in it; the angle and the
    // spin are single floats and need their own test. One such value soon spreads to whatever the
    // body touches.
    const auto isFinite = [](const b2Body* body) {
        return body->GetPosition().IsValid() && std::isfinite(body->GetAngle()) &&
               body->GetLinearVelocity().IsValid() && std::isfinite(body->GetAngularVelocity());
    };
    for (const auto& [extreme, text] : extremes) {
        files::remove(overlaid);
        files::write(overlaid, text);
        const RefPtr<WasherRUBENode> drum = WasherRUBENode::create();
        scene()->addChild(drum);
        // The limits themselves must be accepted; this is the counterpart of the refusals tested
        // above.
        ASSERT_TRUE(drum->loadWorld(AXIS, 50)) << extreme;
        for (int i = 0; i < 5; ++i) drum->addDress(60, BALL);
        drum->fillWasher(RED);
        drum->runWasher();
        for (int frame = 0; frame < 15 * 60; ++frame) {
            player().frame();
            // Goes through every body in the world, the machine's own as well as garments and
            // bubbles, after each frame, so that the message names the first frame that went
            // wrong.
            for (const b2Body* body = drum->getWorld()->GetBodyList(); body; body = body->GetNext())
                ASSERT_TRUE(isFinite(body)) << extreme << ", frame " << frame;
        }
        // Nothing has been lost on the way. Whether things are still inside the wall is not asked
        // here, unlike in the test of the two directions above.
        EXPECT_EQ(drum->getChildren().size(), 1u + 5 + 60) << extreme;
        drum->removeFromParent();
    }
    files::setAssetOverlay("");
}
