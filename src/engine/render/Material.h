#pragma once

namespace engine {

class Texture;

/// How a premultiplied colour meets what is already there.
enum class Blend {
    Normal,    // One, one minus source alpha.
    Additive,  // One, one.
    Erase,     // Zero, one minus source alpha: rubs out.
    Replace,   // One, zero.
};

struct Material {
    /// Null draws plain colour.
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
};

}  // namespace engine
