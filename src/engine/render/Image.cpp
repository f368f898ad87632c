#include "engine/render/Image.h"

#include <SDL_image.h>

#include <memory>

#include "engine/platform/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";
constexpr int JPEG_QUALITY = 92;

uint64_t bigEndian(std::string_view bytes, size_t at, size_t length) {
    uint64_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) value = value << 8 | uint8_t(byte);
    return value;
}

uint64_t jpegPixelCount(std::string_view bytes) {
    for (size_t at = JPEG_SIGNATURE.size(); bigEndian(bytes, at, 1) == 0xFF;) {
        const uint64_t marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return bigEndian(bytes, at + 5, 2) * bigEndian(bytes, at + 7, 2);
        at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return 0;
}

/// What the header declares, so that a small file cannot make the decoder ask for gigabytes. 0 for other formats.
uint64_t declaredPixelCount(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE)) return bigEndian(bytes, 16, 4) * bigEndian(bytes, 20, 4);
    return bytes.starts_with(JPEG_SIGNATURE) ? jpegPixelCount(bytes) : 0;
}

Surface surfaceOver(const Image& image) {
    auto* pixels = const_cast<Color4*>(image.pixels().data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width(), image.height(), 32, image.width() * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace

Image::Image(int width, int height, Color4 fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const uint64_t pixelCount = declaredPixelCount(bytes);
    if (pixelCount == 0 || pixelCount > MAX_BYTES / sizeof(Color4)) return std::nullopt;

    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), 1), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    Image image(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) return std::nullopt;
    return image;
}

std::optional<Image> Image::load(const std::string& file) {
    const auto bytes = files::read(file);
    return bytes ? decode(*bytes) : std::nullopt;
}

bool Image::save(const std::string& path) const {
    if (isEmpty()) return false;
    // Room for the worst case: noise, which neither format can shrink.
    std::string encoded(pixels_.size() * 5 + height_ + (64 << 10), '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), std::ssize(encoded));
    const Surface surface = surfaceOver(*this);
    const bool isJpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    const int status =
        isJpeg ? IMG_SaveJPG_RW(surface.get(), stream, 0, JPEG_QUALITY) : IMG_SavePNG_RW(surface.get(), stream, 0);
    encoded.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return status == 0 && files::write(path, encoded);
}

}  // namespace engine
