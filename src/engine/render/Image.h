#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

/// Pixels in memory: rows from the top, alpha not premultiplied. Usable on any thread.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color4 fill = {});
    Image(const Image& other);
    Image& operator=(const Image& other);
    /// Leaves `other` empty.
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;

    /// PNG or JPEG; nothing for anything else, for a PNG that is cut short, or when the pixels would take more than
    /// `MAX_BYTES`. The decoder's own notes never reach the log: `fault` says what was wrong, or what the decoder said
    /// of a picture that it decoded all the same, in one line; it is left empty when there is nothing to say.
    static std::optional<Image> decode(std::string_view bytes, std::string* fault = nullptr);
    /// The width and height that a PNG or JPEG declares, without decoding it; 0 for anything else.
    static std::pair<uint32_t, uint32_t> declaredSize(std::string_view bytes);
    static std::optional<Image> load(const std::string& file);
    /// As JPEG when the path ends in ".jpg" or ".jpeg", else as PNG.
    bool save(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return pixels_ == nullptr; }
    Color4& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Color4& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    std::span<Color4> pixels() { return {pixels_, count()}; }
    std::span<const Color4> pixels() const { return {pixels_, count()}; }
    /// Four a pixel: red, green, blue, alpha.
    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(pixels_); }

    static constexpr size_t MAX_BYTES = 64 << 20;

private:
    /// Frees the memory that holds the pixels: a block of their own, or the decoder's picture, which an image takes
    /// over rather than copying it into memory touched for the first time.
    using Owner = std::unique_ptr<void, void (*)(void*)>;

    Image(int width, int height, Color4* pixels, Owner owner);
    /// Pixels left as they come.
    static Image unfilled(int width, int height);
    size_t count() const { return pixels_ ? static_cast<size_t>(width_) * height_ : 0; }

    int width_ = 0;
    int height_ = 0;
    Owner owner_{nullptr, nullptr};
    Color4* pixels_ = nullptr;
};

}  // namespace engine
