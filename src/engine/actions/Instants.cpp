/*
 * Wraps functions in actions of zero duration. The builders here reduce to `callWithNode`, and the
 * function runs at the first update after a start, given the node that runs the action.
 */
#include "engine/actions/Instants.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> function) : Action(0), function_(std::move(function)) {}

    void start(Node* target) override {
        Action::start(target);
        done_ = false;
    }

    void update(float) override {
        // The flag is set before the function is called, so neither a later update nor one that
        // the function itself brings about runs it again until `start` clears the flag.
        if (!std::exchange(done_, true) && function_) function_(*target_);
    }

private:
    std::function<void(Node&)> function_;
    bool done_ = false;
};

}  // namespace

Action* callWithNode(std::function<void(Node&)> function) {
    return make<Instant>(std::move(function));
}

Action* call(std::function<void()> function) {
    return callWithNode([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action* callSelector(Selector selector) {
    return callWithNode([selector = std::move(selector)](Node& node) { selector(&node); });
}

Action* show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
