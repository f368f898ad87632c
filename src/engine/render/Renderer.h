#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// A box of a GL surface, in pixels from its bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Turns draw lists into GL calls. Needs the window's context.
class Renderer {
public:
    /// False when GL cannot build the engine's shaders.
    bool start();

    /// Clears the window to black and draws the list into `viewport`.
    void drawFrame(const DrawList& list, const Viewport& viewport);
    /// What `drawFrame` drew, until the window presents it.
    Image readFrame(const Viewport& viewport) const;
    /// A software driver builds a pipeline the first time a draw meets a new blend, clip, filter or target, which
    /// takes milliseconds each: a page that needs many would open slowly. Each part meets some of them, in every kind
    /// of target and in a corner of the window that the next frame clears, so that the loop can spread the parts over
    /// frames.
    static constexpr int WARM_UP_PARTS = 6;
    void warmUp(const Viewport& window, int part);
    /// Has the next frame begin with one clear of all stencil planes.
    void clearStencil() { stencilClearAsked_ = true; }

    int stencilBits() const { return stencilBits_; }
    bool hasPackedDepthStencil() const { return hasPackedDepthStencil_; }
    bool canMipmapAnySize() const { return canMipmapAnySize_; }
    int maxTextureSide() const { return maxTextureSide_; }

private:
    friend class RenderTarget;
    enum class Rows { FromBottom, FromTop };

    void submit(const DrawList& list, const Viewport& viewport, Rows rows);
    void bindMaterial(const DrawList::Batch& batch, const float* projection);
    static void applyStencil(const DrawList::State& state);
    static void drawBatch(const DrawList& list, const DrawList::Batch& batch);

    RefPtr<Shader> pictureShader_, maskShader_;
    RefPtr<Texture> white_;
    const Shader* shaderInUse_ = nullptr;
    bool stencilClearAsked_ = false;
    int stencilBits_ = 0;
    int maxTextureSide_ = 0;
    bool hasPackedDepthStencil_ = false;
    bool canMipmapAnySize_ = false;
};

Renderer& renderer();

}  // namespace engine
