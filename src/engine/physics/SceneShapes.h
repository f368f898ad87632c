#pragma once

#include <json/value.h>

#include <memory>
#include <vector>

class b2Shape;

/// The four shape kinds of the physics editor's scene export.
namespace engine::scene_shapes {

using Shapes = std::vector<std::unique_ptr<b2Shape>>;

/// The shapes that make up the one shape of a fixture: chains and edges collide from both sides, as the editor draws
/// them, which Box2D 2.4 builds from two one-sided shapes facing apart (an edge without both ghosts is one two-sided
/// edge); every other kind is a single shape. Anything that Box2D would refuse or assert on is a `SceneFault` instead:
/// a polygon of fewer than 3 or more than 8 points or one without a proper hull, a chain of fewer than 2 points or with
/// neighbours closer than Box2D's linear slop, an edge as short, a circle without a positive radius.
Shapes read(const Json::Value& fixture);

}  // namespace engine::scene_shapes
