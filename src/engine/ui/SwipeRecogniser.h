#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

struct Swipe {
    enum Direction : unsigned { Right = 1, Left = 2, Up = 4, Down = 8 };

    Direction direction;
    /// Where the finger came down, in window points.
    Vec2 start;
};

/// Watches for a flick that begins inside its parent's box, or anywhere if that is empty, and reports it as soon as
/// the finger has gone far enough, once a touch. It keeps no touch from anyone else.
class SwipeRecogniser : public Node {
public:
    static constexpr float MIN_DISTANCE = 60;
    static constexpr float MAX_SECONDS = 0.3f;
    using Callback = std::function<void(const Swipe&)>;

    /// `directions` is a set of `Swipe::Direction` bits.
    static SwipeRecogniser* create(unsigned directions, Callback callback);

    void onEnter() override;

private:
    bool begin(const Touch& touch);
    void follow(const Touch& touch);
    void end(const Touch& touch);

    unsigned directions_ = 0;
    Callback callback_;
    RefPtr<TouchListener> listener_;
    /// The finger that may still become a flick.
    std::optional<int> finger_;
};

}  // namespace engine
