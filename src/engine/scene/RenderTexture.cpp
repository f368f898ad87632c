/*
 * Gives a sprite a drawing target of its own, and draws node trees into it through a separate draw
 * list, so a visit under way is left alone.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/DrawList.h"

namespace engine {

RenderTexture* RenderTexture::create(Size size, Stencil stencil, float pixelsPerPoint) {
    auto* node = make<RenderTexture>();
    node->target_ = RenderTarget::create(size, stencil, pixelsPerPoint);
    // The target is tested first, since a null one has no texture to show.
    return node->target_ && node->initWithTexture(node->target_->texture()) ? node : nullptr;
}

void RenderTexture::render(Node& node, const Transform& parentToTarget) {
    DrawList list(target_->size(), target_->texture()->pixelsPerPoint());
    node.visit(list, parentToTarget);
    if (list.drawCalls() > 0) target_->draw(list);
}

}  // namespace engine
