/*
 * Routes touches, keys and text to listeners in one order, rebuilt for each new touch and each key
 * or text event. Scene-graph listeners are held by their nodes, fixed ones in a sorted list. The
 * start of a touch picks the followers that hear its moves and its end; those that cannot hear the
 * end are parked and told of a cancellation later. Callbacks may add, remove or free things, so
 * loops run over copies that hold references and ask again before each call whether the listener
 * can hear.
 */
#include "engine/scene/Dispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Calls a copy, because the callee may replace the callback.
template <class Callback, class Argument>
void callIfSet(Callback callback, const Argument& argument) {
    if (callback) callback(argument);
}

}  // namespace

bool Listener::isAttached() const {
    return node_;
}

void Dispatcher::addFixed(Listener* listener, int priority, Node* owner) {
    // An unchanged listener keeps its place among those of equal priority.
    if (listener->node_ == owner && listener->priority_ == priority) return;
    // Removal may drop the last reference to the listener, which is still needed below.
    const RefPtr<Listener> held = listener;
    remove(listener);
    listener->node_ = owner;
    listener->priority_ = priority;
    if (priority == 0) {
        owner->listeners_.push_back(listener);
    } else {
        // Goes after its equals: adding 2 to -1, 2, 5 gives -1, 2, 2, 5, with the new one third.
        fixed_.insert(std::ranges::upper_bound(fixed_, priority, {}, [](auto& l) { return l->priority_; }), listener);
    }
}

void Dispatcher::setPriority(Listener* listener, int priority) {
    if (listener->node_) addFixed(listener, priority, listener->node_);
}

void Dispatcher::remove(Listener* listener) {
    if (!listener) return;
    const RefPtr<Listener> held = listener;
    if (listener->node_) std::erase(listener->node_->listeners_, listener);
    std::erase(fixed_, listener);
    // Loops already under way hold the listener in their copies; the null node makes canHear
    // refuse it there.
    listener->node_ = nullptr;
}

void Dispatcher::removeListenersOf(Node* node, bool recursive) {
    while (!node->listeners_.empty()) {
        // Detached before the pop, which may free it.
        node->listeners_.back()->node_ = nullptr;
        node->listeners_.pop_back();
    }
    if (!recursive) return;
    for (Node* child : node->getChildren()) removeListenersOf(child, true);
}

void Dispatcher::setPaused(Node* node, bool paused, bool recursive) {
    // The flag belongs to the node, so it also holds for listeners attached later.
    node->listenersPaused_ = paused;
    if (!recursive) return;
    for (Node* child : node->getChildren()) setPaused(child, paused, true);
}

void Dispatcher::setRoot(Node* root) {
    root_ = root;
}

void Dispatcher::collectFrontToBack(Node& node, std::vector<RefPtr<Listener>>& order) const {
    auto child = node.getChildren().rbegin();
    const auto end = node.getChildren().rend();
    // Relies on children sorted by z-order: with -1, 0 and 2 the order is 2, 0, the node itself,
    // then -1.
    for (; child != end && (*child)->getLocalZOrder() >= 0; ++child) collectFrontToBack(**child, order);
    order.insert(order.end(), node.listeners_.begin(), node.listeners_.end());
    for (; child != end; ++child) collectFrontToBack(**child, order);
}

std::vector<RefPtr<Listener>> Dispatcher::listenersInOrder() {
    std::erase_if(fixed_, [](auto& listener) { return !listener->node_; });
    // Zero never enters the fixed list, so this is where it splits: -5, -1, 3 puts the scene graph
    // between -1 and 3.
    const auto firstPositive = std::ranges::find_if(fixed_, [](auto& listener) { return listener->priority_ > 0; });

    std::vector<RefPtr<Listener>> order(fixed_.begin(), firstPositive);
    if (root_) collectFrontToBack(*root_, order);
    order.insert(order.end(), firstPositive, fixed_.end());
    return order;
}

bool Dispatcher::canHear(const Listener& listener) const {
    const Node* node = listener.node_;
    if (!isDelivering() || !node) return false;
    // Fixed listeners ignore both their owner's stage state and its pause.
    return listener.priority_ != 0 || (node->isOnStage() && !node->listenersPaused_);
}

