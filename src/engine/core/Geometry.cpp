/*
 * Builds transforms of the plane as 3 by 3 matrices, applies them to points and rectangles, and
 * joins or intersects rectangles. glm takes a matrix column by column, so each three numbers below
 * are one column, and a translation's offset is in the last.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <initializer_list>

namespace engine {

bool Rect::contains(Vec2 point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

Rect Rect::united(const Rect& other) const {
    return between(glm::min(origin, other.origin), glm::max(at(1, 1), other.at(1, 1)));
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(origin, other.origin);
    // The high corner is held at or above the low one: 0 to 10 and 20 to 30 give 20 to 20, an
    // empty size and not a negative one.
    return between(low, glm::max(low, glm::min(at(1, 1), other.at(1, 1))));
}

Transform translation(Vec2 offset) {
    return {1, 0, 0, 0, 1, 0, offset.x, offset.y, 1};
}

Transform scaling(Vec2 factors) {
    return {factors.x, 0, 0, 0, factors.y, 0, 0, 0, 1};
}

Transform rotation(float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {cosine, -sine, 0, sine, cosine, 0, 0, 0, 1};
}

Transform cardTurn(float degrees, float eyeDistance) {
    const float angle = glm::radians(degrees);
    // The third number makes `transformed` divide by 1 - x * sin(angle) / eyeDistance. At 30
    // degrees, x = 100 seen from 500 is divided by 0.9, so that side looks nearer.
    return {std::cos(angle), 0, -std::sin(angle) / eyeDistance, 0, 1, 0, 0, 0, 1};
}

Transform inverted(const Transform& transform) {
    return glm::inverse(transform);
}

Vec2 transformed(Vec2 point, const Transform& transform) {
    const glm::vec3 result = transform * glm::vec3(point, 1);
    return Vec2(result) / result.z;
}

Rect transformed(const Rect& rect, const Transform& transform) {
    Vec2 low = transformed(rect.origin, transform);
    Vec2 high = low;
    // A turn can make any corner the outermost, so all four are compared.
    for (const Vec2& corner : {rect.at(1, 0), rect.at(0, 1), rect.at(1, 1)}) {
        const Vec2 point = transformed(corner, transform);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::between(low, high);
}

}  // namespace engine
