#include "KORVO/widgets/PixelProbe.h"

#include "engine/scene/RenderTexture.h"

namespace {

constexpr Color4 UNKNOWN{1, 1, 1, 1};

// Made once and kept, since a drag probes at every move.
RenderTexture* onePixel() {
    static RenderTexture* pixel = nullptr;
    if (!pixel && (pixel = RenderTexture::create({1, 1}, Stencil::Yes))) pixel->retain();
    return pixel;
}

}  // namespace

Color4 probeColor(Node& node, Vec2 local) {
    RenderTexture* pixel = onePixel();
    if (!pixel) return UNKNOWN;
    pixel->target().clear();
    pixel->render(node, translation(-local) * inverted(node.getNodeToParentTransform()));
    return pixel->target().readPixel({0.5f, 0.5f});
}
