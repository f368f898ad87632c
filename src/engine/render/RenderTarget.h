#pragma once

#include "engine/render/Texture.h"

namespace engine {

class DrawList;

enum class Stencil { No, Yes };

/// A texture that draw lists can be drawn into. Every operation takes effect at once.
class RenderTarget {
public:
    /// Starts transparent. Null when GL cannot make such a target.
    static std::unique_ptr<RenderTarget> create(Size size, Stencil stencil = Stencil::No, float pixelsPerPoint = 1);
    ~RenderTarget();

    Size size() const { return texture_->size(); }
    Texture* texture() const { return texture_; }

    /// Also clears the stencil.
    void clear(Color4 color = {});
    void clearStencil();
    void draw(const DrawList& list);

    /// To save the picture, save this.
    Image read() const;
    /// The pixel at a point, from the bottom left; transparent outside.
    Color4 readPixel(Vec2 point) const;

private:
    RenderTarget() = default;
    Image readPixels(int x, int y, int width, int height) const;

    RefPtr<Texture> texture_;
    unsigned framebuffer_ = 0;
    unsigned depthStencil_ = 0;
};

}  // namespace engine
