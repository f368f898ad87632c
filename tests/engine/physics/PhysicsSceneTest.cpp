/*
 * Loads physics scenes from JSON text through a b2dRUBENode and checks what becomes of them in
 * Box2D and on the screen. SetUp() writes the large sample scene and loads it before each test;
 * helpers then find bodies, joints and sprites by name. Some tests compare the built world with
 * the file, others let time pass and touch the screen. The last ones write scenes of their own
 * over the same file and load again, to see which are refused and which run.
 */
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/b2dRUBENode.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A ball above a floor, a ghost that the floor's filter lets through, two wheels geared together (the gear comes
// first in the file, before the joints it names), a joint of every other kind, and pictures on bodies and in the
// world. Numbers are written both ways, "3f800000" being 1.0 (whole numbers too: "40000000" is 2), and the zero vector
// as a bare 0.
constexpr char SCENE[] = R"({
  "gravity": {"x": 0, "y": "c1200000"}, "allowSleep": true, "warmStarting": true, "continuousPhysics": true,
  "autoClearForces": true, "stepsPerSecond": 60, "metaworld": {"editor": "colours"},
  "body": [
    {"name": "floor", "type": 0, "position": 0,
     "fixture": [{"name": "ground", "friction": "3f000000", "filter-categoryBits": "40000000",
                  "chain": {"vertices": {"x": [9, -9], "y": [0, 0]}, "hasPrevVertex": true, "prevVertex": {"x": 10, "y": 0},
                            "hasNextVertex": true, "nextVertex": {"x": -10, "y": 0}}}]},
    {"name": "ball", "type": 2, "position": {"x": 0, "y": "40400000"}, "linearDamping": 0.25, "angularDamping": "3f800000",
     "awake": true, "bullet": true, "fixture": [{"density": 1, "restitution": 0.5, "filter-groupIndex": -3,
                                                 "circle": {"center": 0, "radius": 1}}]},
    {"name": "ghost", "type": "40000000", "position": {"x": 4, "y": 3}, "gravityScale": 2, "awake": true,
     "fixture": [{"density": 1, "filter-maskBits": 1, "polygon": {"vertices": {"x": [0, 1, 0], "y": [0, 0, 1]}}}]},
    {"name": "small", "type": 2, "position": {"x": -4, "y": 6}, "awake": true, "allowSleep": false,
     "fixture": [{"density": 1, "circle": {"center": 0, "radius": 0.5}}]},
    {"name": "large", "type": 2, "position": {"x": 4, "y": 6}, "awake": true, "allowSleep": false,
     "massData-mass": 5, "massData-center": {"x": 0.5, "y": 0}, "massData-I": 10,
     "fixture": [{"density": 1, "sensor": true, "circle": {"center": {"x": 0.5, "y": 0}, "radius": 1}}]},
    {"name": "slider", "type": 1, "position": {"x": 0, "y": -50}, "angle": 0.5, "linearVelocity": {"x": 1, "y": 0},
     "angularVelocity": -2, "fixedRotation": true,
     "fixture": [{"edge": {"vertex1": {"x": -1, "y": 0}, "vertex2": {"x": 1, "y": 0}}},
                 {"edge": {"vertex1": {"x": -1, "y": 1}, "vertex2": {"x": 1, "y": 1}, "hasVertex0": true,
                           "vertex0": {"x": -2, "y": 1}, "hasVertex3": true, "vertex3": {"x": 2, "y": 1}}}]},
    {"name": "cart", "type": 2, "position": {"x": 20, "y": 20}, "fixture": [{"density": 1, "circle": {"radius": 1}}]},
    {"name": "ball", "type": 0, "position": {"x": 30, "y": 20}}],
  "joint": [
    {"type": "gear", "name": "belt", "bodyA": 3, "bodyB": 4, "joint1": 1, "joint2": 2, "ratio": "c0000000"},
    {"type": "revolute", "name": "motor", "bodyA": 0, "bodyB": 3, "anchorA": {"x": -4, "y": 6}, "anchorB": 0,
     "enableLimit": true, "lowerLimit": -1, "upperLimit": 2, "maxMotorTorque": 7, "motorSpeed": 3, "refAngle": 0.25},
    {"type": "revolute", "name": "axle", "bodyA": 0, "bodyB": 4, "anchorA": {"x": 4, "y": 6}, "anchorB": 0,
     "jointSpeed": 12},
    {"type": "prismatic", "name": "rail", "bodyA": 0, "bodyB": 5, "anchorA": {"x": 0, "y": -50}, "anchorB": 0,
     "localAxisA": {"x": 2, "y": 0}, "enableLimit": true, "lowerTranslation": -3, "upperTranslation": 3,
     "enableMotor": true, "maxMotorForce": 50, "motorSpeed": 1, "collideConnected": true},
    {"type": "distance", "name": "spring", "bodyA": 6, "bodyB": 7, "anchorA": 0, "anchorB": 0, "length": 4,
     "frequency": 2, "dampingRatio": 0.5},
    {"type": "distance", "name": "rod", "bodyA": 6, "bodyB": 7, "length": 4},
    {"type": "rope", "name": "rope", "bodyA": 7, "bodyB": 6, "maxLength": 6},
    {"type": "wheel", "name": "wheel", "bodyA": 5, "bodyB": 6, "localAxisA": {"x": 0, "y": 1}, "enableMotor": true,
     "maxMotorTorque": 4, "motorSpeed": -1, "springFrequency": 3, "springDampingRatio": 0.7},
    {"type": "weld", "name": "weld", "bodyA": 7, "bodyB": 6, "refAngle": 0.1, "frequency": 1, "dampingRatio": 0.2},
    {"type": "friction", "name": "friction", "bodyA": 7, "bodyB": 6, "maxForce": 2, "maxTorque": 3},
    {"type": "motor", "name": "carrier", "bodyA": 7, "bodyB": 6, "linearOffset": {"x": 1, "y": 2}, "refAngle": 0.3,
     "maxForce": 5, "maxTorque": 6, "correctionFactor": 0.4}],
  "image": [
    {"name": "ball", "file": "../images/bubble_washer.png", "body": 1, "scale": 2, "renderOrder": 3},
    {"name": "mark", "file": "bubble_washer.png", "body": 4, "center": {"x": 1, "y": 0}, "angle": 0.5, "scale": 1,
     "aspectScale": 3, "opacity": 0.4, "flip": true, "renderOrder": -1, "colorTint": [255, 0, 0, 128],
     "filter": 1, "corners": {"x": [1, 2], "y": [1, 2]}},
    {"name": "sign", "file": "bubble_washer.png", "body": -1, "center": {"x": -3, "y": -2}, "scale": 1, "aspectScale": 0}]})";

