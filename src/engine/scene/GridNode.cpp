#include "engine/scene/GridNode.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Keeps the picture's edge clear, since the cells that reach beyond it repeat that edge.
constexpr float MARGIN = 4;
/// The picture grows in steps, so that children that move do not need a new one at every frame.
constexpr float PICTURE_STEP = 32;
/// A finer grid is drawn by every few of its lines, which looks the same.
constexpr float SMALLEST_CELL = 4;

/// The grid lines that enclose the stretch from `low` to `high`, which count from the grid's edge.
std::vector<int> linesAround(float low, float high, float length, int cells) {
    const float cell = length / static_cast<float>(cells);
    const int first = std::clamp(static_cast<int>(std::floor(low / cell)), 0, cells);
    const int last = std::clamp(static_cast<int>(std::ceil(high / cell)), 0, cells);
    const int stride = static_cast<int>(std::ceil(SMALLEST_CELL / cell));
    std::vector<int> lines;
    for (int line = first; line < last; line += stride) lines.push_back(line);
    lines.push_back(last);
    return lines;
}

/// For two rows of vertices, given as lower and upper by turns.
std::vector<uint16_t> stripIndices(size_t columns) {
    std::vector<uint16_t> indices;
    for (size_t cell = 0; cell + 1 < columns; ++cell) {
        for (const size_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(2 * cell + corner));
    }
    return indices;
}

Vec2 inPerspective(Vec3 point, Vec2 centre, float eyeDistance) {
    return centre + (Vec2(point) - centre) * (eyeDistance / std::max(eyeDistance - point.z, 1.0f));
}

}  // namespace

void GridNode::removeGrid() {
    grid_.reset();
    picture_.reset();
}

void GridNode::drawWithChildren(DrawList& list, const Transform& toWorld) {
    if (!grid_) return Node::drawWithChildren(list, toWorld);
    const Rect box = boxAroundChildren(toWorld).intersection(grid_->getArea());
    if (box.isEmpty()) return;

    // On whole pixels, so that an unwarped picture stays sharp.
    const float density = list.pixelsPerPoint();
    const Vec2 corner = glm::floor((box.origin - MARGIN) * density) / density;
    const Vec2 extent = glm::ceil((box.at(1, 1) + MARGIN - corner) / PICTURE_STEP) * PICTURE_STEP;
    if (!fitPicture({extent.x, extent.y}, density)) return Node::drawWithChildren(list, toWorld);

    if (!childrenStill_ || box != picturedBox_) {
        DrawList unwarped(picture_->size(), density);
        Node::drawWithChildren(unwarped, translation(-corner) * toWorld);
        picture_->clear();
        picture_->draw(unwarped);
        picturedBox_ = box;
    }
    drawWarped(list, {corner, picture_->size()});
}

Rect GridNode::boxAroundChildren(const Transform& toWorld) const {
    Rect around;
    for (const Node* child : getChildren()) {
        const Rect box = transformed(child->getCascadeBoundingBox(), toWorld);
        around = around.isEmpty() ? box : around.united(box);
    }
    return around;
}

bool GridNode::fitPicture(Size size, float pixelsPerPoint) {
    const Size held = picture_ && pictureDensity_ == pixelsPerPoint ? picture_->size() : Size();
    if (held.width < size.width || held.height < size.height) {
        picture_ =
            RenderTarget::create({std::max(held.width, size.width), std::max(held.height, size.height)},
                                 renderer().hasPackedDepthStencil() ? Stencil::Yes : Stencil::No, pixelsPerPoint);
        pictureDensity_ = pixelsPerPoint;
        picturedBox_ = {};
    }
    return picture_ != nullptr;
}

void GridNode::drawWarped(DrawList& list, const Rect& pictureBox) const {
    const Rect& area = grid_->getArea();
    const Vec2 low = pictureBox.origin - area.origin, high = pictureBox.at(1, 1) - area.origin;
    const std::vector<int> columns = linesAround(low.x, high.x, area.size.width, grid_->getSize().columns);
    const std::vector<int> rows = linesAround(low.y, high.y, area.size.height, grid_->getSize().rows);
    const std::vector<uint16_t> indices = stripIndices(columns.size());
    const float eyeDistance = stage().eyeDistance();

    // A row at a time, which keeps the indices of any grid within 16 bits.
    std::vector<MeshVertex> strip;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        strip.clear();
        for (const int column : columns) {
            for (const int row : {rows[i], rows[i + 1]}) {
                const Vec2 at =
                    (Vec2(grid_->getRestVertex(column, row)) - pictureBox.origin) / pictureBox.size.toVec2();
                strip.push_back(
                    {inPerspective(grid_->getVertex(column, row), area.centre(), eyeDistance), {at.x, 1 - at.y}});
            }
        }
        list.addMesh({picture_->texture()}, IDENTITY, strip, indices, withAlpha(WHITE, 255));
    }
}

}  // namespace engine
