#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Pixels in memory: rows from the top, alpha not premultiplied. Usable on any thread.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color4 fill = {});

    /// PNG or JPEG; nothing for anything else, for a PNG that is cut short, or when the pixels would take more than
    /// `MAX_BYTES`.
    static std::optional<Image> decode(std::string_view bytes);
    /// The width and height that a PNG or JPEG declares, without decoding it; 0 for anything else.
    static std::pair<uint32_t, uint32_t> declaredSize(std::string_view bytes);
    static std::optional<Image> load(const std::string& file);
    /// As JPEG when the path ends in ".jpg" or ".jpeg", else as PNG.
    bool save(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return pixels_.empty(); }
    Color4& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Color4& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    std::vector<Color4>& pixels() { return pixels_; }
    const std::vector<Color4>& pixels() const { return pixels_; }
    /// Four a pixel: red, green, blue, alpha.
    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(pixels_.data()); }

    static constexpr size_t MAX_BYTES = 64 << 20;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color4> pixels_;
};

}  // namespace engine