// The smallest node that can load a scene: it says where the file lies and remembers the loaded
// scene, so that the tests can reach it.
class SampleNode : public b2dRUBENode {
public:
    // One fixed path, so writing this file and calling loadWorld() again is all that a test needs
    // to change the scene.
    std::string getFilename() const override { return files::writableDirectory() + "scene.json"; }
    bool afterLoadProcessing(PhysicsScene& loaded) override {
        scene = &loaded;
        return true;
    }

    // Borrowed, not owned, and changed only when afterLoadProcessing() is called. It is null
    // before the first load, so the fixture's helpers need a load that succeeded.
    PhysicsScene* scene = nullptr;
};

// Keeps one node in the stage's scene and offers lookups by the names used in the file.
class PhysicsSceneTest : public EngineTest {
protected:
    PhysicsSceneTest() : node_(makeAndInit<SampleNode>()) { scene()->addChild(node_); }

    // Loading happens here and not in the constructor, because ASSERT_TRUE cannot be used in a
    // constructor. If it fails, GoogleTest skips the test body.
    void SetUp() override {
        files::write(node_->getFilename(), SCENE);
        // The world's origin lands at 400, 100 on the screen and a metre is 50 units long, so a
        // point at 0, 1 in the world is seen at 400, 150.
        ASSERT_TRUE(node_->loadWorld({400, 100}, 50));
    }

    b2Body* body(const std::string& name) const { return node_->scene->getBodyByName(name); }
    template <class Joint>
    Joint* joint(const std::string& name) const {
        // The cast is unchecked: the caller must ask for the class that Box2D really made, which
        // for a "rope" is b2DistanceJoint.
        return static_cast<Joint*>(node_->scene->getJointByName(name));
    }
    Sprite* sprite(const std::string& name) const { return node_->getSpriteByImageName(name); }
    /// In the order made; Box2D lists the last first.
    std::vector<const b2Fixture*> fixtures(const std::string& name) const {
        std::vector<const b2Fixture*> made;
        for (const b2Fixture* fixture = body(name)->GetFixtureList(); fixture; fixture = fixture->GetNext())
            made.insert(made.begin(), fixture);
        return made;
    }
    // Sprites sit in the node's own coordinates, in metres, so the position goes through the node
    // to become a screen point for the player's finger.
    Vec2 ballOnScreen() const { return node_->convertToWorldSpace(sprite("ball")->getPosition()); }

    RefPtr<SampleNode> node_;
};

