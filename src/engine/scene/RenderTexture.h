#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose picture is drawn by the game, and keeps what is drawn into it from frame to frame.
class RenderTexture : public Sprite {
public:
    /// Starts transparent. Clipping nodes need `Stencil::Yes`. Null when GL cannot make such a target.
    static RenderTexture* create(Size size, Stencil stencil = Stencil::No, float pixelsPerPoint = 1);

    /// For clearing, reading back and saving.
    RenderTarget& target() const { return *target_; }

    /// Draws the node and its descendants at once, over what is there; allowed in the middle of a visit.
    /// `parentToTarget` says where the box of the node's parent lies on the picture.
    void render(Node& node, const Transform& parentToTarget = IDENTITY);

private:
    std::unique_ptr<RenderTarget> target_;
};

}  // namespace engine