void Dispatcher::touchBegan(int id, Vec2 location) {
    // An id that is still tracked begins anew, so its old touch is cancelled first.
    if (auto stale = fingers_.extract(id)) finish(std::move(stale.mapped()), Phase::Cancelled);
    cancelUnfinishedTouches();

    const Touch touch{id, location, location, location};
    fingers_[id].touch = touch;
    const auto order = listenersInOrder();
    for (Listener* listener : order) {
        const auto* single = dynamic_cast<TouchListener*>(listener);
        if (!single || !single->onBegan || !canHear(*single)) continue;
        const RefPtr<Node> node = listener->node_.get();
        // A listener follows the touch only if its callback returns true; one that swallows also
        // keeps it from the all-touch listeners below.
        if (const auto onBegan = single->onBegan; !onBegan(touch)) continue;
        fingers_[id].followers.push_back(listener);
        if (listener->swallows) return;
    }
    for (Listener* listener : order) {
        const auto* all = dynamic_cast<AllTouchListener*>(listener);
        if (!all || !canHear(*all)) continue;
        const RefPtr<Node> node = listener->node_.get();
        fingers_[id].followers.push_back(listener);
        callIfSet(all->onBegan, touch);
    }
}

void Dispatcher::touchMoved(int id, Vec2 location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);

    // Copied, because a callback may change the map.
    const Finger finger = found->second;
    for (Listener* listener : finger.followers) {
        if (canHear(*listener)) tell(*listener, Phase::Moved, finger.touch);
    }
}

void Dispatcher::touchEnded(int id, Vec2 location) {
    auto entry = fingers_.extract(id);
    if (!entry) return;
    Touch& touch = entry.mapped().touch;
    touch.previousLocation = std::exchange(touch.location, location);
    finish(std::move(entry.mapped()), Phase::Ended);
}

void Dispatcher::cancelAllTouches() {
    for (auto& [id, finger] : std::exchange(fingers_, {})) finish(std::move(finger), Phase::Cancelled);
}

void Dispatcher::cancelUnfinishedTouches() {
    // The list is emptied first, since finish may park the same listeners in it again.
    for (Finger& finger : std::exchange(unfinished_, {})) finish(std::move(finger), Phase::Cancelled);
}

void Dispatcher::finish(Finger finger, Phase phase) {
    Finger untold{finger.touch, {}};
    for (Listener* listener : finger.followers) {
        if (canHear(*listener)) {
            tell(*listener, phase, finger.touch);
        } else if (listener->isAttached()) {
            // Of a told, a paused and a removed follower, only the paused one is parked.
            untold.followers.push_back(listener);
        }
    }
    if (!untold.followers.empty()) unfinished_.push_back(std::move(untold));
}

void Dispatcher::tell(Listener& listener, Phase phase, const Touch& touch) const {
    const RefPtr<Node> node = listener.node_.get();
    const auto deliver = [&](const auto& to) {
        callIfSet(phase == Phase::Moved ? to.onMoved : phase == Phase::Ended ? to.onEnded : to.onCancelled, touch);
    };
    if (const auto* single = dynamic_cast<TouchListener*>(&listener)) {
        deliver(*single);
    } else {
        // touchBegan admits just these two types as followers, which makes the cast valid.
        deliver(static_cast<AllTouchListener&>(listener));
    }
}

void Dispatcher::offerToKeyListeners(const std::function<void(KeyListener&)>& deliver) {
    for (Listener* listener : listenersInOrder()) {
        auto* keys = dynamic_cast<KeyListener*>(listener);
        if (!keys || !canHear(*keys)) continue;
        const RefPtr<Node> node = listener->node_.get();
        deliver(*keys);
        // Swallows even when the callback for this event is unset.
        if (keys->swallows) return;
    }
}

void Dispatcher::keyPressed(Key key) {
    offerToKeyListeners([&](KeyListener& listener) { callIfSet(listener.onPressed, key); });
}

void Dispatcher::keyReleased(Key key) {
    offerToKeyListeners([&](KeyListener& listener) { callIfSet(listener.onReleased, key); });
}

void Dispatcher::textTyped(const std::string& text) {
    offerToKeyListeners([&](KeyListener& listener) { callIfSet(listener.onText, text); });
}

Dispatcher& dispatcher() {
    static auto& instance = *new Dispatcher;
    return instance;
}

}  // namespace engine
