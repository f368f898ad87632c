#pragma once

#include <cstddef>

#include "engine/core/Ref.h"

namespace engine {

class Node;

inline constexpr int NO_TAG = -1;

/// A change that a node goes through over time. An action that has ended may be started again.
class Action : public Ref {
public:
    explicit Action(float duration) : duration_(duration) {}

    // Actions come and go by the hundred and are stepped every frame, so they live packed in pools of their own
    // sizes rather than scattered among everything else.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    /// In seconds; infinite for an action that never ends.
    float getDuration() const { return duration_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Begins from the state that `target` is in now. The target outlives the run.
    virtual void start(Node* target);
    /// Puts the target where it is at `progress`: from 0 to 1, or beyond under an ease that overshoots.
    virtual void update(float progress) = 0;
    /// Advances by `seconds`; true when the action has ended.
    virtual bool step(float seconds);

protected:
    /// The seconds since the start, with these added.
    double advance(float seconds) { return elapsed_ += seconds; }

    Node* target_ = nullptr;

private:
    float duration_;
    int tag_ = NO_TAG;
    double elapsed_ = 0;
};

}  // namespace engine
