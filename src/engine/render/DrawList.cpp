/*
 * Records shapes as vertices already placed in the target, in three growing arrays that `Renderer`
 * can read: vertices, indices and batches. Each add call stamps the current `state_` on its batch,
 * and `clipped` and `scissored` change that state around the callbacks they run. The order of the
 * batches is the order of drawing, so only the last one may grow.
 */
#include "engine/render/DrawList.h"

#include <glm/common.hpp>
#include <limits>

namespace engine {
namespace {

// Indices have 16 bits and count from their batch's first vertex, so they reach 65536 vertices.
constexpr size_t MAX_BATCH_VERTICES = 1 << 16;
// The corners come as bottom left, bottom right, top left, top right; the two triangles share the
// edge from 1 to 2.
constexpr uint16_t QUAD_INDICES[] = {0, 1, 2, 2, 1, 3};
/// Beyond this many texels a pixel, plain filtering skips texels.
constexpr float SHRINK_LIMIT = 2.2f;

template <class Vertex>
Rect boxAround(std::span<const Vertex> vertices) {
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const Vertex& vertex : vertices) {
        // Positions are homogeneous, so the place in the target is found by dividing by z.
        const Vec2 point = Vec2(vertex.position) / vertex.position.z;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return vertices.empty() ? Rect() : Rect::between(low, high);
}

}  // namespace

DrawList::DrawList(Size size, float pixelsPerPoint) {
    reset(size, pixelsPerPoint);
}

void DrawList::reset(Size size, float pixelsPerPoint) {
    size_ = size;
    pixelsPerPoint_ = pixelsPerPoint;
    state_ = {Rect({0, 0}, size)};
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::addQuad(Material material, const Transform& toWorld, const Rect& area, const Rect& uv, Color4 color) {
    // A clear quad changes nothing unless it replaces what lies below it.
    if ((color.a == 0 && material.blend != Blend::Replace) || area.size.width == 0 || area.size.height == 0) return;
    const glm::vec3 corner = toWorld * glm::vec3(area.origin, 1);
    // The matrix's columns carry the sides as directions, without the translation, so the corners
    // are plain sums.
    const glm::vec3 across = toWorld[0] * area.size.width;
    const glm::vec3 up = toWorld[1] * area.size.height;
    const Color4 tint = color.premultiplied();
    const Vertex vertices[] = {{corner, uv.at(0, 1), tint},
                               {corner + across, uv.at(1, 1), tint},
                               {corner + up, uv.at(0, 0), tint},
                               {corner + across + up, uv.at(1, 0), tint}};
    if (!mayShow(boxAround<Vertex>(vertices))) return;

    if (Texture* texture = material.texture) {
        if (!texture->hasSmallerCopies()) {
            const float pixels = glm::length(Vec2(across)) * pixelsPerPoint_;
            // For a quad 400 pixels wide the limit is 880 texels: a texture showing 1024 across it
            // gets smaller copies, one showing 800 does not.
            if (uv.size.width * texture->pixelWidth() > SHRINK_LIMIT * pixels) texture->prepareForShrinking();
        }
        // With nothing to see through, replacing gives the same pixels and spares the blending.
        if (texture->isOpaque() && color.a == 255 && material.blend == Blend::Normal) material.blend = Blend::Replace;
    }
    append(material, vertices, QUAD_INDICES);
}

void DrawList::addFill(const Transform& toWorld, const Rect& area, Color4 color) {
    addQuad({}, toWorld, area, {}, color);
}

void DrawList::addMesh(Material material, const Transform& toWorld, std::span<const MeshVertex> vertices,
                       std::span<const uint16_t> indices, Color4 color) {
    if (color.a == 0 || indices.empty()) return;
    std::vector<Vertex> placed;
    placed.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices) {
        placed.push_back({toWorld * glm::vec3(vertex.position, 1), vertex.uv, color.premultiplied()});
    }
    append(material, placed, indices);
}

void DrawList::addPoints(Material material, const Transform& toWorld, std::span<const Vec2> points, CustomDraw custom) {
    if (points.empty() || !custom.shader) return;
    // Points get a batch of their own, which `batchFor` never extends because it has a shader. It
    // is pushed before its vertices, so that `firstVertex` is where they start.
    batches_.push_back({material.texture, material.blend, state_, vertices_.size(), indices_.size(), points.size(), 0,
                        std::move(custom)});
    for (const Vec2& point : points) vertices_.push_back({toWorld * glm::vec3(point, 1), {}, withAlpha(WHITE, 255)});
}

DrawList::Batch& DrawList::batchFor(Material material, size_t vertexCount) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        const bool isAlike = last.texture == material.texture && last.blend == material.blend && last.state == state_;
        if (isAlike && !last.custom.shader && last.vertexCount + vertexCount <= MAX_BATCH_VERTICES) return last;
    }
    return batches_.emplace_back(Batch{material.texture, material.blend, state_, vertices_.size(), indices_.size()});
}

void DrawList::append(Material material, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    Batch& batch = batchFor(material, vertices.size());
    // The shift uses the count before this shape is added: a second quad in a batch gets 4, 5, 6,
    // 6, 5, 7.
    for (const uint16_t index : indices) indices_.push_back(static_cast<uint16_t>(batch.vertexCount + index));
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    batch.vertexCount += vertices.size();
    batch.indexCount += indices.size();
}

// At depth 0 the mask raises its pixels to 1, the content is drawn where the buffer holds 1, and a
// clip nested in it works from 1 to 2. Inverted, the whole scissor box is raised first and the
// mask lowers its pixels again, which leaves the content everything else.
void DrawList::clipped(const std::function<void()>& mask, float threshold, bool inverted,
                       const std::function<void()>& content) {
    const State outside = state_;
    const uint8_t inner = outside.depth + 1;
    // Taken before the inverted case raises the whole box, so that `raised` covers that quad as
    // well as the mask.
    const size_t firstOfMask = vertices_.size();

    if (inverted) markStencil(StencilUse::Raise, outside.depth, outside.scissor);
    state_ = {outside.scissor, inverted ? StencilUse::Lower : StencilUse::Raise, inverted ? inner : outside.depth,
              threshold};
    mask();
    const Rect raised = boxAroundVerticesFrom(firstOfMask);

    state_ = {outside.scissor, StencilUse::Test, inner};
    content();

    // Lowering what was raised leaves the buffer as it was found, without a clear.
    markStencil(StencilUse::Lower, inner, raised);
    state_ = outside;
}

void DrawList::markStencil(StencilUse use, uint8_t depth, const Rect& box) {
    state_ = {state_.scissor, use, depth, 0};
    // The margin of a point takes in pixels at the very edge. It does no harm, since only pixels
    // at `depth` are changed.
    if (!box.isEmpty()) addFill(IDENTITY, Rect::between(box.origin - 1.0f, box.at(1, 1) + 1.0f), withAlpha(WHITE, 255));
}

Rect DrawList::boxAroundVerticesFrom(size_t first) const {
    return boxAround(std::span(vertices_).subspan(first));
}

void DrawList::scissored(const Rect& box, const std::function<void()>& content) {
    const Rect outside = std::exchange(state_.scissor, state_.scissor.intersection(box));
    // Boxes only shrink as they nest. With nothing left, `content` is not called at all, so it
    // must not be relied on for other effects.
    if (!state_.scissor.isEmpty()) content();
    state_.scissor = outside;
}

}  // namespace engine