TEST_F(PhysicsSceneTest, TheBodiesAndFixturesAreThoseOfTheFile) {
    EXPECT_EQ(node_->getWorld()->GetBodyCount(), 8 + 1) << "and one for the fingers to hold on to";
    // The file writes y as "c1200000", the bits of the float -10.
    EXPECT_EQ(node_->getWorld()->GetGravity(), b2Vec2(0, -10));
    EXPECT_EQ(body("ball")->GetType(), b2_dynamicBody) << "the first of a name";

    const b2Body* ball = body("ball");
    EXPECT_EQ(ball->GetPosition(), b2Vec2(0, 3));
    EXPECT_FLOAT_EQ(ball->GetLinearDamping(), 0.25f);
    EXPECT_FLOAT_EQ(ball->GetAngularDamping(), 1);
    // The file says nothing of a gravity scale here, so the normal 1 has to be filled in.
    EXPECT_FLOAT_EQ(ball->GetGravityScale(), 1);
    EXPECT_TRUE(ball->IsBullet() && ball->IsAwake() && ball->IsSleepingAllowed());
    // Density 1 times the area of a circle of radius 1.
    EXPECT_FLOAT_EQ(ball->GetMass(), b2_pi);
    const b2Fixture* rubber = ball->GetFixtureList();
    EXPECT_EQ(rubber->GetType(), b2Shape::e_circle);
    EXPECT_FLOAT_EQ(rubber->GetRestitution(), 0.5f);
    // Friction left out of the file means 0, while a filter left out means category 1 and a mask
    // that meets all categories.
    EXPECT_FLOAT_EQ(rubber->GetFriction(), 0);
    EXPECT_EQ(rubber->GetFilterData().categoryBits, 1);
    EXPECT_EQ(rubber->GetFilterData().maskBits, 0xFFFF);
    EXPECT_EQ(rubber->GetFilterData().groupIndex, -3);

    // A chain is solid from both sides: a chain as drawn and one drawn back, each solid from its right in Box2D.
    const std::vector<const b2Fixture*> ground = fixtures("floor");
    EXPECT_EQ(body("floor")->GetType(), b2_staticBody);
    // One chain in the file becomes two fixtures, and both must carry the same friction and
    // filter, or the floor would behave differently from its two sides.
    ASSERT_EQ(ground.size(), 2u);
    for (const b2Fixture* side : ground) {
        EXPECT_EQ(side->GetType(), b2Shape::e_chain);
        EXPECT_FLOAT_EQ(side->GetFriction(), 0.5f);
        EXPECT_EQ(side->GetFilterData().categoryBits, 2);
    }
    const auto* drawn = static_cast<const b2ChainShape*>(ground[0]->GetShape());
    const auto* back = static_cast<const b2ChainShape*>(ground[1]->GetShape());
    EXPECT_EQ(drawn->m_vertices[0], b2Vec2(9, 0));
    EXPECT_EQ(drawn->m_prevVertex, b2Vec2(10, 0));
    // The second chain runs the other way, so its ends change places: it starts at the file's last
    // vertex, -9, its previous ghost is the file's next one, -10, and its next ghost is the file's
    // previous one, 10.
    EXPECT_EQ(back->m_vertices[0], b2Vec2(-9, 0));
    EXPECT_EQ(back->m_prevVertex, b2Vec2(-10, 0));
    EXPECT_EQ(back->m_nextVertex, b2Vec2(10, 0));

    EXPECT_EQ(body("ghost")->GetFixtureList()->GetType(), b2Shape::e_polygon);
    // The ghost accepts only category 1 and the floor is category 2. The two share no bit, so
    // Box2D lets the ghost fall through.
    EXPECT_EQ(body("ghost")->GetFixtureList()->GetFilterData().maskBits, 1);
    EXPECT_FLOAT_EQ(body("ghost")->GetGravityScale(), 2);
    EXPECT_FALSE(body("small")->IsSleepingAllowed());

    // By density alone, the circle of radius 1 would weigh about 3.14.
    EXPECT_FLOAT_EQ(body("large")->GetMass(), 5) << "the file's mass wins over the fixtures'";
    EXPECT_EQ(body("large")->GetLocalCenter(), b2Vec2(0.5f, 0));
    EXPECT_TRUE(body("large")->GetFixtureList()->IsSensor());

    const b2Body* slider = body("slider");
    EXPECT_EQ(slider->GetType(), b2_kinematicBody);
    EXPECT_FLOAT_EQ(slider->GetAngle(), 0.5f);
    EXPECT_EQ(slider->GetLinearVelocity(), b2Vec2(1, 0));
    EXPECT_FLOAT_EQ(slider->GetAngularVelocity(), -2);
    EXPECT_TRUE(slider->IsFixedRotation());
    // The file gives the slider no "awake", and a body without it starts asleep, though its speeds
    // are kept.
    EXPECT_FALSE(slider->IsAwake());
    // An edge with both its ghosts is two one-sided edges facing apart, for smooth contact on both sides.
    const std::vector<const b2Fixture*> edges = fixtures("slider");
    // The first edge has no ghosts and stays a single two-sided edge; the second has both and
    // becomes a pair.
    ASSERT_EQ(edges.size(), 3u);
    const auto edge = [&](size_t i) { return static_cast<const b2EdgeShape*>(edges[i]->GetShape()); };
    EXPECT_FALSE(edge(0)->m_oneSided);
    EXPECT_TRUE(edge(1)->m_oneSided && edge(2)->m_oneSided);
    EXPECT_EQ(edge(1)->m_vertex0, b2Vec2(-2, 1));
    // The reversed twin starts at 1, 1 and is led in by the file's vertex3, just as the forward
    // one is led in by vertex0.
    EXPECT_EQ(edge(2)->m_vertex0, b2Vec2(2, 1));
    EXPECT_EQ(edge(2)->m_vertex1, b2Vec2(1, 1));
}

