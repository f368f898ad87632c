#include "engine/physics/SceneJoints.h"

#include <box2d/box2d.h>

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Text.h"
#include "engine/physics/SceneValues.h"

namespace engine::scene_joints {
namespace {

using namespace scene_values;

template <class Definition>
Definition common(const Json::Value& description, b2Body* a, b2Body* b) {
    Definition joint;
    joint.bodyA = a;
    joint.bodyB = b;
    joint.collideConnected = flag(description, "collideConnected");
    return joint;
}

template <class Definition>
Definition anchored(const Json::Value& description, b2Body* a, b2Body* b) {
    Definition joint = common<Definition>(description, a, b);
    joint.localAnchorA = vector(description, "anchorA");
    joint.localAnchorB = vector(description, "anchorB");
    return joint;
}

b2Vec2 axis(const Json::Value& description) {
    const b2Vec2 along = vector(description, "localAxisA");
    require(along.LengthSquared() > b2_epsilon, "a joint's axis has no direction");
    return along;
}

/// A joint's two limits, and whether it keeps to them. Box2D takes a revolute joint's limits in any order while they
/// are off, and a prismatic joint's only in order.
template <class Definition>
std::pair<float, float> limits(Definition& joint, const Json::Value& description, const char* lower,
                               const char* upper) {
    joint.enableLimit = flag(description, "enableLimit");
    const std::pair range{number(description, lower), number(description, upper)};
    const bool ordered = joint.enableLimit || std::is_same_v<Definition, b2PrismaticJointDef>;
    require(!ordered || range.first <= range.second, "a joint's lower limit lies above its upper one");
    return range;
}

/// Whether its motor runs, how fast, and how strong, a torque or a force by the joint's kind.
template <class Definition>
void motor(Definition& joint, const Json::Value& description, float Definition::*strength, const char* key) {
    joint.enableMotor = flag(description, "enableMotor");
    joint.motorSpeed = number(description, "motorSpeed");
    joint.*strength = amount(description, key, ANY_NUMBER);
}

b2Joint* revolute(b2World& world, const Json::Value& description, b2Body* a, b2Body* b) {
    auto joint = anchored<b2RevoluteJointDef>(description, a, b);
    joint.referenceAngle = number(description, "refAngle");
    std::tie(joint.lowerAngle, joint.upperAngle) = limits(joint, description, "lowerLimit", "upperLimit");
    motor(joint, description, &b2RevoluteJointDef::maxMotorTorque, "maxMotorTorque");
    return world.CreateJoint(&joint);
}

b2Joint* prismatic(b2World& world, const Json::Value& description, b2Body* a, b2Body* b) {
    auto joint = anchored<b2PrismaticJointDef>(description, a, b);
    joint.localAxisA = axis(description);
    joint.localAxisA.Normalize();
    joint.referenceAngle = number(description, "refAngle");
    std::tie(joint.lowerTranslation, joint.upperTranslation) =
        limits(joint, description, "lowerTranslation", "upperTranslation");
    motor(joint, description, &b2PrismaticJointDef::maxMotorForce, "maxMotorForce");
    return world.CreateJoint(&joint);
}

/// Box2D multiplies a soft joint's stiffness by the step and by how far the joint is stretched, in floats: beyond this,
/// a stiffness or a damping overflows.
constexpr float STIFFEST = 1e30f;

using Stiffness = void (*)(float&, float&, float, float, const b2Body*, const b2Body*);

/// A spring's stiffness and damping, as Box2D works them out from its frequency, its damping ratio and the masses (or
/// the inertias) of its bodies; false, leaving none, without a frequency. Bodies as heavy as a file may make them can
/// take those beyond what the joint's sums hold.
template <class Definition>
bool spring(Definition& joint, const Json::Value& description, const char* frequencyKey, const char* ratioKey,
            Stiffness stiffness) {
    const float frequency = amount(description, frequencyKey);
    const float ratio = amount(description, ratioKey);
    if (frequency == 0) return false;
    stiffness(joint.stiffness, joint.damping, frequency, ratio, joint.bodyA, joint.bodyB);
    require(joint.stiffness <= STIFFEST && joint.damping <= STIFFEST, "a joint's spring is too stiff for its bodies");
    return true;
}

/// A rod: rigid without a frequency, a spring with one.
b2Joint* distance(b2World& world, const Json::Value& description, b2Body* a, b2Body* b) {
    auto joint = anchored<b2DistanceJointDef>(description, a, b);
    joint.length = amount(description, "length");
    if (!spring(joint, description, "frequency", "dampingRatio", b2LinearStiffness))
        joint.minLength = joint.maxLength = joint.length;
    return world.CreateJoint(&joint);
}

/// Box2D 2.4 has no rope: a distance joint that is slack up to its length.
b2Joint* rope(b2World& world, const Json::Value& description, b2Body* a, b2Body* b) {
    auto joint = anchored<b2DistanceJointDef>(description, a, b);
    joint.maxLength = joint.length = amount(description, "maxLength");
    joint.minLength = 0;
    return world.CreateJoint(&joint);
}

b2Joint* wheel(b2World& world, const Json::Value& description, b2Body* a, b2Body* b) {
    auto joint = anchored<b2WheelJointDef>(description, a, b);
    joint.localAxisA = axis(description);
    joint.localAxisA.Normalize();
    motor(joint, description, &b2WheelJointDef::maxMotorTorque, "maxMotorTorque");
    spring(joint, description, "springFrequency", "springDampingRatio", b2LinearStiffness);
    return world.CreateJoint(&joint);
}

b2Joint* weld(b2World& world, const Json::Value& description, b2Body* a, b2Body* b) {
    auto joint = anchored<b2WeldJointDef>(description, a, b);
    joint.referenceAngle = number(description, "refAngle");
    spring(joint, description, "frequency", "dampingRatio", b2AngularStiffness);
    return world.CreateJoint(&joint);
}

b2Joint* friction(b2World& world, const Json::Value& description, b2Body* a, b2Body* b) {
    auto joint = anchored<b2FrictionJointDef>(description, a, b);
    joint.maxForce = amount(description, "maxForce", ANY_NUMBER);
    joint.maxTorque = amount(description, "maxTorque", ANY_NUMBER);
    return world.CreateJoint(&joint);
}

b2Joint* motorJoint(b2World& world, const Json::Value& description, b2Body* a, b2Body* b) {
    auto joint = common<b2MotorJointDef>(description, a, b);
    joint.linearOffset = vector(description, "linearOffset");
    joint.angularOffset = number(description, "refAngle");
    joint.maxForce = amount(description, "maxForce", ANY_NUMBER);
    joint.maxTorque = amount(description, "maxTorque", ANY_NUMBER);
    joint.correctionFactor = amount(description, "correctionFactor", 1);
    return world.CreateJoint(&joint);
}

}  // namespace

b2Joint* make(b2World& world, const Json::Value& description, b2Body* a, b2Body* b) {
    using Maker = b2Joint* (*)(b2World&, const Json::Value&, b2Body*, b2Body*);
    static constexpr std::pair<const char*, Maker> KINDS[] = {
        {"revolute", revolute}, {"prismatic", prismatic}, {"distance", distance}, {"rope", rope},
        {"wheel", wheel},       {"weld", weld},           {"friction", friction}, {"motor", motorJoint}};
    const std::string kind = text(description, "type");
    for (const auto& [name, maker] : KINDS) {
        if (kind == name) return maker(world, description, a, b);
    }
    throw SceneFault("a joint of unknown type \"" + excerpt(kind) + "\"");
}

}  // namespace engine::scene_joints
