/*
 * Scatters the vertices of a grid and measures how far they still are from rest. Smoothing and the
 * flatness test share one walk, which picks vertices by where they belong and not by where they
 * now lie, so both see the same vertices for the same box.
 */
#include "game/laundry/Creases.h"

Creases::Offsets Creases::drawOffsets(float most) {
    Offsets offsets;
    for (auto& column : offsets) std::ranges::generate(column, [most] { return random::between(0, most); });
    return offsets;
}

Creases::Creases(const Rect& area, const Offsets& offsets) : grid_({CELLS, CELLS}, area) {
    grid_.displace([&](int column, int row, Vec3) {
        return column < CELLS && row < CELLS ? offsets[column][row] * Vec3(1, -1, 1) : Vec3(0);
    });
}

template <class Visit>
void Creases::forEachVertexIn(const Rect& box, Visit visit) const {
    for (int column = 0; column < CELLS; ++column) {
        for (int row = 0; row < CELLS; ++row) {
            const Vec2 rest = grid_.getRestVertex(column, row);
            if (box.contains(rest)) visit(column, row, rest - Vec2(grid_.getVertex(column, row)));
        }
    }
}

void Creases::smooth(const Rect& square, float share) {
    // With a share of 0.5 an offset of 8 shrinks to 4, then to 2. Depth stays as it was.
    forEachVertexIn(square, [&](int column, int row, Vec2 wayHome) {
        grid_.setVertex(column, row, grid_.getVertex(column, row) + Vec3(share * wayHome, 0));
    });
}

bool Creases::isFlat(const Rect& box, float tolerance) const {
    Vec2 total{0, 0};
    int count = 0;
    forEachVertexIn(box, [&](int, int, Vec2 wayHome) {
        total += glm::abs(wayHome);
        ++count;
    });
    // Comparing with `tolerance * count` avoids a division, so an empty box passes as 0 <= 0.
    return std::max(total.x, total.y) <= tolerance * count;
}
