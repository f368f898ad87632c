/*
 * Builds the gradual changes of a node. An action reads the node in `start`, and `Paced::update`
 * then has it place the node for each progress, so a new start begins from the node's state at
 * that time. Moves, jumps and splines follow a path and keep what others add to the position;
 * scale, rotation and opacity blend two values; the rest go through `tween`, whose function
 * returns the pose for one run.
 */
#include "engine/actions/Tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/actions/Paced.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class Tween : public Paced {
public:
    Tween(float duration, std::function<Pose(Node&)> begin)
        : Paced(std::max(duration, 0.0f)), begin_(std::move(begin)) {}

    void start(Node* target) override {
        Paced::start(target);
        pose_ = begin_(*target);
    }

protected:
    void place(float progress) override {
        // A delay has an empty pose, and calling an empty `std::function` would throw.
        if (pose_) pose_(progress);
    }

private:
    std::function<Pose(Node&)> begin_;
    Pose pose_;
};

// One parabola for each jump: 4 * phase * (1 - phase) is 0 at both ends and peaks at 1. With two
// jumps, t = 0.25 gives phase 0.5 and the full height; at t = 1 the phase is 0 again, so the last
// hop has landed.
Vec2 hop(float t, float height, int jumps) {
    const float phase = glm::fract(t * static_cast<float>(jumps));
    return {0, 4 * height * phase * (1 - phase)};
}

Vec2 onSpline(const std::vector<Vec2>& points, float tension, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    // Needs at least one point. Clamping repeats the first and last points, so that the end
    // tangents, and `i + 1` at the very end, have a neighbour to read.
    const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
    const auto tangent = [&](int i) { return (1 - tension) / 2 * (point(i + 1) - point(i - 1)); };

    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
    // With four points, t = 0.5 gives 1.5 along: half way from point 1 to point 2. At t = 1, `i`
    // is the last point and `s` is 0, which lands on that point.
    const int i = static_cast<int>(along);
    const float s = along - static_cast<float>(i);
    // A cubic Hermite curve: the first term goes from point to point with no speed at either, and
    // the second adds the tangents. A tension of 1 makes those zero, which leaves the straight
    // line.
    return glm::mix(point(i), point(i + 1), s * s * (3 - 2 * s)) +
           s * (1 - s) * ((1 - s) * tangent(i) - s * tangent(i + 1));
}

uint8_t toByte(float value) {
    // Clamped before the cast, since an ease or a tint can lead outside the range of a byte.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

// The tweens that a page runs by the hundred keep their few numbers in themselves rather than in poses apart.

/// Follows `path(start, progress)`, carried along by whatever else moves the node meanwhile.
class Travel : public Paced {
public:
    explicit Travel(float duration) : Paced(std::max(duration, 0.0f)) {}

    void start(Node* target) override {
        Paced::start(target);
        start_ = last_ = target->getPosition();
        carried_ = Vec2(0);
    }

protected:
    virtual Vec2 path(Vec2 start, float progress) const = 0;

    void place(float progress) override {
        if (!target_) return;
        // Whatever moved the node since the last step is kept. If this action left x at 10 and
        // another made it 13, then 3 is carried from here on, and a path that has reached 20 puts
        // the node at 23.
        carried_ += target_->getPosition() - last_;
        last_ = path(start_, progress) + carried_;
        target_->setPosition(last_);
    }

private:
    Vec2 start_{0, 0};
    Vec2 last_{0, 0};
    Vec2 carried_{0, 0};
};

/// Hops on the way to a place, or by an offset; without height it is a plain move.
class Jump : public Travel {
public:
    enum class Aim { To, By };

    Jump(float duration, Aim aim, Vec2 aimedAt, float height, int jumps)
        : Travel(duration), aimedAt_(aimedAt), height_(height), jumps_(jumps), aim_(aim) {}

protected:
    Vec2 path(Vec2 start, float t) const override {
        if (aim_ == Aim::By) return start + aimedAt_ * t + hop(t, height_, jumps_);
        return Vec2(std::lerp(start.x, aimedAt_.x, t), std::lerp(start.y, aimedAt_.y, t)) + hop(t, height_, jumps_);
    }

private:
    Vec2 aimedAt_;
    float height_;
    int jumps_;
    Aim aim_;
};

class Spline : public Travel {
public:
    Spline(float duration, std::vector<Vec2> points, float tension)
        : Travel(duration), points_(std::move(points)), tension_(tension) {}

protected:
    // The start is ignored: the first step at progress 0 puts the node on the first point,
    // wherever it was.
    Vec2 path(Vec2, float t) const override { return onSpline(points_, tension_, t); }

private:
    std::vector<Vec2> points_;
    float tension_;
};

/// From one value to another, both settled at the start from the node and the value given.
template <class Value>
class Change : public Paced {
public:
    using Begin = void (*)(const Node& node, Value given, Value& from, Value& to);
    using Apply = void (*)(Node& node, Value from, Value to, float progress);

    Change(float duration, Value given, Begin begin, Apply apply)
        : Paced(std::max(duration, 0.0f)), given_(given), begin_(begin), apply_(apply) {}

    void start(Node* target) override {
        Paced::start(target);
        begin_(*target, given_, from_, to_);
    }

protected:
    void place(float progress) override {
        if (target_) apply_(*target_, from_, to_, progress);
    }

private:
    Value given_, from_{}, to_{};
    // Plain function pointers, so the lambdas passed here cannot capture; the value they need
    // reaches them as `given`.
    Begin begin_;
    Apply apply_;
};

Action* scaling(float duration, Vec2 factors, Change<Vec2>::Begin begin) {
    return make<Change<Vec2>>(duration, factors, begin, [](Node& node, Vec2 from, Vec2 to, float t) {
        const Vec2 scale = glm::mix(from, to, t);
        node.setScale(scale.x, scale.y);
    });
}

Action* turning(float duration, float degrees, Change<float>::Begin begin) {
    return make<Change<float>>(duration, degrees, begin, [](Node& node, float from, float to, float t) {
        node.setRotation(std::lerp(from, to, t));
    });
}

glm::vec3 components(Color3 color) {
    return {color.r, color.g, color.b};
}

// The aim may lie outside 0 to 255, and only the bytes that are set get clamped. Red 200 raised by
// 100 heads for 300, so it shows 255 from a little past half way. The pose refers to the node
// without owning it.
Pose tintingTo(Node& node, glm::vec3 to) {
    return [&node, to, from = components(node.getColor())](float t) {
        const glm::vec3 color = glm::mix(from, to, t);
        node.setColor({toByte(color.r), toByte(color.g), toByte(color.b)});
    };
}

}  // namespace

