#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

using Vec3 = glm::vec3;

/// A number of cells across and up.
struct GridSize {
    int columns = 1;
    int rows = 1;

    bool operator==(const GridSize&) const = default;
};

/// The corners of the cells that divide a rectangle, each of which can be moved from its place of rest.
/// Columns count from 0 at the left edge to `columns` at the right, rows likewise from the bottom.
class VertexGrid {
public:
    /// Has at least one cell each way.
    VertexGrid(GridSize size, const Rect& area);

    GridSize getSize() const { return size_; }
    const Rect& getArea() const { return area_; }

    Vec3 getRestVertex(int column, int row) const;
    Vec3 getVertex(int column, int row) const { return vertices_[indexOf(column, row)]; }
    void setVertex(int column, int row, Vec3 place) { vertices_[indexOf(column, row)] = place; }

    /// Puts every vertex at its place of rest plus `offset(column, row, rest)`.
    template <class Offset>
    void displace(Offset offset) {
        for (int row = 0; row <= size_.rows; ++row) {
            for (int column = 0; column <= size_.columns; ++column) {
                const Vec3 rest = getRestVertex(column, row);
                setVertex(column, row, rest + offset(column, row, rest));
            }
        }
    }

private:
    size_t indexOf(int column, int row) const { return static_cast<size_t>(row) * (size_.columns + 1) + column; }

    GridSize size_;
    Rect area_;
    std::vector<Vec3> vertices_;
};

}  // namespace engine
