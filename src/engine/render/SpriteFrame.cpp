#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(std::string name, Texture* texture, Size size, const Rect& kept, const Rect& uv)
    : name_(std::move(name)), texture_(texture), size_(size), kept_(kept), uv_(uv) {}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    if (!texture) return nullptr;
    SpriteFrame* frame = create(texture, Rect({0, 0}, texture->size()));
    frame->isWholeTexture_ = true;
    return frame;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    const Rect uv = transformed(rect, scaling(1.0f / texture->size().toVec2()));
    return make<SpriteFrame>(texture->name(), texture, rect.size, Rect({0, 0}, rect.size), uv);
}

const Rect& SpriteFrame::measureArea() const {
    const Rect kept = isWholeTexture_ ? transformed(uv(), scaling(size_.toVec2())) : kept_;
    return area_.emplace(Vec2(kept.minX(), size_.height - kept.maxY()), kept.size);
}

}  // namespace engine
