#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture cut in thirds both ways, which fills any content size without stretching its corners.
/// In a box too small for them, the corners shrink evenly.
class NineSlice : public Sprite {
public:
    /// Starts at the picture's size. Null when the picture does not load.
    static NineSlice* create(const std::string& file);

protected:
    void draw(DrawList& list, const Transform& toWorld) override;
};

}  // namespace engine
