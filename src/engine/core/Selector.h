#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace engine {

/// A callback that is told its sender. One made from a reference-counted target does not own the target, keeps it
/// alive during the call, and does nothing once it has gone.
class Selector {
public:
    Selector() = default;
    Selector(std::nullptr_t) {}

    template <std::invocable<Ref*> Function>
    Selector(Function function) : function_(std::move(function)) {}

    template <class Target, class Class>
    Selector(Target* target, void (Class::*member)(Ref*)) {
        if (!target || !member) return;
        if constexpr (std::derived_from<Target, Ref>) {
            function_ = [weak = WeakPtr<Target>(target), member](Ref* sender) {
                if (const RefPtr<Target> held = weak.get()) (held.get()->*member)(sender);
            };
        } else {
            function_ = [target, member](Ref* sender) { (target->*member)(sender); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    /// Does nothing when unset. The callee may replace or destroy this selector.
    void operator()(Ref* sender) const {
        if (const auto function = function_) function(sender);
    }

private:
    std::function<void(Ref*)> function_;
};

}  // namespace engine
