#pragma once

#include <map>

#include "engine/scene/Listener.h"

namespace engine {

/// Hands touches and keys to listeners: negative fixed priorities first, then the scene graph from front to back
/// (hidden nodes too), then positive fixed priorities, lowest first.
///
/// A listener that could not be told of its touch's end, because it was paused or the dispatcher was off, hears the
/// touch cancelled as soon as it can, so that nothing stays pressed.
class Dispatcher {
public:
    /// Attaches the listener with scene-graph priority; it is silent while the node is off stage, and goes when the
    /// node is cleaned up. Attaching again changes nothing but the priority.
    void add(Listener* listener, Node* node) { addFixed(listener, 0, node); }
    /// Attaches the listener with a fixed priority (0 is the scene graph's). It hears input until it is removed or
    /// `owner` is freed.
    void addFixed(Listener* listener, int priority, Node* owner);
    /// Nothing for a listener that is not attached.
    void setPriority(Listener* listener, int priority);
    /// Null and unattached listeners are ignored.
    void remove(Listener* listener);

    /// These three concern the scene-graph listeners of the node and, if `recursive`, of its descendants.
    /// Entering the stage also resumes a node.
    void removeListenersOf(Node* node, bool recursive);
    void pauseListenersOf(Node* node, bool recursive) { setPaused(node, true, recursive); }
    void resumeListenersOf(Node* node, bool recursive) { setPaused(node, false, recursive); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Enabled, with a scene on stage and no transition under way.
    bool isDelivering() const { return enabled_ && root_; }

    // What the window reports.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void cancelAllTouches();
    void keyPressed(Key key);
    void keyReleased(Key key);
    void textTyped(const std::string& text);

private:
    friend class Stage;

    struct Finger {
        Touch touch;
        std::vector<RefPtr<Listener>> followers;
    };
    enum class Phase { Moved, Ended, Cancelled };

    void setRoot(Node* root);
    void cancelUnfinishedTouches();

    void setPaused(Node* node, bool paused, bool recursive);
    void collectFrontToBack(Node& node, std::vector<RefPtr<Listener>>& order) const;
    std::vector<RefPtr<Listener>> listenersInOrder();
    bool canHear(const Listener& listener) const;
    void tell(Listener& listener, Phase phase, const Touch& touch) const;
    void finish(Finger finger, Phase phase);
    void offerToKeyListeners(const std::function<void(KeyListener&)>& deliver);

    bool enabled_ = true;
    WeakPtr<Node> root_;
    std::vector<RefPtr<Listener>> fixed_;  // By priority, then in the order added.
    std::map<int, Finger> fingers_;
    std::vector<Finger> unfinished_;
};

Dispatcher& dispatcher();

}  // namespace engine
