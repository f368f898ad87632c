/*
 * Leads the many ways of making a sprite into one: a file, name or texture is turned into a sprite
 * frame, and `initWithSpriteFrame` keeps it and sizes the node by it. A null frame travels back
 * out as a null sprite. Drawing fits the frame's picture to the content box, which may have been
 * resized since.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(textures().load(file));
}

Sprite* Sprite::createOrNull(const std::string& file) {
    return createWithTexture(textures().loadOrNull(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithSpriteFrame(SpriteFrame::create(textures().load(file), rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = make<Sprite>();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(spriteFrames().get(name));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::create(texture));
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(textures().load(file));
}

// Null is refused before anything changes, so the setters that call this keep the old picture and
// size.
bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    frame_ = frame;
    setContentSize(frame->size());
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(spriteFrames().get(name));
}

bool Sprite::initWithTexture(Texture* texture) {
    return initWithSpriteFrame(SpriteFrame::create(texture));
}

void Sprite::draw(DrawList& list, const Transform& toWorld) {
    const Color4 color = getDisplayedColor();
    if (!frame_ || color.a == 0) return;
    // The picture fills the content box, also when that has been given another size.
    const Vec2 box = getContentSize().toVec2();
    // A frame of 100 by 50 in a box of 200 by 50 gives (2, 1): an area from x 10 to 80 is drawn
    // from 20 to 160.
    const Vec2 stretch = box / frame_->size().toVec2();
    const Rect area = frame_->area();
    Vec2 low = area.origin * stretch;
    Vec2 high = area.at(1, 1) * stretch;
    // Both edges are mirrored while the uv stays, so they change order: in a box 200 wide, 20 and
    // 160 become 180 and 40.
    if (flippedX_) low.x = box.x - low.x, high.x = box.x - high.x;
    if (flippedY_) low.y = box.y - low.y, high.y = box.y - high.y;
    list.addQuad({frame_->texture(), blend_}, toWorld, Rect::between(low, high), frame_->uv(), color);
}

SpriteBatch* SpriteBatch::create(const std::string& file) {
    auto* batch = make<SpriteBatch>();
    batch->texture_ = textures().load(file);
    return batch->texture_ ? batch : nullptr;
}

}  // namespace engine
