/*
 * Draws into a texture through a GL framebuffer and reads its pixels back. `create` ties the
 * texture, and a depth and stencil buffer if asked for, to a framebuffer; the other operations
 * bind that framebuffer first and leave it bound, so whoever draws to the window next must bind
 * the window's again. Pixels are held premultiplied: `clear` converts on the way in, `readPixels`
 * on the way out.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Divides by alpha, rounding to nearest: a value of 64 at alpha 128 gives (64 * 255 + 64) / 128 =
// 128. Alpha 0 would divide by zero, and additive drawing can leave a colour above its alpha,
// hence the limit of 255.
Color4 unpremultiplied(Color4 c) {
    if (c.a == 0 || c.a == 255) return c;
    const auto restore = [&](int value) { return static_cast<uint8_t>(std::min(255, (value * 255 + c.a / 2) / c.a)); };
    return {restore(c.r), restore(c.g), restore(c.b), c.a};
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::create(Size size, Stencil stencil, float pixelsPerPoint) {
    const int width = std::lround(size.width * pixelsPerPoint);
    const int height = std::lround(size.height * pixelsPerPoint);
    std::unique_ptr<RenderTarget> target(new RenderTarget);
    target->texture_ = Texture::createBlank(width, height, size);
    if (!target->texture_) return nullptr;

    glGenFramebuffers(1, &target->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->texture_->handle(), 0);
    if (stencil == Stencil::Yes) {
        glGenRenderbuffers(1, &target->depthStencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, target->depthStencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depthStencil_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->depthStencil_);
    }
    // On this return the destructor frees what was made so far; GL ignores the name 0 of a buffer
    // that was not.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return nullptr;
    target->clear();
    return target;
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depthStencil_);
}

void RenderTarget::clear(Color4 color) {
    const Color4F fill = Color4F::from(color.premultiplied());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glClearColor(fill.r, fill.g, fill.b, fill.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::clearStencil() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::draw(const DrawList& list) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // With `FromTop` the picture's top row is the first one in the texture, so `read` has no rows
    // to swap.
    renderer().submit(list, {0, 0, texture_->pixelWidth(), texture_->pixelHeight()}, Renderer::Rows::FromTop);
}

Image RenderTarget::read() const {
    return readPixels(0, 0, texture_->pixelWidth(), texture_->pixelHeight());
}

Color4 RenderTarget::readPixel(Vec2 point) const {
    if (!Rect({0, 0}, size()).contains(point)) return {};
    const Vec2 pixel = Vec2(point.x, size().height - point.y) * texture_->pixelsPerPoint();
    // Points count from the bottom and rows from the top, so in a target 200 pixels high a y of 0
    // maps to row 200, one past the end; the limit brings it to 199.
    const int x = std::min<int>(pixel.x, texture_->pixelWidth() - 1);
    const int y = std::min<int>(pixel.y, texture_->pixelHeight() - 1);
    return readPixels(x, y, 1, 1).at(0, 0);
}

Image RenderTarget::readPixels(int x, int y, int width, int height) const {
    Image image(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes());
    for (Color4& pixel : image.pixels()) pixel = unpremultiplied(pixel);
    return image;
}

}  // namespace engine
