#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/platform/Key.h"

namespace engine {

class Node;

/// One finger on the screen, in window points.
struct Touch {
    int id = 0;
    Vec2 location{0, 0};
    Vec2 previousLocation{0, 0};
    Vec2 startLocation{0, 0};

    Vec2 delta() const { return location - previousLocation; }
};

/// Something that hears input, once the dispatcher has attached it to a node. Unset callbacks are skipped.
class Listener : public Ref {
public:
    /// Whether what this listener takes is kept from those behind it.
    bool swallows = false;

    bool isAttached() const;

private:
    friend class Dispatcher;
    friend class Node;

    WeakPtr<Node> node_;
    int priority_ = 0;  // 0 follows the scene graph.
};

/// Hears the touches that it claims, one by one.
class TouchListener : public Listener {
public:
    /// True claims the touch.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved, onEnded, onCancelled;

    /// An autoreleased listener that calls the node's `onTouchBegan`, `onTouchMoved`, `onTouchEnded` and
    /// `onTouchCancelled`. Attach it to that same node.
    template <class T>
    static TouchListener* forwardingTo(T* node) {
        auto* listener = make<TouchListener>();
        listener->onBegan = [node](const Touch& touch) { return node->onTouchBegan(touch); };
        listener->onMoved = [node](const Touch& touch) { node->onTouchMoved(touch); };
        listener->onEnded = [node](const Touch& touch) { node->onTouchEnded(touch); };
        listener->onCancelled = [node](const Touch& touch) { node->onTouchCancelled(touch); };
        return listener;
    }
};

/// Hears every touch that no `TouchListener` swallowed, after them.
class AllTouchListener : public Listener {
public:
    std::function<void(const Touch&)> onBegan, onMoved, onEnded, onCancelled;
};

/// Hears keys and typed text, in the same order as touches are offered.
class KeyListener : public Listener {
public:
    std::function<void(Key)> onPressed, onReleased;
    /// UTF-8.
    std::function<void(const std::string&)> onText;
};

}  // namespace engine
