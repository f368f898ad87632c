#include "engine/physics/PhysicsScene.h"

#include <box2d/box2d.h>
#include <json/json.h>

#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

float number(const Json::Value& object, const char* key, float fallback = 0) {
    return object.get(key, fallback).asFloat();
}

/// A pair of numbers; (0, 0) when it is left out.
b2Vec2 point(const Json::Value& pair) {
    return {pair[0].asFloat(), pair[1].asFloat()};
}

std::vector<b2Vec2> points(const Json::Value& pairs) {
    std::vector<b2Vec2> result;
    for (const Json::Value& pair : pairs) result.push_back(point(pair));
    return result;
}

template <class T>
T* find(const std::map<std::string, T*>& named, const std::string& name) {
    const auto found = named.find(name);
    return found == named.end() ? nullptr : found->second;
}

template <class T>
T* referredTo(const std::map<std::string, T*>& named, const Json::Value& name) {
    T* found = find(named, name.asString());
    require(found, "nothing is called \"" + name.asString() + "\"");
    return found;
}

template <class T>
void remember(std::map<std::string, T*>& named, const Json::Value& description, T* thing) {
    const std::string name = description["name"].asString();
    if (!name.empty()) require(named.emplace(name, thing).second, "\"" + name + "\" is defined twice");
}

b2BodyType bodyType(const std::string& name) {
    if (name == "dynamic") return b2_dynamicBody;
    if (name == "kinematic") return b2_kinematicBody;
    require(name == "static", "unknown body type \"" + name + "\"");
    return b2_staticBody;
}

std::unique_ptr<b2Shape> makeCircle(const Json::Value& description) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = point(description["centre"]);
    circle->m_radius = number(description, "radius");
    require(circle->m_radius > 0, "a circle needs a radius");
    return circle;
}

std::unique_ptr<b2Shape> makePolygon(const std::vector<b2Vec2>& corners) {
    require(corners.size() >= 3 && corners.size() <= b2_maxPolygonVertices, "a polygon has 3 to 8 points");
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

std::unique_ptr<b2Shape> makeChain(const std::vector<b2Vec2>& links, bool loop) {
    require(links.size() >= (loop ? 3 : 2), "a chain has too few points");
    auto chain = std::make_unique<b2ChainShape>();
    const int count = static_cast<int>(links.size());
    if (loop) {
        chain->CreateLoop(links.data(), count);
    } else {
        // Box2D wants to know how the chain would go on: straight ahead at both ends.
        chain->CreateChain(links.data(), count, 2 * links[0] - links[1], 2 * links[count - 1] - links[count - 2]);
    }
    return chain;
}

std::unique_ptr<b2Shape> makeShape(const Json::Value& description) {
    const std::string kind = description["shape"].asString();
    if (kind == "circle") return makeCircle(description);
    if (kind == "polygon") return makePolygon(points(description["points"]));
    require(kind == "chain", "unknown shape \"" + kind + "\"");
    return makeChain(points(description["points"]), description["loop"].asBool());
}

void addFixture(b2Body& body, const Json::Value& description) {
    const std::unique_ptr<b2Shape> shape = makeShape(description);
    b2FixtureDef fixture;
    fixture.shape = shape.get();
    fixture.density = number(description, "density");
    fixture.friction = number(description, "friction", fixture.friction);
    fixture.restitution = number(description, "restitution");
    fixture.isSensor = description["sensor"].asBool();
    fixture.filter.categoryBits = static_cast<uint16>(description.get("category", 0x0001).asUInt());
    fixture.filter.maskBits = static_cast<uint16>(description.get("mask", 0xFFFF).asUInt());
    fixture.filter.groupIndex = static_cast<int16>(description["group"].asInt());
    body.CreateFixture(&fixture);
}

bool joins(b2Joint* joint, const b2Body* body) {
    return joint->GetBodyA() == body || joint->GetBodyB() == body;
}

}  // namespace

std::unique_ptr<PhysicsScene> PhysicsScene::parse(const std::string& text) {
    try {
        Json::Value root;
        std::istringstream(text) >> root;
        return std::unique_ptr<PhysicsScene>(new PhysicsScene(root));
    } catch (const std::exception& fault) {
        log::error("PhysicsScene", fault.what());
        return nullptr;
    }
}

std::unique_ptr<PhysicsScene> PhysicsScene::load(const std::string& file) {
    if (const auto text = files::read(file)) return parse(*text);
    log::missingAsset(file);
    return nullptr;
}

