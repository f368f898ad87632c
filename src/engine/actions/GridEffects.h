#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/VertexGrid.h"

// Actions for a `GridNode`; on any other node they only take their time. Each lays a grid over the window, and
// leaves it as it last was until `stopGrid`. Distances are in window points.
namespace engine {

/// At every step each vertex is thrown up to `range` from its place.
Action* shaky(float duration, GridSize size, int range, bool shakeZ);
/// Rings rise and sink around `centre`, dying away at `radius`.
Action* ripple(float duration, GridSize size, Vec2 centre, float radius, int waveCount, float amplitude);
/// Horizontal waves travel across the window and lift the picture; vertical ones travel up it and sway it.
Action* waves(float duration, GridSize size, int waveCount, float amplitude, bool horizontal, bool vertical);
/// The inside sloshes while the window's edges stay.
Action* liquid(float duration, GridSize size, int waveCount, float amplitude);
Action* stopGrid();

}  // namespace engine
