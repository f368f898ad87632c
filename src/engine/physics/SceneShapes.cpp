#include "engine/physics/SceneShapes.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/physics/SceneValues.h"

namespace engine::scene_shapes {
namespace {

using namespace scene_values;

bool apart(b2Vec2 a, b2Vec2 b) {
    return b2DistanceSquared(a, b) > b2_linearSlop * b2_linearSlop;
}

/// Box2D merges points closer than half its slop before it wraps them.
std::vector<b2Vec2> welded(const std::vector<b2Vec2>& points) {
    constexpr float WELD = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> unique;
    for (const b2Vec2 point : points) {
        const bool near =
            std::ranges::any_of(unique, [&](b2Vec2 kept) { return b2DistanceSquared(point, kept) < WELD * WELD; });
        if (!near) unique.push_back(point);
    }
    return unique;
}

/// The hull as Box2D wraps it, from the right-most point; empty when the wrap would not close within 8 points.
std::vector<b2Vec2> hull(const std::vector<b2Vec2>& points) {
    const int count = static_cast<int>(points.size());
    int first = 0;
    for (int i = 1; i < count; ++i) {
        const b2Vec2 p = points[i];
        if (p.x > points[first].x || (p.x == points[first].x && p.y < points[first].y)) first = i;
    }
    std::vector<b2Vec2> wrapped;
    for (int current = first;;) {
        if (wrapped.size() == b2_maxPolygonVertices) return {};
        wrapped.push_back(points[current]);
        int next = 0;
        for (int j = 1; j < count; ++j) {
            if (next == current) {
                next = j;
                continue;
            }
            const b2Vec2 r = points[next] - wrapped.back();
            const b2Vec2 v = points[j] - wrapped.back();
            const float turn = b2Cross(r, v);
            if (turn < 0 || (turn == 0 && v.LengthSquared() > r.LengthSquared())) next = j;
        }
        current = next;
        if (current == first) return wrapped;
    }
}

/// Twice Box2D's own smallest area, so that a rounding of its sum the other way does not matter.
bool hasArea(const std::vector<b2Vec2>& corners) {
    float area = 0;
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        area += 0.5f * b2Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    return area > 2 * b2_epsilon;
}

bool edgesHaveLength(const std::vector<b2Vec2>& corners) {
    for (size_t i = 0; i < corners.size(); ++i) {
        if (b2DistanceSquared(corners[i], corners[(i + 1) % corners.size()]) <= 4 * b2_epsilon * b2_epsilon)
            return false;
    }
    return true;
}

Shapes one(std::unique_ptr<b2Shape> shape) {
    Shapes shapes;
    shapes.push_back(std::move(shape));
    return shapes;
}

Shapes circle(const Json::Value& description) {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = vector(description, "center");
    shape->m_radius = number(description, "radius");
    require(shape->m_radius > 0, "a circle needs a positive radius");
    return one(std::move(shape));
}

Shapes polygon(const Json::Value& description) {
    const std::vector<b2Vec2> points = vertices(description, "vertices");
    require(points.size() >= 3 && points.size() <= b2_maxPolygonVertices, "a polygon has 3 to 8 points");
    const std::vector<b2Vec2> corners = hull(welded(points));
    require(corners.size() >= 3 && edgesHaveLength(corners) && hasArea(corners), "a polygon has no area");
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(points.data(), static_cast<int>(points.size()));
    return one(std::move(shape));
}

/// A ghost vertex that the file leaves out continues the chain straight on.
b2Vec2 ghost(const Json::Value& description, const char* has, const char* key, b2Vec2 end, b2Vec2 inner) {
    return flag(description, has) ? vector(description, key) : 2 * end - inner;
}

/// The same points the other way round.
std::vector<b2Vec2> reversed(std::vector<b2Vec2> points) {
    std::ranges::reverse(points);
    return points;
}

/// Each side of the line gets a chain of its own, which Box2D makes solid from its right: together they are solid from
/// both sides, and each keeps the smooth contact over the joins that the ghost vertices give.
Shapes chain(const Json::Value& description) {
    std::vector<b2Vec2> links = vertices(description, "vertices");
    require(links.size() >= 2, "a chain has at least 2 points");
    for (size_t i = 1; i < links.size(); ++i) require(apart(links[i - 1], links[i]), "a chain has points too close");

    const bool loop = links.size() >= 4 && links.front() == links.back();
    const size_t last = links.size() - 1;
    const b2Vec2 before = ghost(description, "hasPrevVertex", "prevVertex", links[0], links[1]);
    const b2Vec2 after = ghost(description, "hasNextVertex", "nextVertex", links[last], links[last - 1]);
    if (loop) links.pop_back();
    Shapes sides;
    for (const auto& [points, start, end] : {std::tuple{links, before, after}, {reversed(links), after, before}}) {
        auto shape = std::make_unique<b2ChainShape>();
        if (loop) {
            shape->CreateLoop(points.data(), static_cast<int>(points.size()));
        } else {
            shape->CreateChain(points.data(), static_cast<int>(points.size()), start, end);
        }
        sides.push_back(std::move(shape));
    }
    return sides;
}

/// Two-sided, as chains are; with both ghosts, a pair of one-sided edges facing apart, for smooth contact on each side.
Shapes edge(const Json::Value& description) {
    const b2Vec2 start = vector(description, "vertex1");
    const b2Vec2 end = vector(description, "vertex2");
    require(apart(start, end), "an edge is too short");
    if (!flag(description, "hasVertex0") || !flag(description, "hasVertex3")) {
        auto shape = std::make_unique<b2EdgeShape>();
        shape->SetTwoSided(start, end);
        return one(std::move(shape));
    }
    const b2Vec2 before = vector(description, "vertex0");
    const b2Vec2 after = vector(description, "vertex3");
    Shapes sides;
    for (const auto& [a, b, c, d] : {std::tuple{before, start, end, after}, {after, end, start, before}}) {
        auto shape = std::make_unique<b2EdgeShape>();
        shape->SetOneSided(a, b, c, d);
        sides.push_back(std::move(shape));
    }
    return sides;
}

}  // namespace

Shapes read(const Json::Value& fixture) {
    require(fixture.isObject(), "a fixture is not an object");
    using Reader = Shapes (*)(const Json::Value&);
    static constexpr std::pair<const char*, Reader> KINDS[] = {
        {"circle", circle}, {"polygon", polygon}, {"chain", chain}, {"edge", edge}};
    Shapes shapes;
    for (const auto& [kind, reader] : KINDS) {
        if (!fixture.isMember(kind)) continue;
        require(shapes.empty(), "a fixture has more than one shape");
        const Json::Value& description = fixture[kind];
        require(description.isObject(), std::string("the ") + kind + " is not an object");
        shapes = reader(description);
    }
    require(!shapes.empty(), "a fixture has no shape");
    return shapes;
}

}  // namespace engine::scene_shapes
