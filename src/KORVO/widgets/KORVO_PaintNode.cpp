/*
 * Turns touches into brush points and draws them as point sprites. The touch methods pass segments
 * to `createLine`, which fills `points_`; `draw` hands these to the draw list and empties them.
 * `drawnSinceLastMove_` ties the two together: a move is taken only after a drawing, so that it
 * does not replace points still waiting.
 */
#include "KORVO/widgets/KORVO_PaintNode.h"

#include "engine/render/DrawList.h"

namespace {

constexpr float DEFAULT_DIMENSION = 50;

constexpr const char* paintNodeType1_vert = R"(
    uniform mat4 u_projection;
    uniform float u_pointSize;
    uniform lowp vec4 u_fragmentColor;
    attribute vec3 a_position;
    varying lowp vec4 v_color;
    void main() {
        gl_Position = u_projection * vec4(a_position.xy, 0.0, a_position.z);
        gl_PointSize = u_pointSize;
        v_color = u_fragmentColor;
    })";

constexpr const char* paintNodeType1_frag = R"(
    precision lowp float;
    uniform sampler2D u_texture;
    uniform mat2 u_rotation;
    varying lowp vec4 v_color;
    void main() {
        vec2 fromCentre = (gl_PointCoord - 0.5) * vec2(1.0, -1.0);  // A render texture is drawn upside down.
        gl_FragColor = v_color * texture2D(u_texture, u_rotation * fromCentre + 0.5);
    })";

}  // namespace

bool KORVO_PaintNode::init() {
    setBrushPredefinedType(KORVO_Brush_Type::Round);
    setBrushDimension(DEFAULT_DIMENSION);
    shader_ = Shader::create(paintNodeType1_vert, paintNodeType1_frag);
    listener_ = TouchListener::forwardingTo(this);
    // The texture check catches a default picture that did not load, which
    // `setBrushPredefinedType` does not report.
    return shader_ && texture_;
}

void KORVO_PaintNode::onEnter() {
    Node::onEnter();
    // Both switches are read on entering, so a later change waits for the next time.
    listener_->swallows = notPassThrough_;
    if (!disableDispatcher_) dispatcher().add(listener_, this);
}

bool KORVO_PaintNode::setBrushTexture(const std::string& file) {
    Texture* texture = textures().load(file);
    setTexture(texture);
    return texture != nullptr;
}

void KORVO_PaintNode::setTexture(Texture* texture) {
    // Giving the present picture again changes nothing, so the rubber stays as it is.
    if (!texture || texture == texture_) return;
    texture_ = texture;
    setBrushRubber(false);
}

void KORVO_PaintNode::setBrushPredefinedType(KORVO_Brush_Type type) {
    setBrushTexture(format("Brush_%d.png", static_cast<int>(type) + 1));
    rotates_ = type == KORVO_Brush_Type::Crayon;
    // Replaces a step given by `setPixelStep`, which therefore has to come later.
    pixelStep_ = rotates_ ? 12 : 4;
}

// A line gets at least one point, so a tap leaves a dot; 50 pixels at step 4 give 12. Stamps add
// up the distance over several segments: with a point of 40 pixels, moves of 30 give none at 30
// and 60 and one at 90, where the sum starts again from 0.
int KORVO_PaintNode::pointCountFor(int pixels) {
    if (modality_ == KORVO_Brush_Modality::Line) return std::max(1, pixels / std::max(1, pixelStep_));
    if (modality_ == KORVO_Brush_Modality::Stamps) {
        stampDistance_ += pixels;
        if (stampDistance_ < 2 * pointPixels()) return 0;
        stampDistance_ = 0;
    }
    return 1;
}

void KORVO_PaintNode::createLine(Vec2 from, Vec2 to) {
    points_.clear();
    const int count = pointCountFor(static_cast<int>(glm::distance(from, to) * stage().pixelsPerPoint()));
    for (int i = 0; i < count; ++i) points_.push_back(from + (to - from) * (static_cast<float>(i) / count));
}

bool KORVO_PaintNode::onTouchBegan(const Touch& touch) {
    if (!follows(touch) || !enablePaint_) return false;
    const Vec2 point = lastPoints_[touch.id] = convert(touch.location);
    tapPending_ = true;
    if (modality_ != KORVO_Brush_Modality::SingleStamp) return true;
    createLine(point, point);
    return false;
}

void KORVO_PaintNode::onTouchMoved(const Touch& touch) {
    // A dropped move leaves the last point alone, so the next one taken draws from where the line
    // stopped.
    if (!follows(touch) || !enablePaint_ || !std::exchange(drawnSinceLastMove_, false)) return;
    const Vec2 point = convert(touch.location);
    createLine(std::exchange(lastPoints_[touch.id], point), point);
    tapPending_ = false;
}

void KORVO_PaintNode::onTouchEnded(const Touch& touch) {
    // A touch with no move taken has drawn nothing yet, so its dot is made here.
    if (follows(touch) && std::exchange(tapPending_, false)) createLine(lastPoints_[touch.id], convert(touch.location));
}

void KORVO_PaintNode::onTouchCancelled(const Touch&) {
    tapPending_ = false;
    points_.clear();
}

void KORVO_PaintNode::draw(DrawList& list, const Transform& toWorld) {
    // Set even when no points wait; otherwise no move could be taken to make the first ones.
    drawnSinceLastMove_ = true;
    if (points_.empty()) return;

    const Color4F ink = Color4F::from(brushColor_.premultiplied());
    // One angle serves all points of this drawing.
    const float degrees = rotates_ ? random::between(0, 360) : brushAngle_;
    list.addPoints({texture_, blend_}, toWorld, points_,
                   {shader_,
                    {{"u_pointSize", pointSize() * list.pixelsPerPoint()},
                     {"u_fragmentColor", glm::vec4(ink.r, ink.g, ink.b, ink.a)},
                     {"u_rotation", glm::mat2(rotation(degrees))}}});
    points_.clear();
}
