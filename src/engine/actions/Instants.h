#pragma once

#include <functional>

#include "engine/core/Selector.h"
#include "engine/scene/Action.h"

// Actions that take no time. Run alone, one acts at the next step.
namespace engine {

Action* call(std::function<void()> function);
/// The function is given the node that runs the action.
Action* callWithNode(std::function<void(Node&)> function);
/// The sender is the node that runs the action.
Action* callSelector(Selector selector);

/// Does not own `target`, and does nothing once it has gone.
template <class Target, class Class, class Result>
Action* call(Target* target, Result (Class::*member)()) {
    return call([weak = WeakPtr<Target>(target), member] {
        if (const RefPtr<Target> held = weak.get()) (held.get()->*member)();
    });
}

template <class Target, class Class>
Action* call(Target* target, void (Class::*member)(Ref*)) {
    return callSelector({target, member});
}

Action* show();
Action* hide();
/// With clean-up.
Action* removeSelf();

}  // namespace engine
