#pragma once

#include <json/value.h>

class b2Body;
class b2Joint;
class b2World;

/// The joint kinds of the physics editor's scene export, but for the gear, which the scene makes once every other
/// joint stands.
namespace engine::scene_joints {

/// Makes the joint that `description` gives between two distinct bodies, converting what Box2D 2.4 describes
/// otherwise. A fault, before anything is made, for an unknown kind and for values that Box2D would assert on.
b2Joint* make(b2World& world, const Json::Value& description, b2Body* a, b2Body* b);

}  // namespace engine::scene_joints
