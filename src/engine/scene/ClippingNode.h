#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, placed like a child but never shown, draws. Clips may be nested.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil) { stencil_ = stencil; }
    /// The stencil counts where its alpha is above this, from 0 to 1.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    /// Shows the children everywhere else instead.
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

protected:
    void drawWithChildren(DrawList& list, const Transform& toWorld) override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 0;
    bool inverted_ = false;
};

}  // namespace engine
