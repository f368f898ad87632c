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
        if (pose_) pose_(progress);
    }

private:
    std::function<Pose(Node&)> begin_;
    Pose pose_;
};

/// Follows `path(start, progress)`, carried along by whatever else moves the node meanwhile. Moves are the commonest
/// tweens, so their state is kept here rather than in a pose of their own.
class Travel : public Paced {
public:
    using Path = std::function<Vec2(Vec2 start, float progress)>;

    Travel(float duration, Path path) : Paced(std::max(duration, 0.0f)), path_(std::move(path)) {}

    void start(Node* target) override {
        Paced::start(target);
        start_ = last_ = target->getPosition();
        carried_ = Vec2(0);
    }

protected:
    void place(float progress) override {
        if (!target_) return;
        carried_ += target_->getPosition() - last_;
        last_ = path_(start_, progress) + carried_;
        target_->setPosition(last_);
    }

private:
    Path path_;
    Vec2 start_{0, 0};
    Vec2 last_{0, 0};
    Vec2 carried_{0, 0};
};

Action* travel(float duration, Travel::Path path) {
    return make<Travel>(duration, std::move(path));
}

Vec2 hop(float t, float height, int jumps) {
    const float phase = glm::fract(t * static_cast<float>(jumps));
    return {0, 4 * height * phase * (1 - phase)};
}

Vec2 onSpline(const std::vector<Vec2>& points, float tension, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
    const auto tangent = [&](int i) { return (1 - tension) / 2 * (point(i + 1) - point(i - 1)); };

    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
    const int i = static_cast<int>(along);
    const float s = along - static_cast<float>(i);
    return glm::mix(point(i), point(i + 1), s * s * (3 - 2 * s)) +
           s * (1 - s) * ((1 - s) * tangent(i) - s * tangent(i + 1));
}

Pose scalingTo(Node& node, Vec2 to) {
    return [&node, to, from = Vec2(node.getScaleX(), node.getScaleY())](float t) {
        const Vec2 scale = glm::mix(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

Pose turning(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setRotation(std::lerp(from, to, t)); };
}

uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

glm::vec3 components(Color3 color) {
    return {color.r, color.g, color.b};
}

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
    return travel(duration, [=](Vec2 start, float t) {
        return Vec2(std::lerp(start.x, position.x, t), std::lerp(start.y, position.y, t)) + hop(t, height, jumps);
    });
}

Action* jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return travel(duration, [=](Vec2 start, float t) { return start + offset * t + hop(t, height, jumps); });
}

Action* splineTo(float duration, std::vector<Vec2> points, float tension) {
    if (points.empty()) return delay(duration);
    return travel(duration, [=](Vec2, float t) { return onSpline(points, tension, t); });
}

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float x, float y) {
    return tween(duration, [=](Node& node) { return scalingTo(node, {x, y}); });
}

Action* scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action* scaleBy(float duration, float x, float y) {
    return tween(duration, [=](Node& node) { return scalingTo(node, {node.getScaleX() * x, node.getScaleY() * y}); });
}

Action* rotateTo(float duration, float degrees) {
    return tween(duration, [=](Node& node) {
        constexpr float HALF_TURN = 180.01f;  // With room for rounding.
        const float turn = degrees - node.getRotation();
        const float from = std::abs(turn) > HALF_TURN ? degrees - std::remainder(turn, 360.0f) : node.getRotation();
        return turning(node, from, degrees);
    });
}

Action* rotateBy(float duration, float degrees) {
    return tween(duration, [=](Node& node) { return turning(node, node.getRotation(), node.getRotation() + degrees); });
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
        return [=, &node](float t) { node.setCardTurn(std::fmod(fromDegrees + byDegrees * t, 360.0f)); };
    });
}

Action* fadeTo(float duration, float opacity) {
    return tween(duration, [=](Node& node) -> Pose {
        const float from = node.getOpacity();
        return [=, &node](float t) { node.setOpacity(toByte(std::lerp(from, opacity, t))); };
    });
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
