#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"

// Gradual changes. Each begins from the state that its node is in when its turn comes.
namespace engine {

/// Puts a node where it is at a progress from 0 to 1; an ease may go beyond both.
using Pose = std::function<void(float progress)>;
/// Any gradual change: `begin` looks at the node at each start, and gives the poses for that run.
Action* tween(float duration, std::function<Pose(Node&)> begin);

Action* delay(float duration);

// These five add up when they run together, and with any other change of position.
Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
Action* jumpTo(float duration, Vec2 position, float height, int jumps = 1);
Action* jumpBy(float duration, Vec2 offset, float height, int jumps = 1);
/// A cardinal spline from the first point through all the others, taking equal time between neighbours.
/// A tension of 1 gives straight lines.
Action* splineTo(float duration, std::vector<Vec2> points, float tension = 0);

Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float x, float y);
Action* scaleBy(float duration, float factor);
Action* scaleBy(float duration, float x, float y);

/// Turns the shorter way round; a half turn goes the way that it is asked to.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);
Action* skewTo(float duration, float x, float y);
/// Turns the node like a card about its upright axis, as if the viewer went round it.
Action* orbit(float duration, float fromDegrees, float byDegrees);

/// From 0 to 255.
Action* fadeTo(float duration, float opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color3 color);
/// Each component stays within 0 to 255.
Action* tintBy(float duration, float red, float green, float blue);

}  // namespace engine
