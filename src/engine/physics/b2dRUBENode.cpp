/*
 * Shows a Box2D scene as sprites under this node and lets touches drag its dynamic bodies. Loading
 * builds the scene, a ground body and one record for each sprite; every update steps the world,
 * then moves the sprites to where their bodies are. A touch that lands on a body holds it by a
 * mouse joint, kept under the touch's id until it ends. The scene owns the world, and the ground,
 * the grips and the records' bodies point into it, so they must go when it does.
 */
#include "engine/physics/b2dRUBENode.h"

#include <box2d/box2d.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Dispatcher.h"

namespace engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

// Brisk enough to keep up with a finger, too weak to force a body through a wall.
constexpr float GRIP_ACCELERATION = 250;
constexpr float GRIP_HERTZ = 5;
constexpr float GRIP_DAMPING_RATIO = 0.7f;

b2Vec2 toPhysics(Vec2 point) {
    return {point.x, point.y};
}

/// A solid fixture wins over a sensor, so that a wheel's sensor does not hide what lies in the wheel.
b2Body* dynamicBodyAt(b2World& world, b2Vec2 point) {
    b2Body* sensed = nullptr;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody) continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (!fixture->TestPoint(point)) continue;
            if (!fixture->IsSensor()) return body;
            // The search goes on, since a solid fixture may still turn up; of several sensors, the
            // last one met stays.
            sensed = body;
        }
    }
    return sensed;
}

Sprite* makeSprite(const PhysicsImage& image) {
    Sprite* sprite = Sprite::create(image.file);
    if (!sprite) return nullptr;
    // `image.scale` is the height wanted in world units: a texture 200 high with a scale of 2 gets
    // 0.01, and an `aspectScale` of 1.5 makes that 0.015 across.
    const float scale = image.scale / sprite->getContentSize().height;
    sprite->setScale(scale * image.aspectScale, scale);
    sprite->setColor(image.colorTint.rgb());
    sprite->setOpacity(Color4F::toByte(image.opacity * image.colorTint.a / 255));
    sprite->setFlippedX(image.flip);
    return sprite;
}

}  // namespace

bool b2dRUBENode::init() {
    auto* listener = make<AllTouchListener>();
    listener->onBegan = [this](const Touch& touch) { grab(touch); };
    listener->onMoved = [this](const Touch& touch) { drag(touch); };
    // A cancelled touch lets go too, or its joint would go on pulling the body.
    listener->onEnded = listener->onCancelled = [this](const Touch& touch) { letGo(touch); };
    dispatcher().add(listener, this);
    scheduleUpdate();
    return true;
}

bool b2dRUBENode::loadWorld(Vec2 offset, float scale) {
    clearWorld();
    setPosition(offset);
    setScale(scale);
    scene_ = PhysicsScene::load(getFilename());
    if (!scene_) return false;

    // A default body is static, and without fixtures it touches nothing: it is only the fixed end
    // that a mouse joint needs.
    const b2BodyDef ground;
    ground_ = scene_->world().CreateBody(&ground);
    for (const PhysicsImage& image : scene_->images()) addImage(makeSprite(image), image);
    // Runs once the sprites exist, so it can find them by name. A refusal leaves the node as empty
    // as a failed load does.
    if (afterLoadProcessing(*scene_)) return true;
    clearWorld();
    return false;
}

// The result is false in every case, so that a check can log and refuse in one `return`.
bool b2dRUBENode::refuseScene(const std::string& fault) const {
    log::error("physics", getFilename() + ": " + fault);
    return false;
}

void b2dRUBENode::clearWorld() {
    for (const ImageRecord& record : images_) record.sprite->removeFromParent();
    images_.clear();
    // The joints need no destroying one by one, as they go with the world. The entries must go,
    // though: `letGo` uses the scene without a test for null.
    grips_.clear();
    ground_ = nullptr;
    scene_.reset();
    worldCleared();
}

Sprite* b2dRUBENode::getSpriteByImageName(const std::string& name) const {
    for (const ImageRecord& record : images_) {
        if (record.image.name == name) return record.sprite;
    }
    return nullptr;
}

void b2dRUBENode::addImage(Sprite* sprite, const PhysicsImage& image) {
    if (!sprite) return;
    addChild(sprite, image.renderOrder);
    images_.push_back({sprite, image});
    images_.back().follow();
}

void b2dRUBENode::removeBodyFromWorld(b2Body* body) {
    if (!body || !scene_) return;
    // Destroying a body destroys its joints, so the grips on it are forgotten first, before their
    // pointers dangle. The held body is B; A is the ground.
    std::erase_if(grips_, [body](const auto& grip) { return grip.second->GetBodyB() == body; });
    for (const ImageRecord& record : images_) {
        if (record.image.body == body) record.sprite->removeFromParent();
    }
    std::erase_if(images_, [body](const ImageRecord& record) { return record.image.body == body; });
    scene_->destroyBody(body);
}

void b2dRUBENode::update(float) {
    if (!scene_) return;
    // The frame's own time is ignored: each call advances the world by one fixed step.
    scene_->world().Step(STEP_SECONDS, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (const ImageRecord& record : images_) record.follow();
}

void b2dRUBENode::ImageRecord::follow() const {
    // A body at (3, 1) turned by 90 degrees puts a picture centred on (1, 0) at (3, 2).
    const b2Vec2 centre = image.body ? image.body->GetWorldPoint(toPhysics(image.centre)) : toPhysics(image.centre);
    sprite->setPosition(centre.x, centre.y);
    // Sprites turn clockwise in degrees, hence the minus: a body at pi/6 with a picture at pi/12
    // gives -45.
    sprite->setRotation(-glm::degrees((image.body ? image.body->GetAngle() : 0) + image.angle));
}

void b2dRUBENode::grab(const Touch& touch) {
    // A second start under the same id would overwrite the entry and leave the old joint in the
    // world.
    letGo(touch);
    if (!scene_) return;
    b2MouseJointDef grip;
    // Node space undoes the offset and scale of `loadWorld`. The joint grips the body at this
    // first target, not at its centre.
    grip.target = toPhysics(convertToNodeSpace(touch.location));
    grip.bodyA = ground_;
    grip.bodyB = dynamicBodyAt(scene_->world(), grip.target);
    if (!grip.bodyB) return;

    grip.maxForce = GRIP_ACCELERATION * grip.bodyB->GetMass();
    // The ground has no mass, so the body's alone counts: at mass 2, 5 Hz gives a stiffness of
    // about 1974 and a damping of about 88.
    b2LinearStiffness(grip.stiffness, grip.damping, GRIP_HERTZ, GRIP_DAMPING_RATIO, grip.bodyA, grip.bodyB);
    grips_[touch.id] = static_cast<b2MouseJoint*>(scene_->world().CreateJoint(&grip));
}

void b2dRUBENode::drag(const Touch& touch) {
    const auto grip = grips_.find(touch.id);
    if (grip != grips_.end()) grip->second->SetTarget(toPhysics(convertToNodeSpace(touch.location)));
}

void b2dRUBENode::letGo(const Touch& touch) {
    // A touch that caught nothing has no entry, and `extract` then gives an empty handle.
    if (const auto grip = grips_.extract(touch.id)) scene_->world().DestroyJoint(grip.mapped());
}

}  // namespace engine
