#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/Bytes.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/LateLibrary.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";
constexpr int JPEG_QUALITY = 92;

/// SDL works out what the processor can do the first time that anything asks, and not safely for two threads at once:
/// a sound opened while a picture was decoded could find no converter for its samples, and stay silent. Pictures are
/// decoded on threads of their own, so the answer is settled before any thread starts.
[[maybe_unused]] const bool processorKnown = SDL_HasSSE2();

std::pair<uint32_t, uint32_t> jpegSize(std::string_view bytes) {
    for (size_t at = JPEG_SIGNATURE.size(); bigEndian(bytes, at, 1) == 0xFF;) {
        const uint32_t marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // Decoders skip markers that have no length, so nothing after one could be trusted to be what they read.
        if (marker <= 1 || (marker >= 0xD0 && marker <= 0xD9)) break;
        at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

/// The PNG decoder takes whatever its reads give, and at the end of a file that is cut short it reads the same stale
/// bytes for ever. So every chunk up to the last one, "IEND", must be whole.
bool hasWholeChunks(std::string_view png) {
    constexpr size_t FRAME = 12;  // the length, the type and the checksum
    for (size_t at = PNG_SIGNATURE.size(); png.size() - at >= FRAME;) {
        const size_t length = bigEndian(png, at, 4);
        if (length > png.size() - at - FRAME) return false;
        if (png.substr(at + 4, 4) == "IEND") return true;
        at += FRAME + length;
    }
    return false;
}

/// The picture library and the formats it reads bring a dozen libraries with them, so it is loaded with the first
/// picture, on that picture's thread.
struct Codecs {
    decltype(&IMG_Init) init;
    decltype(&IMG_Load_RW) load;
    decltype(&IMG_SavePNG_RW) savePng;
    decltype(&IMG_SaveJPG_RW) saveJpg;
};

/// Null when the library cannot be loaded.
const Codecs* codecs() {
    const auto find = [](LateLibrary& library, Codecs& codecs) {
        library.find(codecs.init, "IMG_Init");
        library.find(codecs.load, "IMG_Load_RW");
        library.find(codecs.savePng, "IMG_SavePNG_RW");
        library.find(codecs.saveJpg, "IMG_SaveJPG_RW");
    };
    // Every picture of the game's own is a PNG.
    const auto start = [](const Codecs& codecs) {
        return (codecs.init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
    };
    return lateCalls<Codecs>("libSDL2_image-2.0.so.0", "pictures", find, start);
}

Surface surfaceOver(const Image& image) {
    auto* pixels = const_cast<Color4*>(image.pixels().data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width(), image.height(), 32, image.width() * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace

Image::Image(int width, int height, Color4* pixels, Owner owner)
    : width_(width), height_(height), owner_(std::move(owner)), pixels_(pixels) {}

Image Image::unfilled(int width, int height) {
    const size_t count = static_cast<size_t>(std::max(width, 0)) * std::max(height, 0);
    if (count == 0) return Image();
    auto* pixels = static_cast<Color4*>(std::malloc(count * sizeof(Color4)));
    if (!pixels) throw std::bad_alloc();
    return Image(width, height, pixels, Owner(pixels, std::free));
}

Image::Image(int width, int height, Color4 fill) : Image(unfilled(width, height)) {
    std::ranges::fill(pixels(), fill);
}

Image::Image(const Image& other) : Image(unfilled(other.width_, other.height_)) {
    std::ranges::copy(other.pixels(), pixels_);
}

Image& Image::operator=(const Image& other) {
    if (this != &other) *this = Image(other);
    return *this;
}

Image::Image(Image&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      owner_(std::move(other.owner_)),
      pixels_(std::exchange(other.pixels_, nullptr)) {}

Image& Image::operator=(Image&& other) noexcept {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    owner_ = std::move(other.owner_);
    pixels_ = std::exchange(other.pixels_, nullptr);
    return *this;
}

std::pair<uint32_t, uint32_t> Image::declaredSize(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE)) {
        // The header must be the first chunk: the decoder passes over chunks it does not know to find it later, which
        // would let a picture be other than the size that was checked.
        constexpr size_t HEADER_LENGTH = 13;
        const size_t at = PNG_SIGNATURE.size();
        if (bytes.size() < at + 8 + HEADER_LENGTH || bigEndian(bytes, at, 4) != HEADER_LENGTH ||
            bytes.substr(at + 4, 4) != "IHDR")
            return {};
        return {bigEndian(bytes, at + 8, 4), bigEndian(bytes, at + 12, 4)};
    }
    if (bytes.starts_with(JPEG_SIGNATURE)) return jpegSize(bytes);
    return {};
}

std::optional<Image> Image::decode(std::string_view bytes, std::string* fault) {
    std::string ignored;
    std::string& said = fault ? *fault : ignored;
    said.clear();
    // Checked first, so that a small file cannot make the decoder ask for gigabytes.
    const auto [width, height] = declaredSize(bytes);
    const uint64_t pixelCount = uint64_t{width} * height;
    if (pixelCount == 0 || pixelCount > MAX_BYTES / sizeof(Color4)) {
        said =
            width == 0 ? "it is not a PNG or JPEG picture" : format("its header gives a size of %ux%u", width, height);
        return std::nullopt;
    }
    if (bytes.starts_with(PNG_SIGNATURE) && !hasWholeChunks(bytes)) {
        said = "it is cut short";
        return std::nullopt;
    }
    if (!codecs()) return std::nullopt;

    log::LibraryNotes notes;
    Surface decoded(nullptr, SDL_FreeSurface);
    {
        const log::Catching catching(notes);
        decoded.reset(codecs()->load(SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), 1));
    }
    if (notes.any()) said = "its decoder says: " + notes.first();
    if (!decoded) {
        if (said.empty()) said = "its decoder cannot read it";
        return std::nullopt;
    }
    const auto isAsImagesAre = [](const SDL_Surface& surface) {
        return surface.format->format == SDL_PIXELFORMAT_RGBA32 && surface.pitch == surface.w * 4 && surface.pixels &&
               !SDL_MUSTLOCK(&surface);
    };
    if (!isAsImagesAre(*decoded)) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!decoded || !isAsImagesAre(*decoded)) return std::nullopt;
    }
    SDL_Surface* const surface = decoded.release();
    return Image(surface->w, surface->h, static_cast<Color4*>(surface->pixels),
                 Owner(surface, [](void* picture) { SDL_FreeSurface(static_cast<SDL_Surface*>(picture)); }));
}

std::optional<Image> Image::load(const std::string& file) {
    const auto bytes = files::read(file);
    return bytes ? decode(*bytes) : std::nullopt;
}

bool Image::save(const std::string& path) const {
    if (isEmpty() || !codecs()) return false;
    // Room for the worst case: noise, which neither format can shrink.
    std::string encoded(count() * 5 + height_ + (64 << 10), '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), std::ssize(encoded));
    const Surface surface = surfaceOver(*this);
    const bool isJpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    const int status = isJpeg ? codecs()->saveJpg(surface.get(), stream, 0, JPEG_QUALITY)
                              : codecs()->savePng(surface.get(), stream, 0);
    encoded.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return status == 0 && files::write(path, encoded);
}

}  // namespace engine