PhysicsScene::PhysicsScene(const Json::Value& root) : world_(std::make_unique<b2World>(point(root["gravity"]))) {
    for (const Json::Value& body : root["bodies"]) addBody(body);
    for (const Json::Value& joint : root["joints"]) addJoint(joint);
    for (const Json::Value& image : root["images"]) addImage(image);
}

PhysicsScene::~PhysicsScene() = default;

b2Body* PhysicsScene::getBodyByName(const std::string& name) const {
    return find(bodies_, name);
}

b2Joint* PhysicsScene::getJointByName(const std::string& name) const {
    return find(joints_, name);
}

void PhysicsScene::destroyBody(b2Body* body) {
    destroyGearsOn(body);
    std::erase_if(joints_, [body](const auto& entry) { return joins(entry.second, body); });
    std::erase_if(bodies_, [body](const auto& entry) { return entry.second == body; });
    std::erase_if(images_, [body](const PhysicsImage& image) { return image.body == body; });
    world_->DestroyBody(body);
}

// Box2D would leave a gear pointing at a joint that has gone with one of its bodies.
void PhysicsScene::destroyGearsOn(const b2Body* body) {
    for (b2Joint* next = world_->GetJointList(); next;) {
        b2Joint* joint = std::exchange(next, next->GetNext());
        if (joint->GetType() != e_gearJoint) continue;
        auto* gear = static_cast<b2GearJoint*>(joint);
        if (!joins(gear->GetJoint1(), body) && !joins(gear->GetJoint2(), body)) continue;
        std::erase_if(joints_, [gear](const auto& entry) { return entry.second == gear; });
        world_->DestroyJoint(gear);
    }
}

void PhysicsScene::addBody(const Json::Value& description) {
    b2BodyDef definition;
    definition.type = bodyType(description.get("type", "static").asString());
    definition.position = point(description["position"]);
    definition.angle = number(description, "angle");
    definition.linearDamping = number(description, "linearDamping");
    definition.angularDamping = number(description, "angularDamping");
    definition.allowSleep = description.get("allowSleep", true).asBool();
    b2Body* body = world_->CreateBody(&definition);
    for (const Json::Value& fixture : description["fixtures"]) addFixture(*body, fixture);
    remember(bodies_, description, body);
}

void PhysicsScene::addJoint(const Json::Value& description) {
    const std::string kind = description["type"].asString();
    require(kind == "revolute" || kind == "gear", "unknown joint type \"" + kind + "\"");
    remember(joints_, description, kind == "gear" ? makeGearJoint(description) : makeRevoluteJoint(description));
}

b2Joint* PhysicsScene::makeRevoluteJoint(const Json::Value& description) {
    const Json::Value& bodies = description["bodies"];
    b2RevoluteJointDef hinge;
    hinge.Initialize(referredTo(bodies_, bodies[0]), referredTo(bodies_, bodies[1]), point(description["anchor"]));
    require(hinge.bodyA != hinge.bodyB, "a joint needs two bodies");
    return world_->CreateJoint(&hinge);
}

b2Joint* PhysicsScene::makeGearJoint(const Json::Value& description) {
    b2GearJointDef gear;
    gear.joint1 = referredTo(joints_, description["joints"][0]);
    gear.joint2 = referredTo(joints_, description["joints"][1]);
    gear.bodyA = gear.joint1->GetBodyB();
    gear.bodyB = gear.joint2->GetBodyB();
    gear.ratio = number(description, "ratio", 1);
    require(gear.joint1->GetType() == e_revoluteJoint && gear.joint2->GetType() == e_revoluteJoint &&
                gear.bodyA != gear.bodyB,
            "a gear needs the revolute joints of two wheels");
    return world_->CreateJoint(&gear);
}

void PhysicsScene::addImage(const Json::Value& description) {
    const b2Vec2 centre = point(description["centre"]);
    images_.push_back({.name = description["name"].asString(),
                       .file = description["file"].asString(),
                       .body = description.isMember("body") ? referredTo(bodies_, description["body"]) : nullptr,
                       .scale = number(description, "scale", 1),
                       .aspectScale = number(description, "aspectScale", 1),
                       .angle = number(description, "angle"),
                       .centre = {centre.x, centre.y},
                       .opacity = number(description, "opacity", 1),
                       .flip = description["flip"].asBool()});
}

}  // namespace engine
