#pragma once

#include <array>

#include "KORVO/Engine.h"
#include "engine/scene/VertexGrid.h"

/// How crumpled a garment is: a grid, never drawn, whose vertices the iron pulls back to their places.
class Creases {
public:
    static constexpr int CELLS = 10;
    /// How far each vertex starts from its place. Those of the last row and column never move.
    using Offsets = std::array<std::array<float, CELLS>, CELLS>;

    static Offsets drawOffsets(float most);

    Creases(const Rect& area, const Offsets& offsets);

    /// Pulls the vertices that belong in `square` by `share` of their way home.
    void smooth(const Rect& square, float share);
    /// Whether the vertices that belong in `box` are on average within `tolerance` of home, both across and up.
    /// A box without any has no creases.
    bool isFlat(const Rect& box, float tolerance) const;
    void flatten() { smooth(grid_.getArea(), 1); }

private:
    template <class Visit>
    void forEachVertexIn(const Rect& box, Visit visit) const;

    VertexGrid grid_;
};
