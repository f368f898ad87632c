/*
 * Spreads vertices evenly over a rectangle, stored row by row, and starts them all at rest.
 */
#include "engine/scene/VertexGrid.h"

#include <algorithm>

namespace engine {

// The last corner's index plus one is the count: 2 by 1 cells give 5 + 1 = 6. `size_` must stay
// declared before `vertices_`.
VertexGrid::VertexGrid(GridSize size, const Rect& area)
    : size_{std::max(size.columns, 1), std::max(size.rows, 1)},
      area_(area),
      vertices_(indexOf(size_.columns, size_.rows) + 1) {
    displace([](int, int, Vec3) { return Vec3(0); });
}

Vec3 VertexGrid::getRestVertex(int column, int row) const {
    return {area_.at(static_cast<float>(column) / size_.columns, static_cast<float>(row) / size_.rows), 0};
}

}  // namespace engine
