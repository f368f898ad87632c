#pragma once

#include <optional>

#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"
#include "engine/scene/VertexGrid.h"

namespace engine {

/// Shows its children through a vertex grid that lies over the window, so that moving the vertices warps them.
/// Without a grid it is a plain node, and costs no more.
class GridNode : public Node {
public:
    static GridNode* create() { return make<GridNode>(); }

    /// Null when there is none.
    VertexGrid* getGrid() { return grid_ ? &*grid_ : nullptr; }
    /// The grid's area is in window points.
    void setGrid(VertexGrid grid) { grid_ = std::move(grid); }
    void removeGrid();
    /// For children whose look does not change: their picture is then taken only when they have moved.
    void setChildrenStill(bool still) { childrenStill_ = still; }

protected:
    void drawWithChildren(DrawList& list, const Transform& toWorld) override;

private:
    Rect boxAroundChildren(const Transform& toWorld) const;
    bool fitPicture(Size size, float pixelsPerPoint);
    void drawWarped(DrawList& list, const Rect& pictureBox) const;

    std::optional<VertexGrid> grid_;
    /// The children as they would look unwarped.
    std::unique_ptr<RenderTarget> picture_;
    float pictureDensity_ = 0;
    /// Where the children were when the picture was taken.
    Rect picturedBox_;
    bool childrenStill_ = false;
};

}  // namespace engine
