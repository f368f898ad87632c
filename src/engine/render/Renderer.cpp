/*
 * Draws the batches of a `DrawList` with OpenGL ES 2, into the window or a framebuffer that the
 * caller has bound. `start` comes first, since it makes the shaders and the white texture that
 * `bindMaterial` falls back on. `drawFrame`, `warmUp` and `RenderTarget::draw` all end in
 * `submit`, which sets scissor, stencil and material for each batch in list order and then draws
 * it. GL keeps its state between calls, so each step sets all that it depends on.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/RenderTarget.h"

namespace engine {
namespace {

// The third part of a position is its w, which GL divides by: (20, 10, 2) lands where (10, 5, 1)
// does, and the texture follows in perspective.
constexpr const char* VERTEX_SOURCE = R"(
    uniform mat4 u_projection;
    attribute vec3 a_position;
    attribute vec2 a_uv;
    attribute vec4 a_color;
    varying vec2 v_uv;
    varying vec4 v_color;
    void main() {
        gl_Position = u_projection * vec4(a_position.xy, 0.0, a_position.z);
        v_uv = a_uv;
        v_color = a_color;
    })";

constexpr const char* PICTURE_SOURCE = R"(
    precision highp float;
    uniform sampler2D u_texture;
    varying vec2 v_uv;
    varying vec4 v_color;
    void main() {
        gl_FragColor = texture2D(u_texture, v_uv) * v_color;
    })";

// A discarded fragment leaves the stencil alone, which is what gives a mask its shape. At a
// threshold of 0.5, alpha 128 (0.502) counts as inside and 127 (0.498) does not.
constexpr const char* MASK_SOURCE = R"(
    precision highp float;
    uniform sampler2D u_texture;
    uniform float u_threshold;
    varying vec2 v_uv;
    varying vec4 v_color;
    void main() {
        if (texture2D(u_texture, v_uv).a * v_color.a <= u_threshold) discard;
        gl_FragColor = vec4(0.0);
    })";

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void applyBlend(Blend blend) {
    setEnabled(GL_BLEND, blend != Blend::Replace);
    glBlendFunc(blend == Blend::Erase ? GL_ZERO : GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

/// `box` is in the device coordinates of the viewport, from -1 to 1.
void applyScissor(const Rect& box, const Viewport& viewport) {
    // Both edges are rounded before the subtraction, so boxes that share an edge leave neither gap
    // nor overlap. In a viewport 100 wide, -0.5 to 0.35 gives 25 to 68 (from 67.5 or just under,
    // 67 or 68).
    const Vec2 half = Vec2(viewport.width, viewport.height) / 2.0f;
    const glm::ivec2 low = glm::round((box.origin + 1.0f) * half);
    const glm::ivec2 extent = glm::ivec2(glm::round((box.at(1, 1) + 1.0f) * half)) - low;
    setEnabled(GL_SCISSOR_TEST, extent != glm::ivec2(viewport.width, viewport.height));
    glScissor(viewport.x + low.x, viewport.y + low.y, extent.x, extent.y);
}

}  // namespace

bool Renderer::start() {
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits_);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide_);
    hasPackedDepthStencil_ = SDL_GL_ExtensionSupported("GL_OES_packed_depth_stencil");
    canMipmapAnySize_ = SDL_GL_ExtensionSupported("GL_OES_texture_npot");
    glDisable(GL_DITHER);

    pictureShader_ = Shader::create(VERTEX_SOURCE, PICTURE_SOURCE);
    maskShader_ = Shader::create(VERTEX_SOURCE, MASK_SOURCE);
    // Stands in for a missing texture: multiplied by white, the vertex colour comes through
    // unchanged.
    white_ = Texture::create(Image(1, 1, withAlpha(WHITE, 255)));
    return pictureShader_ && maskShader_ && white_;
}

namespace {

/// Sides of a power of two or not, filtered from mipmaps or not: the driver builds its pipelines for each apart. The
/// last two are drawn small enough to get mipmaps.
constexpr std::pair<int, int> WARM_UP_PICTURES[] = {{4, 4}, {5, 3}, {4, 3}, {3, 4}, {64, 64}, {63, 47}};
static_assert(std::size(WARM_UP_PICTURES) == Renderer::WARM_UP_PARTS);

}  // namespace

// Draws one small picture with every blend, plain, scissored and inside nested clips, into targets
// with and without a stencil and into the window's corner. `part` must be below `WARM_UP_PARTS`,
// as it indexes the table unchecked.
void Renderer::warmUp(const Viewport& window, int part) {
    constexpr Size CORNER{16, 16};
    const auto [width, height] = WARM_UP_PICTURES[part];
    // Half transparent, or a plain blend would be taken for a replacing one.
    const RefPtr<Texture> picture = Texture::create(Image(width, height, withAlpha(WHITE, 128)));
    if (!picture) return;
    const float side = width > CORNER.width ? 1 : CORNER.width;

    DrawList list(CORNER, 1);
    const auto everyBlend = [&] {
        for (const Blend blend : {Blend::Normal, Blend::Additive, Blend::Erase, Blend::Replace}) {
            list.addQuad({picture.get(), blend}, IDENTITY, {0, 0, side, side}, {0, 0, 1, 1}, withAlpha(WHITE, 255));
        }
    };
    const auto mask = [&] {
        list.addQuad({picture.get()}, IDENTITY, {0, 0, side, side}, {0, 0, 1, 1}, withAlpha(WHITE, 255));
    };
    everyBlend();
    list.scissored({0, 0, CORNER.width / 2, CORNER.height / 2}, everyBlend);
    for (const bool inverted : {false, true}) {
        list.clipped(mask, 0.5f, inverted, [&] { list.clipped(mask, 0.5f, false, everyBlend); });
    }

    for (const Stencil stencil : {Stencil::No, Stencil::Yes}) {
        if (const auto target = RenderTarget::create(CORNER, stencil)) target->draw(list);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The clips in the list count up from zero, so the window's stencil has to start there.
    glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    submit(list, {window.x, window.y, int(CORNER.width), int(CORNER.height)}, Rows::FromBottom);
    stencilClearAsked_ = true;
}

void Renderer::drawFrame(const DrawList& list, const Viewport& viewport) {
    const bool clips = std::ranges::any_of(list.batches_, [](auto& batch) { return batch.state.depth > 0; });
    // The exchange stands on the left so that it always runs; after `||`, a list with clips would
    // skip it and leave the request standing for a later frame. Without clips the stencil test
    // stays off, so old values do no harm.
    const bool clearsStencil = std::exchange(stencilClearAsked_, false) || clips;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    // Depth shares the stencil's memory, and the two together are cheaper to clear than one alone.
    glClear(GL_COLOR_BUFFER_BIT | (clearsStencil ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
    submit(list, viewport, Rows::FromBottom);
}

Image Renderer::readFrame(const Viewport& viewport) const {
    Image image(viewport.width, viewport.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes());
    // GL gives the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < image.height() / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width(), &image.at(0, image.height() - 1 - y));
    }
    for (Color4& pixel : image.pixels()) pixel.a = 255;
    return image;
}

void Renderer::submit(const DrawList& list, const Viewport& viewport, Rows rows) {
    const auto [width, height] = list.size();
    const glm::mat4 projection =
        rows == Rows::FromBottom ? glm::ortho(0.0f, width, 0.0f, height) : glm::ortho(0.0f, width, height, 0.0f);
    // Scissors need only the projection's scale and offset. For a list 200 wide, x becomes x *
    // 0.01 - 1, so 50 lands at -0.5.
    const Transform toDevice = translation(Vec2(projection[3])) * scaling({projection[0].x, projection[1].y});

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    for (const unsigned attribute : {Shader::POSITION, Shader::UV, Shader::COLOR}) glEnableVertexAttribArray(attribute);
    // Makes the first batch call `use` even when its shader served the last list, whose projection
    // may have been another.
    shaderInUse_ = nullptr;
    for (const DrawList::Batch& batch : list.batches_) {
        applyScissor(transformed(batch.state.scissor, toDevice), viewport);
        applyStencil(batch.state);
        bindMaterial(batch, &projection[0].x);
        drawBatch(list, batch);
    }
    // Clears obey these, so they are left open.
    glDisable(GL_SCISSOR_TEST);
    applyStencil({});
}

// The stencil holds how many clips each pixel is inside, and a batch touches only pixels whose
// count equals its depth. Raising at depth 0 turns 0 into 1, and lowering at depth 1 turns it
// back. Where a mask's quads overlap, a pixel still counts once, since it no longer matches after
// the first. Masks keep the test on even at depth 0, because GL changes no stencil while it is
// off.
void Renderer::applyStencil(const DrawList::State& state) {
    using enum DrawList::StencilUse;
    const bool paints = state.stencilUse == Test;
    glColorMask(paints, paints, paints, paints);
    setEnabled(GL_STENCIL_TEST, !paints || state.depth > 0);
    glStencilFunc(GL_EQUAL, state.depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.stencilUse == Raise ? GL_INCR : GL_DECR);
}

void Renderer::bindMaterial(const DrawList::Batch& batch, const float* projection) {
    const bool isMask = batch.state.stencilUse != DrawList::StencilUse::Test;
    const Shader* shader = batch.custom.shader ? batch.custom.shader : isMask ? maskShader_ : pictureShader_;
    if (std::exchange(shaderInUse_, shader) != shader) shader->use(projection);
    // Set for every mask batch, since masks in a row share a shader but may differ in threshold.
    if (isMask) shader->set("u_threshold", batch.state.threshold);
    for (const auto& [name, value] : batch.custom.uniforms) shader->set(name, value);

    glBindTexture(GL_TEXTURE_2D, (batch.texture ? batch.texture : white_)->handle());
    applyBlend(batch.blend);
}

void Renderer::drawBatch(const DrawList& list, const DrawList::Batch& batch) {
    // The pointers start at the batch's own first vertex, so its 16-bit indices count from there:
    // in a batch that begins at vertex 70000, index 0 means 70000. GL reads the list's memory
    // during the draw call, so no buffer object may be bound here.
    const DrawList::Vertex& first = list.vertices_[batch.firstVertex];
    glVertexAttribPointer(Shader::POSITION, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(Shader::UV, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    glVertexAttribPointer(Shader::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    if (batch.custom.shader) {
        glDrawArrays(GL_POINTS, 0, batch.vertexCount);
    } else {
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_SHORT, &list.indices_[batch.firstIndex]);
    }
}

// Made at the first call and never destroyed, so no GL objects are released through it at exit.
Renderer& renderer() {
    static auto& instance = *new Renderer;
    return instance;
}

}  // namespace engine
