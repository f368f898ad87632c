#pragma once

#include "engine/render/Material.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. Its content size is the picture's size in points.
class Sprite : public Node {
public:
    Sprite() { setAnchorPoint({0.5f, 0.5f}); }

    // A packaged picture or a frame that does not load is logged as missing, once, and shown by a transparent stand-in
    // (`TextureCache::load`, `SpriteFrameCache::get`); any other file that does not load gives null. A `rect` is in
    // points from the picture's top left.
    static Sprite* create(const std::string& file);
    /// Null in place of the stand-in that `create` gives for a packaged picture that does not load.
    static Sprite* createOrNull(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithTexture(Texture* texture);

    // For the creation of subclasses: false when neither the picture nor a stand-in loads.
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithTexture(Texture* texture);

    SpriteFrame* getSpriteFrame() const { return frame_; }
    Texture* getTexture() const { return frame_ ? frame_->texture() : nullptr; }
    /// These two show another picture and take its size; null changes nothing.
    void setSpriteFrame(SpriteFrame* frame) { initWithSpriteFrame(frame); }
    void setTexture(Texture* texture) { initWithTexture(texture); }

    /// A flip mirrors the picture within its box and leaves the children alone.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    RefPtr<SpriteFrame> frame_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// A parent for many sprites of one picture file, which the draw list then sends out as one call.
class SpriteBatch : public Node {
public:
    /// Null when the picture does not load.
    static SpriteBatch* create(const std::string& file);

    Texture* getTexture() const { return texture_; }

private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
