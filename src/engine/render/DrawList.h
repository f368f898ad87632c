#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

/// A corner of a mesh, in its node's space.
struct MeshVertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
};

/// Points drawn by a shader of the caller's. Render targets are drawn upside down, so that their rows count from the
/// top like a picture's: there, `gl_PointCoord` counts from the bottom.
struct CustomDraw {
    RefPtr<Shader> shader;
    std::vector<std::pair<std::string, Shader::Value>> uniforms;
};

/// What is to be drawn, from back to front. Neighbours with the same texture, blend and clip become one GL call.
/// Colours are given with plain alpha.
class DrawList {
public:
    /// For a target of `size` points. What falls outside it is dropped.
    DrawList(Size size, float pixelsPerPoint);
    /// Empties the list for another frame, keeping its memory.
    void reset(Size size, float pixelsPerPoint);

    /// `uv` counts from the texture's top left, so its origin shows at the top left of `area`.
    void addQuad(Material material, const Transform& toWorld, const Rect& area, const Rect& uv, Color4 color);
    void addFill(const Transform& toWorld, const Rect& area, Color4 color);
    /// Three indices a triangle.
    void addMesh(Material material, const Transform& toWorld, std::span<const MeshVertex> vertices,
                 std::span<const uint16_t> indices, Color4 color);
    void addPoints(Material material, const Transform& toWorld, std::span<const Vec2> points, CustomDraw custom);

    /// What `content` adds shows only where what `mask` adds has an alpha above `threshold`, or only elsewhere.
    void clipped(const std::function<void()>& mask, float threshold, bool inverted,
                 const std::function<void()>& content);
    /// What `content` adds shows only inside an upright box of the target.
    void scissored(const Rect& box, const std::function<void()>& content);

    /// False when nothing inside this box of the target can be seen.
    bool mayShow(const Rect& box) const { return state_.scissor.intersects(box); }
    Size size() const { return size_; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    size_t drawCalls() const { return batches_.size(); }

private:
    friend class Renderer;

    struct Vertex {
        glm::vec3 position;
        Vec2 uv;
        Color4 color;
    };

    /// The stencil buffer holds, for each pixel, how many of the nested clips it is inside.
    enum class StencilUse : uint8_t { Test, Raise, Lower };

    struct State {
        Rect scissor;
        StencilUse stencilUse = StencilUse::Test;
        uint8_t depth = 0;  // Only pixels at this depth are touched.
        float threshold = 0;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        RefPtr<Texture> texture;
        Blend blend;
        State state;
        size_t firstVertex, firstIndex;
        size_t vertexCount = 0, indexCount = 0;
        CustomDraw custom;
    };

    Batch& batchFor(Material material, size_t vertexCount);
    void append(Material material, std::span<const Vertex> vertices, std::span<const uint16_t> indices);
    void markStencil(StencilUse use, uint8_t depth, const Rect& box);
    Rect boxAroundVerticesFrom(size_t first) const;

    Size size_;
    float pixelsPerPoint_ = 1;
    State state_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
