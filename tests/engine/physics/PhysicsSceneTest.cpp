#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSceneNode.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A ball above a floor, a ghost that the floor's filter lets through, and two geared wheels.
constexpr char SCENE[] = R"({
  "gravity": [0, -10],
  "bodies": [
    {"name": "floor", "fixtures": [{"shape": "chain", "points": [[9, 0], [-9, 0]], "category": 2}]},
    {"name": "ball", "type": "dynamic", "position": [0, 3], "fixtures": [{"shape": "circle", "radius": 1, "density": 1}]},
    {"name": "ghost", "type": "dynamic", "position": [4, 3],
     "fixtures": [{"shape": "polygon", "points": [[0, 0], [1, 0], [0, 1]], "density": 1, "mask": 1}]},
    {"name": "small", "type": "dynamic", "position": [-4, 6], "fixtures": [{"shape": "circle", "radius": 0.5, "density": 1}]},
    {"name": "large", "type": "dynamic", "position": [4, 6], "fixtures": [{"shape": "circle", "radius": 1, "density": 1}]}],
  "joints": [
    {"name": "motor", "type": "revolute", "bodies": ["floor", "small"], "anchor": [-4, 6]},
    {"name": "axle", "type": "revolute", "bodies": ["floor", "large"], "anchor": [4, 6]},
    {"name": "belt", "type": "gear", "joints": ["motor", "axle"], "ratio": -2}],
  "images": [
    {"name": "ball", "file": "bubble_washer.png", "body": "ball", "scale": 2},
    {"name": "mark", "file": "bubble_washer.png", "body": "large", "centre": [1, 0], "angle": 0.5, "aspectScale": 3,
     "opacity": 0.2, "flip": true}]})";

class SampleNode : public PhysicsSceneNode {
public:
    std::string getFilename() const override { return files::writableDirectory() + "scene.json"; }
    void afterLoadProcessing(PhysicsScene& loaded) override { scene = &loaded; }

    PhysicsScene* scene = nullptr;
};

class PhysicsSceneTest : public EngineTest {
protected:
    PhysicsSceneTest() : node_(makeAndInit<SampleNode>()) { scene()->addChild(node_); }

    void SetUp() override {
        files::write(node_->getFilename(), SCENE);
        ASSERT_TRUE(node_->loadWorld({400, 100}, 50));
    }

    b2Body* body(const std::string& name) const { return node_->scene->getBodyByName(name); }
    Vec2 ballOnScreen() const { return node_->convertToWorldSpace(node_->getSpriteByImageName("ball")->getPosition()); }

    RefPtr<SampleNode> node_;
};

TEST_F(PhysicsSceneTest, BodiesFallAndCollideByTheirFilters) {
    wait(2);
    EXPECT_TRUE(isNear(ballOnScreen(), {400, 150}, 1));
    EXPECT_FLOAT_EQ(node_->getSpriteByImageName("ball")->getBoundingBox().size.height, 2);
    EXPECT_LT(body("ghost")->GetPosition().y, -5);
}

TEST_F(PhysicsSceneTest, APictureRidesOnAGearedWheel) {
    auto* motor = static_cast<b2RevoluteJoint*>(node_->scene->getJointByName("motor"));
    motor->SetMaxMotorTorque(10000);
    motor->SetMotorSpeed(b2_pi);
    motor->EnableMotor(true);
    wait(1);

    const Sprite* mark = node_->getSpriteByImageName("mark");
    EXPECT_TRUE(isNear(mark->getPosition(), {4, 7}, 0.05f));
    EXPECT_NEAR(mark->getRotation(), -90 - glm::degrees(0.5f), 2);
    EXPECT_FLOAT_EQ(mark->getScaleX(), 3 * mark->getScaleY());
    EXPECT_EQ(mark->getOpacity(), 51);
    EXPECT_TRUE(mark->isFlippedX());
}

TEST_F(PhysicsSceneTest, AFingerCarriesABodyUntilItLifts) {
    wait(2);
    player().down(ballOnScreen());
    player().move({500, 300}, 0.5f);
    wait(1);
    EXPECT_TRUE(isNear(ballOnScreen(), {500, 300}, 3));

    player().up();
    wait(2);
    EXPECT_NEAR(ballOnScreen().y, 150, 1);
}

TEST_F(PhysicsSceneTest, ARemovedBodyTakesItsPicturesJointsAndFingersAlong) {
    player().down(ballOnScreen(), 0);
    player().down(ballOnScreen(), 1);
    ASSERT_EQ(node_->getWorld()->GetJointCount(), 5);

    node_->removeBodyFromWorld(body("ball"));
    node_->removeBodyFromWorld(body("large"));
    player().move({500, 300}, 0.2f, 0);
    player().up(0);
    player().up(1);

    EXPECT_EQ(node_->getWorld()->GetJointCount(), 1);
    EXPECT_TRUE(node_->getChildren().empty());
    EXPECT_EQ(body("ball"), nullptr);
    EXPECT_EQ(node_->scene->getJointByName("belt"), nullptr);
}

TEST_F(PhysicsSceneTest, ABrokenSceneIsRefusedWithAReason) {
    int complaints = 0;
    log::setSink([&](const std::string&) { ++complaints; });
    for (const char* text : {
             "{",
             "[]",
             R"({"bodies": [{"type": "soft"}]})",
             R"({"bodies": [{"name": "a"}, {"name": "a"}]})",
             R"({"bodies": [{"fixtures": [{"shape": "polygon", "points": [[0, 0], [1, 0]]}]}]})",
             R"({"bodies": [{"name": "a"}], "joints": [{"type": "revolute", "bodies": ["a", "b"]}]})",
             R"({"images": [{"file": "bubble_washer.png", "body": "a"}]})",
         }) {
        complaints = 0;
        files::write(node_->getFilename(), text);
        EXPECT_FALSE(node_->loadWorld({0, 0}, 1)) << text;
        EXPECT_EQ(complaints, 1) << text;
    }
    log::setSink({});

    player().tap({0, 0});
    EXPECT_EQ(node_->getWorld(), nullptr);
    EXPECT_TRUE(node_->getChildren().empty());
}

}  // namespace
