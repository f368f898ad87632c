#pragma once

#include <optional>

#include "engine/render/Texture.h"

namespace engine {

/// A picture as a part of a texture, which it keeps alive. Its transparent margins need not be in the texture.
class SpriteFrame : public Ref {
public:
    /// `kept` is the part of the picture that the texture holds, in points from the picture's top left;
    /// `uv` is where, in texture coordinates.
    SpriteFrame(std::string name, Texture* texture, Size size, const Rect& kept, const Rect& uv);

    ~SpriteFrame() override;

    // Both give null for a null texture. `rect` is in points from the texture's top left.
    /// The whole picture: one frame, shared by all who ask for it while any of them holds it.
    static SpriteFrame* create(Texture* texture);
    static SpriteFrame* create(Texture* texture, const Rect& rect);

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_; }
    /// Of the whole picture, in points.
    Size size() const { return size_; }
    /// The part that is drawn, in points from the picture's bottom left.
    const Rect& area() const { return area_ ? *area_ : measureArea(); }
    const Rect& uv() const { return isWholeTexture_ ? texture_->usedPart() : uv_; }

private:
    const Rect& measureArea() const;

    std::string name_;
    RefPtr<Texture> texture_;
    Size size_;
    Rect kept_;
    Rect uv_;
    bool isWholeTexture_ = false;  // Its margins are then the texture's, known only once that has loaded.
    /// Measured when first asked for, which waits for the texture.
    mutable std::optional<Rect> area_;
};

}  // namespace engine