TEST_F(PhysicsSceneTest, TheJointsAreThoseOfTheFile) {
    EXPECT_EQ(node_->getWorld()->GetJointCount(), 11);

    auto* motor = joint<b2RevoluteJoint>("motor");
    // "anchorB": 0 is the body's own origin, and body 3 stands at -4, 6 in the world.
    EXPECT_EQ(motor->GetAnchorB(), b2Vec2(-4, 6));
    EXPECT_TRUE(motor->IsLimitEnabled());
    EXPECT_FLOAT_EQ(motor->GetLowerLimit(), -1);
    EXPECT_FLOAT_EQ(motor->GetUpperLimit(), 2);
    // Speed and torque are given but "enableMotor" is not, so the values are stored and the motor
    // stays off.
    EXPECT_FALSE(motor->IsMotorEnabled());
    EXPECT_FLOAT_EQ(motor->GetMotorSpeed(), 3);
    EXPECT_FLOAT_EQ(motor->GetMaxMotorTorque(), 7);
    EXPECT_FLOAT_EQ(motor->GetReferenceAngle(), 0.25f);

    auto* belt = joint<b2GearJoint>("belt");
    // The gear is joint 0 and names joints 1 and 2 by their place in the file. They have to exist
    // before it, so the gear is made out of order without upsetting the numbering.
    EXPECT_EQ(belt->GetJoint1(), motor);
    EXPECT_EQ(belt->GetJoint2(), joint<b2Joint>("axle"));
    EXPECT_FLOAT_EQ(belt->GetRatio(), -2);

    auto* rail = joint<b2PrismaticJoint>("rail");
    // The file's axis is 2, 0; it must be brought to length 1, since a joint's travel is measured
    // along it.
    EXPECT_EQ(rail->GetLocalAxisA(), b2Vec2(1, 0));
    EXPECT_FLOAT_EQ(rail->GetLowerLimit(), -3);
    EXPECT_FLOAT_EQ(rail->GetUpperLimit(), 3);
    EXPECT_TRUE(rail->IsMotorEnabled());
    EXPECT_FLOAT_EQ(rail->GetMaxMotorForce(), 50);
    EXPECT_TRUE(rail->GetCollideConnected());

    auto* spring = joint<b2DistanceJoint>("spring");
    float stiffness = 0, damping = 0;
    // Box2D's joint takes stiffness and damping, while the file gives a frequency of 2 and a ratio
    // of 0.5, so the expected values come from the bodies' masses. The second body is taken from
    // the joint, because looking up "ball" finds the other one of that name.
    b2LinearStiffness(stiffness, damping, 2, 0.5f, body("cart"), spring->GetBodyB());
    EXPECT_FLOAT_EQ(spring->GetLength(), 4);
    EXPECT_FLOAT_EQ(spring->GetStiffness(), stiffness);
    EXPECT_FLOAT_EQ(spring->GetDamping(), damping);
    EXPECT_FLOAT_EQ(joint<b2DistanceJoint>("rod")->GetMaxLength(), 4) << "without a frequency, a rigid rod";
    EXPECT_FLOAT_EQ(joint<b2DistanceJoint>("rod")->GetMinLength(), 4);
    EXPECT_FLOAT_EQ(joint<b2DistanceJoint>("rope")->GetMaxLength(), 6);
    // A rope is a distance joint that may shrink freely up to its greatest length. Box2D keeps the
    // least length a touch above 0, hence no test for 0 itself.
    EXPECT_LT(joint<b2DistanceJoint>("rope")->GetMinLength(), 0.01f);

    auto* wheel = joint<b2WheelJoint>("wheel");
    EXPECT_EQ(wheel->GetLocalAxisA(), b2Vec2(0, 1));
    EXPECT_FLOAT_EQ(wheel->GetMotorSpeed(), -1);
    EXPECT_GT(wheel->GetStiffness(), 0);
    EXPECT_FLOAT_EQ(joint<b2WeldJoint>("weld")->GetReferenceAngle(), 0.1f);
    EXPECT_FLOAT_EQ(joint<b2FrictionJoint>("friction")->GetMaxTorque(), 3);
    auto* carrier = joint<b2MotorJoint>("carrier");
    EXPECT_EQ(carrier->GetLinearOffset(), b2Vec2(1, 2));
    EXPECT_FLOAT_EQ(carrier->GetAngularOffset(), 0.3f);
    EXPECT_FLOAT_EQ(carrier->GetCorrectionFactor(), 0.4f);
}

TEST_F(PhysicsSceneTest, ThePicturesAreThoseOfTheFile) {
    const std::vector<PhysicsImage>& images = node_->scene->images();
    ASSERT_EQ(images.size(), 3u);
    // The folder part of "../images/bubble_washer.png" is dropped, and only the file's name is
    // looked up.
    EXPECT_EQ(images[0].file, "bubble_washer.png");
    // Bodies are counted from 0 in the file's order, so 4 is "large"; -1 below means that the
    // picture stands in the world by itself.
    EXPECT_EQ(images[1].body, body("large"));
    EXPECT_EQ(images[1].colorTint, (Color4{255, 0, 0, 128}));
    EXPECT_EQ(images[2].body, nullptr);
    EXPECT_FLOAT_EQ(images[2].aspectScale, 1) << "0 stands for 1";

    // An image's scale is its height in metres, whatever the size of the picture in pixels.
    EXPECT_FLOAT_EQ(sprite("ball")->getBoundingBox().size.height, 2);
    EXPECT_EQ(sprite("sign")->getPosition(), Vec2(-3, -2));
    const Sprite* mark = sprite("mark");
    // The aspect scale widens the picture only, which leaves the height as the scale gives it.
    EXPECT_FLOAT_EQ(mark->getScaleX(), 3 * mark->getScaleY());
    EXPECT_EQ(mark->getColor(), (Color3{255, 0, 0}));
    // 0.4 times 128 is 51.2, stored as 51.
    EXPECT_EQ(mark->getOpacity(), 51) << "its opacity times the tint's alpha";
    EXPECT_TRUE(mark->isFlippedX());
    EXPECT_EQ(node_->getChildren().front(), mark) << "lower render orders draw first";
    // The orders are -1 for the mark, 3 for the ball and none given for the sign, which therefore
    // lies between them.
    EXPECT_EQ(node_->getChildren().back(), sprite("ball"));
}

