#pragma once

#include "engine/scene/Stage.h"

// Autoreleased transitions, for `stage().replaceScene(scene, transition)`.
namespace engine {

enum class WindowEdge { Left, Right, Bottom, Top };
enum class FlipOver { Left, Right };

/// The old scene fades into the colour, and the new one out of it.
Transition* fadeTransition(float duration, Color3 through);
/// The scenes are the two faces of a card that turns over about a slanting axis.
Transition* angularFlipTransition(float duration, FlipOver over = FlipOver::Right);
/// The old scene spins away to a point, and the new one spins out of it.
Transition* rotoZoomTransition(float duration);
/// The new scene comes in from an edge and pushes the old one out.
Transition* slideTransition(float duration, WindowEdge from);

}  // namespace engine
