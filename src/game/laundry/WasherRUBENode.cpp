/*
 * Simulates the inside of the washer with Box2D: garments and bubbles are round bodies with
 * pictures, tumbling in a drum that a motor turns. Loading a scene supplies the motor joint and
 * the drum's picture, and until then the motor methods do nothing. fillWasher and emptiesWasher
 * run as repeated timed steps under one tag, and each refuses to start while the node is busy.
 * bodies_ lists the balls that draining will remove, while dresses_ finds garments by id.
 */
#include "game/laundry/WasherRUBENode.h"

#include <box2d/box2d.h>

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "game/common/Room.h"

namespace {

constexpr char PULLEY[] = "puleggia";
constexpr char DRUM[] = "cestello";
constexpr char WATER_SOUND[] = "washer_water.mp3";

constexpr int BUBBLES_PER_FILL = 60;
// More steps than the 60 bubbles of a fill: after 2.4 seconds the bubbles are gone, and the other
// 40 steps only keep the node busy up to 4 seconds.
constexpr int DRAIN_STEPS = 100;
constexpr float BUBBLE_INTERVAL = 0.04f;

constexpr float BUBBLE_RADIUS = 0.2f;
constexpr float BUBBLE_PICTURE_HEIGHT = 0.45f;
constexpr float BUBBLE_OPACITY = 0.5f;
/// A garment's body is smaller than its picture, so that garments overlap like cloth.
constexpr float DRESS_BODY_SHARE = 0.55f;

enum Category : uint16 { Bubbles = 0x0001, Dresses = 0x0004 };

b2FixtureDef bubbleMaterial() {
    b2FixtureDef material;
    material.density = 1;
    material.friction = 0.001f;
    material.filter.categoryBits = Bubbles;
    // Box2D lets fixtures with the same positive group collide whatever their masks say, so
    // bubbles always push each other.
    material.filter.groupIndex = 1;
    return material;
}

b2FixtureDef dressMaterial() {
    b2FixtureDef material;
    material.density = 2;
    material.friction = 0.5f;
    material.filter.categoryBits = Dresses;
    // Garments touch only fixtures whose category includes 0x0004. They pass through bubbles, and
    // whatever is to hold them in the scene needs that bit.
    material.filter.maskBits = Dresses;
    return material;
}

}  // namespace

bool WasherRUBENode::afterLoadProcessing(PhysicsScene& scene) {
    b2Body* pulley = scene.getBodyByName(PULLEY);
    b2Joint* joint = scene.getJointByName(PULLEY);
    Sprite* drum = getSpriteByImageName(DRUM);
    if (!pulley) return refuseScene("no body \"puleggia\"");
    // The cast below is valid only for a revolute joint, so the type is checked first.
    if (!joint || joint->GetType() != e_revoluteJoint) return refuseScene("no revolute joint \"puleggia\"");
    if (!drum) return refuseScene("no image \"cestello\" with a picture");

    motorJoint_ = static_cast<b2RevoluteJoint*>(joint);
    motorJoint_->SetMaxMotorTorque(10000);
    motorJoint_->SetMotorSpeed(40);
    motorJoint_->EnableMotor(false);
    pulley->SetAngularDamping(3);
    cestelloSprite_ = drum;
    // Garments and bubbles draw over the drum, and under whatever the scene puts in front of it.
    insideOrder_ = std::ranges::find(scene.images(), DRUM, &PhysicsImage::name)->renderOrder;
    return true;
}

// Drops the pointers into the old world, which would otherwise dangle. nextDressId_ runs on, so
// old ids are not given out again.
void WasherRUBENode::worldCleared() {
    cestelloSprite_ = nullptr;
    motorJoint_ = nullptr;
    bodies_.clear();
    nextBubbleToRemove_ = 0;
    dresses_.clear();
}

void WasherRUBENode::runWasher() {
    if (motorJoint_) motorJoint_->EnableMotor(true);
}

void WasherRUBENode::stopWasher() {
    if (motorJoint_) motorJoint_->EnableMotor(false);
}

