/*
 * Renders a node off screen with its own transform cancelled, so that pixels can be looked up in
 * its own space. probeColor redraws one kept pixel for each question, while DrawnPixels draws a
 * box once and answers from the copy.
 */
#include "KORVO/widgets/PixelProbe.h"

#include "engine/scene/RenderTexture.h"

namespace {

constexpr Color4 UNKNOWN{1, 1, 1, 1};

// Made once and kept, since a drag probes at every move.
RefPtr<RenderTexture>& keptPixel() {
    // The holder is never deleted, so no destructor touches the texture at program exit.
    static auto& pixel = *new RefPtr<RenderTexture>;
    return pixel;
}

RenderTexture* onePixel() {
    RefPtr<RenderTexture>& pixel = keptPixel();
    if (!pixel) pixel = RenderTexture::create({1, 1}, Stencil::Yes);
    return pixel;
}

}  // namespace

void releaseProbe() {
    keptPixel() = nullptr;
}

Color4 probeColor(Node& node, Vec2 local) {
    RenderTexture* pixel = onePixel();
    if (!pixel) return UNKNOWN;
    // The target is reused, and the previous probe would otherwise show through.
    pixel->target().clear();
    pixel->render(node, translation(-local) * inverted(node.getNodeToParentTransform()));
    return pixel->target().readPixel({0.5f, 0.5f});
}

DrawnPixels::DrawnPixels(Node& node, const Rect& box) : box_(box) {
    if (auto* canvas = RenderTexture::create(box.size, Stencil::Yes)) {
        canvas->render(node, translation(-box.origin) * inverted(node.getNodeToParentTransform()));
        image_ = canvas->target().read();
    }
}

bool DrawnPixels::showsAt(Vec2 local) const {
    if (!box_.contains(local)) return false;
    if (!image_ || image_->width() == 0 || image_->height() == 0) return true;
    // The pixel whose bottom left corner is nearest below the point; rows count from the top.
    const glm::ivec2 pixel = glm::floor(local - box_.origin);
    // A point on the far edge is clamped: in a box 10 wide, x = 10 reads column 9.
    const int x = std::min(pixel.x, image_->width() - 1);
    // With 10 rows, y = 0 reads row 9 and y = 10 reads row 0.
    const int row = std::max(image_->height() - 1 - pixel.y, 0);
    return !isTransparent(image_->at(x, row));
}
