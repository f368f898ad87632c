/*
 * Distorts a grid node by moving the vertices of its grid. Each effect supplies a function that
 * gives a vertex's offset for the current progress, and a shared helper turns it into a tween that
 * sets up the grid and applies the offsets at each update. The grid stays on the node when an
 * effect ends, until it is removed by a separate action.
 */
#include "engine/actions/GridEffects.h"

#include <cmath>
#include <numbers>

#include "engine/actions/Instants.h"
#include "engine/actions/Tweens.h"
#include "engine/core/Random.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
// Distance over which a wave repeats, in the units of the window size.
constexpr float WAVE_LENGTH = 600;
constexpr float RIPPLE_LENGTH = 60;

/// `offset(progress, rest, onEdge)` says how far a vertex is from its place of rest.
template <class Offset>
Action* warp(float duration, GridSize size, Offset offset) {
    return tween(duration, [=](Node& target) -> Pose {
        auto* node = dynamic_cast<GridNode*>(&target);
        if (!node) return nullptr;
        return [=](float progress) {
            // Checked at each update, because another action may have removed the grid or set one
            // of another size meanwhile.
            if (!node->getGrid() || node->getGrid()->getSize() != size) {
                node->setGrid({size, {{0, 0}, stage().windowSize()}});
            }
            node->getGrid()->displace([&](int column, int row, Vec3 rest) {
                // Vertices are numbered from 0 to the size inclusive: 4 columns have vertices 0 to
                // 4.
                return offset(progress, rest, column == 0 || row == 0 || column == size.columns || row == size.rows);
            });
        };
    });
}

/// From -1 to 1, at `along` wave lengths from the source.
float swell(float progress, int waveCount, float along) {
    // With 2 waves and `along` at 0, the first crest comes at progress 0.125, where the sine is
    // taken of a quarter turn.
    return std::sin(FULL_TURN * (progress * static_cast<float>(waveCount) + along));
}

}  // namespace

Action* shaky(float duration, GridSize size, int range, bool shakeZ) {
    // Progress is ignored: every call draws new offsets, so the shaking does not fade towards the
    // end.
    return warp(duration, size, [=](float, Vec3, bool) {
        const auto shake = [range] { return static_cast<float>(random::integer(-range, range)); };
        return Vec3{shake(), shake(), shakeZ ? shake() : 0.0f};
    });
}

Action* ripple(float duration, GridSize size, Vec2 centre, float radius, int waveCount, float amplitude) {
    return warp(duration, size, [=](float progress, Vec3 rest, bool) {
        const float inside = radius - glm::distance(Vec2(rest), centre);
        // Also keeps a radius of 0 from reaching the division below.
        if (inside <= 0) return Vec3(0);
        // Falls off with the square, down to 0 at the rim, so no crease shows there. Halfway out
        // it is 0.25.
        const float strength = (inside / radius) * (inside / radius);
        return Vec3(0, 0, amplitude * strength * swell(progress, waveCount, inside / RIPPLE_LENGTH));
    });
}

Action* waves(float duration, GridSize size, int waveCount, float amplitude, bool horizontal, bool vertical) {
    return warp(duration, size, [=](float progress, Vec3 rest, bool) {
        // Each axis is shifted by a wave that runs along the other one, which bends straight
        // lines.
        return amplitude * Vec3(vertical ? swell(progress, waveCount, rest.y / WAVE_LENGTH) : 0,
                                horizontal ? swell(progress, waveCount, rest.x / WAVE_LENGTH) : 0, 0);
    });
}

Action* liquid(float duration, GridSize size, int waveCount, float amplitude) {
    return warp(duration, size, [=](float progress, Vec3 rest, bool onEdge) {
        // The edge stays at rest, so the outline of the picture keeps its shape while the inside
        // moves.
        if (onEdge) return Vec3(0);
        return amplitude * Vec3(swell(progress, waveCount, rest.x / WAVE_LENGTH),
                                swell(progress, waveCount, rest.y / WAVE_LENGTH), 0);
    });
}

Action* stopGrid() {
    return callWithNode([](Node& target) {
        // On a node that is not a grid node this does nothing.
        if (auto* node = dynamic_cast<GridNode*>(&target)) node->removeGrid();
    });
}

}  // namespace engine