Action* tween(float duration, std::function<Pose(Node&)> begin) {
    return make<Tween>(duration, std::move(begin));
}

Action* delay(float duration) {
    return tween(duration, [](Node&) { return Pose(); });
}

Action* moveTo(float duration, Vec2 position) {
    return jumpTo(duration, position, 0);
}

Action* moveBy(float duration, Vec2 offset) {
    return jumpBy(duration, offset, 0);
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps) {
    return make<Jump>(duration, Jump::Aim::To, position, height, jumps);
}

Action* jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return make<Jump>(duration, Jump::Aim::By, offset, height, jumps);
}

Action* splineTo(float duration, std::vector<Vec2> points, float tension) {
    // A spline reads at least one point, so with none the action only takes its time.
    if (points.empty()) return delay(duration);
    return make<Spline>(duration, std::move(points), tension);
}

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float x, float y) {
    return scaling(duration, {x, y}, [](const Node& node, Vec2 scale, Vec2& from, Vec2& to) {
        from = {node.getScaleX(), node.getScaleY()};
        to = scale;
    });
}

Action* scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action* scaleBy(float duration, float x, float y) {
    return scaling(duration, {x, y}, [](const Node& node, Vec2 factors, Vec2& from, Vec2& to) {
        from = {node.getScaleX(), node.getScaleY()};
        to = {node.getScaleX() * factors.x, node.getScaleY() * factors.y};
    });
}

Action* rotateTo(float duration, float degrees) {
    return turning(duration, degrees, [](const Node& node, float degrees, float& from, float& to) {
        constexpr float HALF_TURN = 180.01f;  // With room for rounding.
        const float turn = degrees - node.getRotation();
        // The start is shifted by whole turns, not the end, so the node finishes at the very angle
        // asked for. From 350 to 10 the turn is -340 and its remainder 20, so the run goes from
        // -10 to 10. Without the extra room, a half turn rounded slightly up would go the other
        // way.
        from = std::abs(turn) > HALF_TURN ? degrees - std::remainder(turn, 360.0f) : node.getRotation();
        to = degrees;
    });
}

Action* rotateBy(float duration, float degrees) {
    return turning(duration, degrees, [](const Node& node, float degrees, float& from, float& to) {
        from = node.getRotation();
        to = node.getRotation() + degrees;
    });
}

Action* skewTo(float duration, float x, float y) {
    return tween(duration, [=](Node& node) -> Pose {
        return [&node, x, y, from = Vec2(node.getSkewX(), node.getSkewY())](float t) {
            node.setSkewX(std::lerp(from.x, x, t));
            node.setSkewY(std::lerp(from.y, y, t));
        };
    });
}

Action* orbit(float duration, float fromDegrees, float byDegrees) {
    return tween(duration, [=](Node& node) -> Pose {
        // The angles do not depend on the node's own. A run from 300 by 120 ends at 420, which is
        // set as 60.
        return [=, &node](float t) { node.setCardTurn(std::fmod(fromDegrees + byDegrees * t, 360.0f)); };
    });
}

Action* fadeTo(float duration, float opacity) {
    return make<Change<float>>(
        duration, opacity,
        [](const Node& node, float opacity, float& from, float& to) {
            from = node.getOpacity();
            to = opacity;
        },
        [](Node& node, float from, float to, float t) { node.setOpacity(toByte(std::lerp(from, to, t))); });
}

Action* fadeIn(float duration) {
    return fadeTo(duration, 255);
}

Action* fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action* tintTo(float duration, Color3 color) {
    return tween(duration, [=](Node& node) { return tintingTo(node, components(color)); });
}

Action* tintBy(float duration, float red, float green, float blue) {
    const glm::vec3 change(red, green, blue);
    return tween(duration, [=](Node& node) { return tintingTo(node, components(node.getColor()) + change); });
}

}  // namespace engine
