/*
 * Brings pictures to the graphics card with premultiplied alpha, and counts the memory they take.
 * `describe` makes the object with its sizes but no GL texture; the pixels then come at once
 * through `take`, or from a thread that decodes them while the caller goes on. That thread makes
 * no GL calls: `ready` fetches its result and uploads it when the handle, the used part or the
 * opacity is first asked for.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_thread.h>

#include <future>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

size_t bytesHeld = 0;

}  // namespace

/// Ready for the graphics card, with what of them shows.
struct Texture::Pixels {
    Image image;
    Rect usedPart;
    bool opaque = true;
};

struct Texture::Decoding {
    std::future<Pixels> pixels;
};

Texture::Pixels Texture::premultiplied(Image image) {
    bool opaque = true;
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        Color4* row = &image.at(0, y);
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (row[x].a != 255) {
                opaque = false;
                row[x] = row[x].a == 0 ? Color4{} : row[x].premultiplied();
                if (row[x].a == 0) continue;
            }
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        left = std::min(left, first), right = std::max(right, last);
        top = std::min(top, y), bottom = y;
    }
    // No visible pixel was found, which is also the outcome for the empty image that a failed
    // decoding leaves. The used part is then empty.
    if (right < 0) return {std::move(image), {}, false};

    constexpr int FILTER_REACH = 2;
    const Vec2 pixels(image.width(), image.height());
    // Linear filtering blends in neighbouring pixels, so the part is widened by a margin. Visible
    // columns 10 to 19 of 100 give 0.08 to 0.22, where the 1 added is for the far edge of the last
    // pixel. The intersection below cuts off what passes the border.
    const Rect used = Rect::between(Vec2(left - FILTER_REACH, top - FILTER_REACH) / pixels,
                                    Vec2(right + 1 + FILTER_REACH, bottom + 1 + FILTER_REACH) / pixels);
    return {std::move(image), used.intersection({0, 0, 1, 1}), opaque};
}

Texture* Texture::create(Image image, Size size, const std::string& name) {
    Texture* texture = describe(image.width(), image.height(), size, name);
    if (texture) texture->take(premultiplied(std::move(image)));
    return texture;
}

Texture* Texture::createInBackground(std::string encoded, Size size, const std::string& name) {
    const auto [width, height] = Image::declaredSize(encoded);
    Texture* texture = describe(width, height, size, name);
    if (!texture) return nullptr;
    // On a thread of its own, which names the file itself when it is not as the build made it.
    std::packaged_task decode([encoded = std::move(encoded), name] {
        std::string fault;
        std::optional<Image> image = Image::decode(encoded, &fault);
        if (!image) {
            log::missingAsset(name, fault);
        } else if (!fault.empty()) {
            log::damagedAsset(name, fault);
        }
        return premultiplied(std::move(image).value_or(Image()));
    });
    // The task holds the bytes and the name but no pointer to the texture, which may therefore go
    // before the decoding ends: the future of a packaged task does not wait when it is destroyed.
    texture->decoding_ = std::make_unique<Decoding>(Decoding{decode.get_future()});
    // A decoder that fails leaves SDL's error with the thread, which SDL frees only for threads of its own.
    std::thread([decode = std::move(decode)]() mutable {
        decode();
        SDL_TLSCleanup();
    }).detach();
    return texture;
}

Texture* Texture::createBlank(int pixelWidth, int pixelHeight, Size size) {
    Texture* texture = describe(pixelWidth, pixelHeight, size, {});
    if (!texture) return nullptr;
    texture->isDrawnInto_ = true;
    texture->upload(nullptr);
    return texture;
}

Texture* Texture::describe(int pixelWidth, int pixelHeight, Size size, const std::string& name) {
    const auto [shorter, longer] = std::minmax(pixelWidth, pixelHeight);
    if (shorter <= 0 || longer > renderer().maxTextureSide()) return nullptr;
    auto* texture = make<Texture>();
    texture->name_ = name;
    texture->size_ = size == Size() ? Size(pixelWidth, pixelHeight) : size;
    texture->pixelWidth_ = pixelWidth;
    texture->pixelHeight_ = pixelHeight;
    bytesHeld += texture->bytes();
    return texture;
}

Texture::Texture() = default;

Texture::~Texture() {
    bytesHeld -= bytes();
    glDeleteTextures(1, &handle_);
}

void Texture::takeDecoded() {
    // Moved out of the member first, so that `ready` finds nothing more to wait for; a future
    // gives its result only once.
    const auto decoding = std::move(decoding_);
    take(decoding->pixels.get());
}

void Texture::take(Pixels pixels) {
    usedPart_ = pixels.usedPart;
    opaque_ = pixels.opaque;
    upload(pixels.image.bytes());
}

void Texture::upload(const void* pixels) {
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // GL's default filter for shrinking reads mipmaps, and a texture without them would sample as
    // black. ES 2 also asks for clamped edges when a side is not a power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelWidth_, pixelHeight_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::prepareForShrinking() {
    if (hasMipmaps_ || isDrawnInto_ || !renderer().canMipmapAnySize()) return;
    // `bytes` depends on the flag, so the old amount comes off before it changes and the new one
    // goes on after. Otherwise the destructor would subtract more than was ever added.
    bytesHeld -= bytes();
    hasMipmaps_ = true;
    bytesHeld += bytes();

    // `handle` waits for a picture that is still being decoded, as the smaller copies are made
    // from the uploaded pixels.
    glBindTexture(GL_TEXTURE_2D, handle());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

size_t Texture::bytes() const {
    const size_t base = sizeof(Color4) * pixelWidth_ * pixelHeight_;
    // Each copy has a quarter of the pixels of the one before, and 1 + 1/4 + 1/16 and so on nears
    // 4/3: 1024 x 1024 pixels count as 4 MiB, or about 5.3 MiB with copies.
    return hasMipmaps_ ? base * 4 / 3 : base;
}

size_t Texture::totalBytes() {
    return bytesHeld;
}

}  // namespace engine
