/*
 * Draws a node's children through a stencil node that is visited with the children's own
 * transform, so both move together under the parent.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/DrawList.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::drawWithChildren(DrawList& list, const Transform& toWorld) {
    if (getChildren().empty()) return;
    const bool stencilIsBlank = !stencil_ || stencil_->getCascadeBoundingBox().isEmpty();
    // A blank stencil cuts nothing out when inverted, so the children need no clip.
    if (inverted_ && stencilIsBlank) return Node::drawWithChildren(list, toWorld);

    const auto drawStencil = [&] {
        if (stencil_) stencil_->visit(list, toWorld);
    };
    list.clipped(drawStencil, alphaThreshold_, inverted_, [&] { Node::drawWithChildren(list, toWorld); });
}

}  // namespace engine
