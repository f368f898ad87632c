#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

size_t bytesHeld = 0;

struct Coverage {
    Rect usedPart;
    bool opaque = true;
};

/// Premultiplies the image in place, and tells what of it shows.
Coverage premultiply(Image& image) {
    Coverage coverage;
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        Color4* row = &image.at(0, y);
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (row[x].a != 255) {
                coverage.opaque = false;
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
    if (right < 0) return coverage;

    constexpr int FILTER_REACH = 2;
    const Vec2 pixels(image.width(), image.height());
    const Rect used = Rect::between(Vec2(left - FILTER_REACH, top - FILTER_REACH) / pixels,
                                    Vec2(right + 1 + FILTER_REACH, bottom + 1 + FILTER_REACH) / pixels);
    coverage.usedPart = used.intersection({0, 0, 1, 1});
    return coverage;
}

}  // namespace

Texture* Texture::create(Image image, Size size, const std::string& name) {
    const Coverage coverage = premultiply(image);
    auto* texture = make<Texture>();
    texture->name_ = name;
    texture->size_ = size == Size() ? Size(image.width(), image.height()) : size;
    texture->usedPart_ = coverage.usedPart;
    texture->opaque_ = coverage.opaque;
    return texture->upload(image.width(), image.height(), image.bytes()) ? texture : nullptr;
}

Texture* Texture::createBlank(int pixelWidth, int pixelHeight, Size size) {
    auto* texture = make<Texture>();
    texture->size_ = size;
    texture->isDrawnInto_ = true;
    return texture->upload(pixelWidth, pixelHeight, nullptr) ? texture : nullptr;
}

Texture::~Texture() {
    if (handle_ == 0) return;
    bytesHeld -= bytes();
    glDeleteTextures(1, &handle_);
}

bool Texture::upload(int width, int height, const void* pixels) {
    if (std::min(width, height) <= 0 || std::max(width, height) > renderer().maxTextureSide()) return false;
    pixelWidth_ = width;
    pixelHeight_ = height;
    bytesHeld += bytes();

    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return true;
}

void Texture::prepareForShrinking() {
    if (hasMipmaps_ || isDrawnInto_ || !renderer().canMipmapAnySize()) return;
    bytesHeld -= bytes();
    hasMipmaps_ = true;
    bytesHeld += bytes();

    glBindTexture(GL_TEXTURE_2D, handle_);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

size_t Texture::bytes() const {
    const size_t base = sizeof(Color4) * pixelWidth_ * pixelHeight_;
    return hasMipmaps_ ? base * 4 / 3 : base;
}

size_t Texture::totalBytes() {
    return bytesHeld;
}

}  // namespace engine
