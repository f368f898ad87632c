#pragma once

#include "engine/scene/Action.h"

// Each runs an action in its own time at an uneven pace, and gives null for a null action.
// "In" starts slowly, "out" ends slowly.
namespace engine {

/// The pace is a power curve; a `rate` of 1 is even.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);

Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);

Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);

/// These overshoot.
Action* easeBackIn(Action* action);
Action* easeBackOut(Action* action);
/// `period` is one swing, as a fraction of the duration.
Action* easeElasticIn(Action* action, float period);
Action* easeElasticOut(Action* action, float period);
Action* easeElasticInOut(Action* action, float period);

Action* easeBounceOut(Action* action);

}  // namespace engine