TEST_F(PhysicsSceneTest, BodiesFallAndCollideByTheirFilters) {
    wait(2);
    // At rest the ball's centre is its radius, 1 metre, above the floor, so it is seen 50 above
    // the origin at 100.
    EXPECT_TRUE(isNear(ballOnScreen(), {400, 150}, 1));
    // The ghost started at height 3, above the floor, so a negative height means that it passed
    // through.
    EXPECT_LT(body("ghost")->GetPosition().y, -5);
}

TEST_F(PhysicsSceneTest, APictureRidesOnAGearedWheel) {
    auto* motor = joint<b2RevoluteJoint>("motor");
    // The file's limits of -1 and 2 would stop the wheel before the half turn that this test
    // needs.
    motor->EnableLimit(false);
    motor->SetMaxMotorTorque(10000);
    motor->SetMotorSpeed(b2_pi);
    motor->EnableMotor(true);
    node_->removeBodyFromWorld(body("ghost"));
    wait(1);

    const Sprite* mark = sprite("mark");
    // In one second the motor turns the small wheel by 180 degrees. The ratio of -2 ties the
    // joints so that the large wheel turns half as far, 90 degrees. The mark sits 1 metre to the
    // right of that wheel's centre at 4, 6, so it ends up 1 metre above it, at 4, 7.
    EXPECT_TRUE(isNear(mark->getPosition(), {4, 7}, 0.05f));
    // Box2D counts turns anticlockwise in radians and sprites clockwise in degrees, so the body's
    // 90 degrees and the picture's own angle of 0.5 both count as negative.
    EXPECT_NEAR(mark->getRotation(), -90 - glm::degrees(0.5f), 2);
}

TEST_F(PhysicsSceneTest, AFingerCarriesABodyUntilItLifts) {
    wait(2);
    // The finger goes down where the ball has come to rest; a press beside it would have nothing
    // to hold.
    player().down(ballOnScreen());
    player().move({500, 300}, 0.5f);
    // The ball is pulled after the finger by a joint and lags behind it, so it gets time to catch
    // up before it is measured.
    wait(1);
    EXPECT_TRUE(isNear(ballOnScreen(), {500, 300}, 3));

    player().up();
    wait(2);
    // Only the height is compared, since the ball may land and roll a little to either side.
    EXPECT_NEAR(ballOnScreen().y, 150, 1);
}

TEST_F(PhysicsSceneTest, ARemovedBodyTakesItsPicturesJointsAndFingersAlong) {
    player().down(ballOnScreen(), 0);
    player().down(ballOnScreen(), 1);
    // The 11 joints of the file and one for each finger on the ball.
    ASSERT_EQ(node_->getWorld()->GetJointCount(), 13);

    node_->removeBodyFromWorld(body("ball"));
    node_->removeBodyFromWorld(body("large"));
    // These touches belong to a body that is gone. They must neither reach for it nor for the
    // joints that went with it.
    player().move({500, 300}, 0.5f, 0);
    player().up(0);
    player().up(1);

    // The ball takes both finger joints along, from 13 to 11. The large wheel takes its axle and
    // the belt, leaving 9. Box2D wants a gear destroyed before the joints that it refers to, so
    // the belt has to go first.
    EXPECT_EQ(node_->getWorld()->GetJointCount(), 9);
    // Ball and mark went with their bodies; the sign, which has none, is left.
    EXPECT_EQ(node_->getChildren().size(), 1u);
    EXPECT_EQ(body("ball")->GetType(), b2_staticBody) << "the next of that name";
    EXPECT_EQ(node_->scene->getJointByName("belt"), nullptr);
}