void WasherRUBENode::fillWasher(Color3 color) {
    if (getIsBusy()) return;
    bubbleColor_ = color;
    // Forgets the garments loaded so far without removing them from the world, so that draining
    // takes the bubbles and leaves the clothes.
    bodies_.clear();
    playSound(WATER_SOUND);
    nextBubbleToRemove_ = 0;
    runAction(repeat(sequence(call(this, &WasherRUBENode::addBubble), delay(BUBBLE_INTERVAL)), BUBBLES_PER_FILL),
              BUSY_TAG);
}

void WasherRUBENode::emptiesWasher() {
    if (getIsBusy()) return;
    playSound(WATER_SOUND);
    // Closes the gaps that removeBall leaves, so that the steps don't fall on empty entries.
    std::erase(bodies_, nullptr);
    nextBubbleToRemove_ = 0;
    runAction(repeat(sequence(call(this, &WasherRUBENode::drainOne), delay(BUBBLE_INTERVAL)), DRAIN_STEPS), BUSY_TAG);
}

void WasherRUBENode::addBubble() {
    b2Body* body = addBall({random::between(-0.25f, 0.25f), -3.3f}, BUBBLE_RADIUS, bubbleMaterial());
    Sprite* sprite = body ? Sprite::create("bubble_washer.png") : nullptr;
    if (!sprite) return;
    scaleToHeight(sprite, BUBBLE_PICTURE_HEIGHT);
    sprite->setColor(bubbleColor_);
    sprite->setOpacity(Color4F::toByte(BUBBLE_OPACITY));
    addImage(sprite, {.name = "bolla",
                      .body = body,
                      .scale = BUBBLE_PICTURE_HEIGHT,
                      .aspectScale = 0,
                      .opacity = BUBBLE_OPACITY,
                      .renderOrder = insideOrder_});
}

void WasherRUBENode::drainOne() {
    // Removes the oldest ball first. The index stays right because removeBall blanks an entry
    // instead of erasing it.
    if (nextBubbleToRemove_ < bodies_.size()) removeBall(bodies_[nextBubbleToRemove_++]);
}

int WasherRUBENode::addDress(float size, const std::string& file) {
    // Turns a size on screen into world units. With size 50, node scale 25 and window scale 1 the
    // radius is 2: the picture is 4 wide and the body's radius 1.1.
    const float radius = size / getScale() * room::windowScale();
    const Vec2 position{random::integer(-2, 2), random::integer(0, 2)};
    b2Body* body = addBall(position, DRESS_BODY_SHARE * radius, dressMaterial());
    // Without a world the caller still gets a fresh id, which removeDress later ignores as
    // unknown.
    if (!body) return nextDressId_++;
    if (Sprite* sprite = Sprite::create(file)) {
        scaleToWidth(sprite, 2 * radius);
        addImage(sprite, {.name = "dress", .body = body, .aspectScale = 0, .renderOrder = insideOrder_});
    }
    dresses_[nextDressId_] = body;
    return nextDressId_++;
}

void WasherRUBENode::removeDress(int id) {
    if (const auto dress = dresses_.find(id); dress != dresses_.end()) removeBall(dress->second);
}

b2Body* WasherRUBENode::addBall(Vec2 position, float radius, b2FixtureDef material) {
    if (!getWorld()) return nullptr;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = {position.x, position.y};
    definition.angularDamping = 0.5f;
    definition.allowSleep = false;
    b2Body* body = getWorld()->CreateBody(&definition);

    b2CircleShape circle;
    circle.m_radius = radius;
    // The shape may be a local variable, because CreateFixture makes its own copy.
    material.shape = &circle;
    body->CreateFixture(&material);
    bodies_.push_back(body);
    return body;
}

void WasherRUBENode::removeBall(b2Body* body) {
    // Both lists let go of the body before it is destroyed, so neither keeps a dangling pointer.
    std::ranges::replace(bodies_, body, static_cast<b2Body*>(nullptr));
    std::erase_if(dresses_, [body](const auto& dress) { return dress.second == body; });
    removeBodyFromWorld(body);
}
