#pragma once

#include <json/value.h>

#include <memory>

class b2Shape;

/// The four shape kinds of the physics editor's scene export.
namespace engine::scene_shapes {

/// The one shape of a fixture. Anything that Box2D would refuse or assert on is a `SceneFault` instead: a polygon of
/// fewer than 3 or more than 8 points or one without a proper hull, a chain of fewer than 2 points or with neighbours
/// closer than Box2D's linear slop, an edge as short, a circle without a positive radius.
std::unique_ptr<b2Shape> read(const Json::Value& fixture);

}  // namespace engine::scene_shapes