// As the editor draws them, chains and edges hold from both sides, however they are drawn: each of two closed loops,
// one drawn clockwise and one anticlockwise, holds a ball; a box that lands on a long chain from the side that Box2D's
// own chain would not hold slides on without catching on the joins; a ball rests on an edge from its back.
TEST_F(PhysicsSceneTest, ChainsAndEdgesHoldFromBothSides) {
    // Bodies that have to move say "awake": true, as they would otherwise start asleep and hang in
    // the air.
    files::write(node_->getFilename(), R"({"gravity": {"x": 0, "y": -10}, "body": [
      {"type": 0, "fixture": [
        {"chain": {"vertices": {"x": [-12, -12, -12, -10, -8, -8, -8, -10, -12], "y": [-2, 0, 2, 2, 2, 0, -2, -2, -2]}}},
        {"chain": {"vertices": {"x": [8, 10, 12, 12, 12, 10, 8, 8, 8], "y": [-2, -2, -2, 0, 2, 2, 2, 0, -2]}}},
        {"chain": {"vertices": {"x": [-30, -25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25, 30],
                                "y": [-20, -20, -20, -20, -20, -20, -20, -20, -20, -20, -20, -20, -20]}}},
        {"edge": {"vertex1": {"x": -2, "y": 10}, "vertex2": {"x": 2, "y": 10}, "hasVertex0": true,
                  "vertex0": {"x": -3, "y": 10}, "hasVertex3": true, "vertex3": {"x": 3, "y": 10}}}]},
      {"name": "clockwise", "type": 2, "awake": true, "position": {"x": -10, "y": 0},
       "fixture": [{"density": 1, "circle": {"radius": 0.5}}]},
      {"name": "anticlockwise", "type": 2, "awake": true, "position": {"x": 10, "y": 0},
       "fixture": [{"density": 1, "circle": {"radius": 0.5}}]},
      {"name": "box", "type": 2, "awake": true, "position": {"x": -27, "y": -19.2}, "linearVelocity": {"x": 8, "y": -3},
       "fixture": [{"density": 1, "friction": 0,
                    "polygon": {"vertices": {"x": [-0.5, 0.5, 0.5, -0.5], "y": [-0.5, -0.5, 0.5, 0.5]}}}]},
      {"name": "ball", "type": 2, "awake": true, "position": {"x": 0, "y": 11},
       "fixture": [{"density": 1, "circle": {"radius": 0.5}}]}]})");
    // This second load replaces the world from SetUp(). With no offset and a scale of 1, nothing
    // here depends on the screen.
    ASSERT_TRUE(node_->loadWorld({0, 0}, 1));
    float turn = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        // Stepping one frame at a time catches the fastest spin of the whole slide; a box that
        // caught on a join might have stopped turning by the end.
        player().frame();
        turn = std::max(turn, std::abs(body("box")->GetAngularVelocity()));
    }
    const auto at = [&](const char* name) { return Vec2(body(name)->GetPosition().x, body(name)->GetPosition().y); };
    // The loops' lowest edge is at -2 and the balls have a radius of 0.5, so they rest at -1.5.
    // Had the wall not held, they would have fallen far below.
    EXPECT_TRUE(isNear(at("clockwise"), {-10, -1.5f}, 0.05f));
    EXPECT_TRUE(isNear(at("anticlockwise"), {10, -1.5f}, 0.05f));
    EXPECT_NEAR(body("box")->GetPosition().y, -19.5f, 0.05f);
    // Without friction the box keeps its speed of 8. In four seconds it goes from -27 to about 5,
    // across joins that lie 5 metres apart.
    EXPECT_NEAR(body("box")->GetLinearVelocity().x, 8, 0.01f);
    EXPECT_LT(turn, 0.01f);
    // The radius above the edge at height 10.
    EXPECT_NEAR(body("ball")->GetPosition().y, 10.5f, 0.05f);
}

/// Pieces of small scenes: three bodies to join, and a body with one fixture.
const std::string BODIES = R"("body": [{"type": 0}, {"type": 2, "awake": true}, {"type": 2}])";
// A valid joint to put first in a list, so that what follows it is joint 1 and can refer to it as
// joint 0.
const std::string HINGE = R"({"type": "revolute", "bodyA": 0, "bodyB": 1})";

// The text is pasted in unchecked, so it may be broken JSON. It becomes fixture 0 of body 0, which
// is where messages should point.
std::string withFixture(const std::string& fixture) {
    return R"({"body": [{"type": 2, "fixture": [)" + fixture + "]}]}";
}

// Joints given here may use bodies 0 to 2: one static and two dynamic, only the first of which is
// awake.
std::string withJoint(const std::string& joint) {
    return "{" + BODIES + R"(, "joint": [)" + joint + "]}";
}

// The picture's file is already given, so the text needs to hold only the fields under test.
std::string withImage(const std::string& image) {
    return "{" + BODIES + R"(, "image": [{"file": "bubble_washer.png", )" + image + "}]}";
}

