#include "engine/physics/SceneShapes.h"

#include <box2d/box2d.h>

#include <algorithm>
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

std::unique_ptr<b2Shape> circle(const Json::Value& description) {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = vector(description, "center");
    shape->m_radius = number(description, "radius");
    require(shape->m_radius > 0, "a circle needs a positive radius");
    return shape;
}

std::unique_ptr<b2Shape> polygon(const Json::Value& description) {
    const std::vector<b2Vec2> points = vertices(description, "vertices");
    require(points.size() >= 3 && points.size() <= b2_maxPolygonVertices, "a polygon has 3 to 8 points");
    const std::vector<b2Vec2> corners = hull(welded(points));
    require(corners.size() >= 3 && edgesHaveLength(corners) && hasArea(corners), "a polygon has no area");
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(points.data(), static_cast<int>(points.size()));
    return shape;
}

/// A ghost vertex that the file leaves out continues the chain straight on.
b2Vec2 ghost(const Json::Value& description, const char* has, const char* key, b2Vec2 end, b2Vec2 inner) {
    return flag(description, has) ? vector(description, key) : 2 * end - inner;
}

std::unique_ptr<b2Shape> chain(const Json::Value& description) {
    std::vector<b2Vec2> links = vertices(description, "vertices");
    require(links.size() >= 2, "a chain has at least 2 points");
    for (size_t i = 1; i < links.size(); ++i) require(apart(links[i - 1], links[i]), "a chain has points too close");

    auto shape = std::make_unique<b2ChainShape>();
    const bool loop = links.size() >= 4 && links.front() == links.back();
    if (loop) {
        links.pop_back();
        shape->CreateLoop(links.data(), static_cast<int>(links.size()));
        return shape;
    }
    const size_t last = links.size() - 1;
    shape->CreateChain(links.data(), static_cast<int>(links.size()),
                       ghost(description, "hasPrevVertex", "prevVertex", links[0], links[1]),
                       ghost(description, "hasNextVertex", "nextVertex", links[last], links[last - 1]));
    return shape;
}

std::unique_ptr<b2Shape> edge(const Json::Value& description) {
    const b2Vec2 start = vector(description, "vertex1");
    const b2Vec2 end = vector(description, "vertex2");
    require(apart(start, end), "an edge is too short");
    auto shape = std::make_unique<b2EdgeShape>();
    if (flag(description, "hasVertex0") && flag(description, "hasVertex3")) {
        shape->SetOneSided(vector(description, "vertex0"), start, end, vector(description, "vertex3"));
    } else {
        shape->SetTwoSided(start, end);
    }
    return shape;
}

}  // namespace

std::unique_ptr<b2Shape> read(const Json::Value& fixture) {
    require(fixture.isObject(), "a fixture is not an object");
    using Reader = std::unique_ptr<b2Shape> (*)(const Json::Value&);
    static constexpr std::pair<const char*, Reader> KINDS[] = {
        {"circle", circle}, {"polygon", polygon}, {"chain", chain}, {"edge", edge}};
    std::unique_ptr<b2Shape> shape;
    for (const auto& [kind, reader] : KINDS) {
        if (!fixture.isMember(kind)) continue;
        require(!shape, "a fixture has more than one shape");
        const Json::Value& description = fixture[kind];
        require(description.isObject(), std::string("the ") + kind + " is not an object");
        shape = reader(description);
    }
    require(shape != nullptr, "a fixture has no shape");
    return shape;
}

}  // namespace engine::scene_shapes
