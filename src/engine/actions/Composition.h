#pragma once

#include <vector>

#include "engine/scene/Action.h"

namespace engine {

/// One after another; null steps are skipped. No step is missed, however short. When a step stops the sequence or
/// removes its node, the instant steps that directly follow still run.
Action* sequence(const std::vector<Action*>& steps);
/// All at once, for as long as the longest; null parts are skipped.
Action* spawn(const std::vector<Action*>& parts);

template <std::convertible_to<Action*>... Steps>
Action* sequence(Steps... steps) {
    return sequence(std::vector<Action*>{steps...});
}

template <std::convertible_to<Action*>... Parts>
Action* spawn(Parts... parts) {
    return spawn(std::vector<Action*>{parts...});
}

// Both give null for a null action.
Action* repeat(Action* action, int times);
/// An action that takes no time runs once a step.
Action* forever(Action* action);

}  // namespace engine