TEST_F(PhysicsSceneTest, ABrokenSceneIsRefusedWithOneLineThatSaysWhereAndLeavesNothing) {
    std::vector<std::string> lines;
    // Catches the log's lines in a vector, so that each refusal can be counted and read.
    log::setSink([&](const std::string& line) { lines.push_back(line); });
    struct Broken {
        std::string text;
        /// What the line names, when it matters.
        std::string says = "";
    };
    // Numbers may arrive as bits: "3fc00000" is 1.5, no whole number; "7fc00000" is not a number
    // and "7f800000" is infinite. Filter values stop just past 16 bits, at 65536 and 32768. The
    // body with mass 1 at distance 1 and inertia 0.5 would have 0.5 - 1 = -0.5 about its own
    // centre. A polygon of nine corners is one more than Box2D takes. Gears are refused when they
    // name a joint out of range, the same joint twice or another gear.
    for (const Broken& broken : std::initializer_list<Broken>{
             {"{"},
             {"[]"},
             {R"({"body": []} {"body": []})", "Extra non-whitespace"},
             {R"({"body": [], /* drawn by hand */ "joint": []})", "Line 1, Column 14 A comment"},
             {R"({"body": [{"type": 2, "name": ")" + std::string(5 << 20, 'x') + R"("}]})", "5242"},
             {R"({"body": {"type": 2}})"},
             {R"({"body": [{"type": 3}]})"},
             {R"({"body": [{"type": "3fc00000"}]})", "\"type\" is not a whole number"},
             {R"({"body": [{"type": 2, "position": {"x": "7fc00000", "y": 0}}]})", "\"position\", \"x\""},
             {R"({"body": [{"type": 2, "angle": "7f800000"}]})"},
             {R"({"body": [{"type": 2, "angle": 2e6}]})", "\"angle\" is out of range"},
             {R"({"body": [{"type": 2, "angle": "3f80"}]})"},
             {R"({"body": [{"type": 2, "position": 1}]})"},
             {R"({"body": [{"type": 2, "linearDamping": -1}]})"},
             {R"({"gravity": {"x": 0, "y": "nothing"}})", "\"gravity\", \"y\""},
             {R"({"body": [{"type": 2}, {"type": 2, "name": 7}]})", "body 1, \"name\""},
             {R"({"body": [{"type": 2, "massData-mass": 1, "massData-center": {"x": 1, "y": 0}, "massData-I": 0.5}]})",
              "no inertia"},
             {R"({"body": [{"type": 2, "massData-mass": 1, "massData-I": 2e30}]})", "\"massData-I\" is out of range"},
             {withFixture(R"({"density": 1e-6, "circle": {"radius": 1e-17}})"), "mass is too small"},
             {withFixture(R"({"density": 1})")},
             {withFixture("3")},
             {withFixture(R"({"circle": {"radius": -1}})")},
             {withFixture(R"({"circle": {"radius": 1}, "friction": "high"})"), "fixture 0, \"friction\""},
             {withFixture(R"({"circle": {"radius": 1}, "sensor": "yes"})"), "fixture 0, \"sensor\""},
             {withFixture(R"({"circle": {"radius": 1}, "filter-categoryBits": 65536})"), "\"filter-categoryBits\""},
             {withFixture(R"({"circle": {"radius": 1}, "filter-maskBits": -1})"), "\"filter-maskBits\""},
             {withFixture(R"({"circle": {"radius": 1}, "filter-groupIndex": 32768})"), "\"filter-groupIndex\""},
             {withFixture(R"({"polygon": {"vertices": {"x": [0, 1], "y": [0, 0]}}})")},
             {withFixture(
                 R"({"polygon": {"vertices": {"x": [0, 1, 2, 3, 4, 5, 6, 7, 8], "y": [0, 1, 0, 1, 0, 1, 0, 1, 0]}}})")},
             {withFixture(R"({"polygon": {"vertices": {"x": [0, 1, 2], "y": [0, 1, 2]}}})")},
             {withFixture(R"({"polygon": {"vertices": {"x": [0, 0.001, 0], "y": [0, 0, 0.001]}}})")},
             {withFixture(R"({"polygon": {"vertices": {"x": [0, 1, 0], "y": [0, 0]}}})")},
             {withFixture(R"({"chain": {"vertices": {"x": [0], "y": [0]}}})")},
             {withFixture(R"({"chain": {"vertices": {"x": [0, 1, 1], "y": [0, 0, 0]}}})")},
             {withFixture(R"({"edge": {"vertex1": 0, "vertex2": 0}})")},
             {withFixture(R"({"density": -1, "circle": {"radius": 1}})")},
             {withJoint(R"({"type": "revolute", "bodyA": 0, "bodyB": 0})")},
             {withJoint(R"({"type": "revolute", "bodyA": 0, "bodyB": 3})")},
             {withJoint(R"({"type": "revolute", "bodyA": 0, "bodyB": -1})")},
             {withJoint(R"({"type": "pulley", "bodyA": 0, "bodyB": 1})")},
             {withJoint(R"({"type": "rev\nolute", "bodyA": 0, "bodyB": 1})"), "\"rev\\x0aolute\""},
             {withJoint(R"({"type": "rev)" + std::string(1, '\0') + R"(olute", "bodyA": 0, "bodyB": 1})"),
              "of unknown type \"rev\\x00olute\""},
             {withJoint(R"({"type": ")" + std::string(100, 'y') + R"(", "bodyA": 0, "bodyB": 1})"),
              std::string(40, 'y') + "...\""},
             {withJoint(HINGE + R"(, {"type": "weld", "name": false, "bodyA": 0, "bodyB": 1})"), "joint 1, \"name\""},
             {withJoint(R"({"type": "prismatic", "bodyA": 0, "bodyB": 1, "localAxisA": 0})")},
             {withJoint(R"({"type": "revolute", "bodyA": 0, "bodyB": 1, "enableLimit": true, "lowerLimit": 1,
                            "upperLimit": 0})"),
              "lower limit"},
             {withJoint(R"({"type": "prismatic", "bodyA": 0, "bodyB": 1, "localAxisA": {"x": 1, "y": 0},
                            "lowerTranslation": 1, "upperTranslation": 0})"),
              "lower limit"},
             {withJoint(
                 HINGE +
                 R"(, {"type": "distance", "bodyA": 0, "bodyB": 2}, {"type": "gear", "joint1": 0, "joint2": 1})")},
             {withJoint(HINGE + R"(, {"type": "gear", "joint1": 0, "joint2": 3})")},
             {withJoint(HINGE + R"(, {"type": "gear", "joint1": 0, "joint2": 0})")},
             {withJoint(
                 HINGE +
                 R"(, {"type": "revolute", "bodyA": 1, "bodyB": 0}, {"type": "gear", "joint1": 0, "joint2": 1})")},
             {withJoint(HINGE +
                        R"(, {"type": "revolute", "bodyA": 0, "bodyB": 2}, {"type": "gear", "joint1": 0, "joint2": 1},
                                     {"type": "gear", "joint1": 2, "joint2": 0})")},
             {withImage(R"("body": 3)")},
             {withImage(R"("scale": 1, "colorTint": [1, 2])")},
             {withImage(R"("scale": 0)"), "image 0, an image's scale"},
             {withImage(R"("scale": -2)"), "image 0, an image's scale"},
         }) {
        lines.clear();
        files::write(node_->getFilename(), broken.text);
        // One of the texts is over five million characters long, so failures print only its
        // beginning.
        const std::string shown = broken.text.substr(0, 200);
        EXPECT_FALSE(node_->loadWorld({0, 0}, 1)) << shown;
        // Fatal, because the checks below read lines[0]. Exactly one line also means that nothing
        // else, such as a library's own message, reached the log.
        ASSERT_EQ(lines.size(), 1u) << shown;
        EXPECT_NE(lines[0].find(node_->getFilename() + ": "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(broken.says), std::string::npos) << lines[0];
        // Matters for the joint whose type holds a newline: quoted as it came, it would break the
        // message in two.
        EXPECT_EQ(lines[0].find('\n'), std::string::npos) << lines[0];
    }
    // The sink writes into a vector of this test, so it is taken out before that vector goes.
    log::setSink({});

    // A touch on a node whose last load was refused must cope with having no world.
    player().tap({0, 0});
    // SetUp() had loaded a good world, so null means that a refused load also clears what was
    // there before it.
    EXPECT_EQ(node_->getWorld(), nullptr);
    EXPECT_TRUE(node_->getChildren().empty());
}

