/*
 * Holds colours as bytes or as floats, and rounds to the nearest byte when it converts or
 * multiplies. Byte products treat 255 as one, so multiplying by opaque white changes nothing.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color3 {
    uint8_t r = 0, g = 0, b = 0;

    bool operator==(const Color3&) const = default;
};

struct Color4 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    Color3 rgb() const { return {r, g, b}; }
    /// As it is drawn: red, green and blue scaled by alpha.
    Color4 premultiplied() const { return {scaled(r, a), scaled(g, a), scaled(b, a), a}; }
    Color4 operator*(Color4 o) const { return {scaled(r, o.r), scaled(g, o.g), scaled(b, o.b), scaled(a, o.a)}; }
    bool operator==(const Color4&) const = default;

    // Adding 127 rounds to the nearest where plain division would cut: 100 by 129 is 12900, and
    // 13027 / 255 gives 51 instead of 50.
    static uint8_t scaled(uint8_t value, uint8_t factor) { return static_cast<uint8_t>((value * factor + 127) / 255); }
};

/// Components from 0 to 1; values beyond that are clamped when they become bytes.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;

    static Color4F from(Color4 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
    static Color4F from(Color3 c, float alpha) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha}; }
    Color4 toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
    bool operator==(const Color4F&) const = default;

    // Clamped first, so that the result fits a byte; 0.5 becomes 127.5 + 0.5, which is 128.
    static uint8_t toByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }
};

inline constexpr Color3 WHITE{255, 255, 255};
inline constexpr Color3 BLACK{0, 0, 0};

inline Color4 withAlpha(Color3 color, uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace engine
