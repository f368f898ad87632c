#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(std::string name, Texture* texture, Size size, const Rect& kept, const Rect& uv)
    : name_(std::move(name)),
      texture_(texture),
      size_(size),
      area_({kept.minX(), size.height - kept.maxY()}, kept.size),
      uv_(uv) {}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    if (!texture) return nullptr;
    const Rect kept = transformed(texture->usedPart(), scaling(texture->size().toVec2()));
    return make<SpriteFrame>(texture->name(), texture, texture->size(), kept, texture->usedPart());
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    const Rect uv = transformed(rect, scaling(1.0f / texture->size().toVec2()));
    return make<SpriteFrame>(texture->name(), texture, rect.size, Rect({0, 0}, rect.size), uv);
}

}  // namespace engine