// What Box2D takes loads, and runs without a number going bad.
TEST_F(PhysicsSceneTest, AnUnusualSceneThatBox2DTakesLoadsAndRuns) {
    std::vector<std::string> lines;
    log::setSink([&](const std::string& line) { lines.push_back(line); });
    // Makes a unit square far from its body's origin. At 5000 metres its inertia about that origin
    // is about 25,000,000, and its own share of 1/6 is lost in a float of that size, so working
    // back to the inertia about the centre is delicate.
    const auto boxAt = [&](int distance) {
        const std::string left = std::to_string(distance - 0.5), right = std::to_string(distance + 0.5);
        return withFixture(R"({"density": 1, "polygon": {"vertices": {"x": [)" + left + ", " + right + ", " + right +
                           ", " + left + R"(], "y": [-0.5, -0.5, 0.5, 0.5]}}})");
    };
    // Several of these are near relatives of refused scenes. A revolute joint with its lower limit
    // above the upper one loads here because its limit is not enabled. Whole numbers may be
    // written as bits anywhere: "40800000" is category 4, "c0400000" group -3, "00000000" body 0
    // and "bf800000" render order -1.
    for (const std::string& text : {
             // The torque "7f7fffff" is the largest finite float, so it is huge but still a number
             // that can be taken.
             withJoint(R"({"type": "revolute", "name": "puleggia", "bodyA": 0, "bodyB": 1, "enableMotor": true,
                           "motorSpeed": 40, "maxMotorTorque": 2e6},
                          {"type": "friction", "bodyA": 1, "bodyB": 2, "maxForce": 1e30, "maxTorque": "7f7fffff"})"),
             withJoint(R"({"type": "revolute", "bodyA": 0, "bodyB": 1, "lowerLimit": 1, "upperLimit": 0})"),
             std::string(R"({"body": [{"type": 2, "massData-mass": 3, "massData-I": 2e6, "angularVelocity": 1}]})"),
             std::string(R"({"body": [{"type": "40000000", "position": {"x": 0, "y": 1e6}, "fixture": [
                                {"circle": {"radius": 1}, "filter-categoryBits": "40800000", "density": 1e6,
                                 "filter-groupIndex": "c0400000"}]}],
                             "image": [{"file": "bubble_washer.png", "body": "00000000", "renderOrder": "bf800000",
                                        "scale": 1}]})"),
             boxAt(400),
             boxAt(5000),
             withFixture(R"({"density": 1, "circle": {"center": {"x": 1000, "y": 0}, "radius": 0.001}})"),
             std::string("{\"body\": []}\n"),
         }) {
        files::write(node_->getFilename(), text);
        // back() must not be called on an empty vector, so the log's last line is added only if
        // there is one.
        ASSERT_TRUE(node_->loadWorld({0, 0}, 1)) << text << "\n" << (lines.empty() ? "" : lines.back());
        b2Body* first = node_->getWorld()->GetBodyList();
        // A torque reaches the angle by way of the inertia, so a bad inertia would show below as
        // an angle that is not finite. The true wakes a sleeping body, which would otherwise
        // ignore the push.
        if (first) first->ApplyTorque(1, true);
        wait(1);
        for (const b2Body* body = node_->getWorld()->GetBodyList(); body; body = body->GetNext()) {
            EXPECT_TRUE(body->GetPosition().IsValid() && std::isfinite(body->GetAngle())) << text;
            // Bodies without fixtures are left out, since Box2D may rightly give them no inertia.
            if (body->GetType() == b2_dynamicBody && body->GetFixtureList()) {
                EXPECT_GT(body->GetInertia(), 0) << text;
            }
        }
    }
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
    log::setSink({});
}

}  // namespace
