#pragma once

#include "engine/scene/ClippingNode.h"

/// A clip that shows its children wherever `picture` is not next to transparent.
inline engine::ClippingNode* clipToSilhouette(engine::Node* picture) {
    auto* clip = engine::ClippingNode::create(picture);
    clip->setAlphaThreshold(0.05f);
    return clip;
}
