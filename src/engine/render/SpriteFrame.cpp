#include "engine/render/SpriteFrame.h"

#include <unordered_map>

namespace engine {
namespace {

/// The frame of each whole picture that some sprite shows, so that many sprites of one picture, as the bath's foam
/// has, share one frame and its measurements. A frame leaves it as it goes.
std::unordered_map<const Texture*, SpriteFrame*>& wholePictures() {
    static auto& frames = *new std::unordered_map<const Texture*, SpriteFrame*>;
    return frames;
}

}  // namespace

SpriteFrame::SpriteFrame(std::string name, Texture* texture, Size size, const Rect& kept, const Rect& uv)
    : name_(std::move(name)), texture_(texture), size_(size), kept_(kept), uv_(uv) {}

SpriteFrame::~SpriteFrame() {
    if (isWholeTexture_) wholePictures().erase(texture_.get());
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    if (!texture) return nullptr;
    SpriteFrame*& known = wholePictures()[texture];
    if (known) {
        known->retain();
        known->autorelease();
        return known;
    }
    known = create(texture, Rect({0, 0}, texture->size()));
    known->isWholeTexture_ = true;
    return known;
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
