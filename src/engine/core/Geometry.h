#pragma once

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// In points, with y up.
using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Vec2 toVec2() const { return {width, height}; }
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin{0, 0};
    Size size;

    Rect() = default;
    Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    static Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }

    float minX() const { return origin.x; }
    float midX() const { return origin.x + size.width / 2; }
    float maxX() const { return origin.x + size.width; }
    float minY() const { return origin.y; }
    float midY() const { return origin.y + size.height / 2; }
    float maxY() const { return origin.y + size.height; }
    Vec2 centre() const { return {midX(), midY()}; }
    /// The point at the given fractions of the width and the height.
    Vec2 at(float u, float v) const { return origin + Vec2(u, v) * size.toVec2(); }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    /// Edges count as inside, here and in `intersects`.
    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    Rect united(const Rect& other) const;
    /// Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A map of the plane in homogeneous coordinates, so that it can also hold the perspective of a turning card.
using Transform = glm::mat3;

inline const Transform IDENTITY{1.0f};

Transform translation(Vec2 offset);
Transform scaling(Vec2 factors);
/// Clockwise.
Transform rotation(float degrees);
/// A turn about the vertical axis through the origin, seen from `eyeDistance` points in front of it.
Transform cardTurn(float degrees, float eyeDistance);
Transform inverted(const Transform& transform);

Vec2 transformed(Vec2 point, const Transform& transform);
/// The upright box around the transformed rectangle.
Rect transformed(const Rect& rect, const Transform& transform);

}  // namespace engine
