/*
 * Lets the user paint on a window-sized render texture, kept within areas of a picture by masks
 * from a flood fill. A touch first prepares the mask or the fill that `modality_` calls for and
 * then goes on to the brush. `draw` renders the clipped brush, and any fill, into the painting.
 * The picture, its mask and the brush have to share position and scale, or the paint would miss
 * the lines.
 */
#include "KORVO/widgets/KORVO_MaskedPaintNode.h"

#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int PICTURE_TAG = 100;
constexpr int OUTER_AREA = 1;
constexpr Color4 CLEAR{0, 0, 0, 0};
constexpr Color4 SOLID{0, 0, 0, 255};
// This pixel stands for everything outside the drawing, so a picture's outer area must reach it.
const Vec2 OUTER_PIXEL{1, 1};

std::string savedPaintingPath() {
    return files::writableDirectory() + "DrawingTexture.png";
}

}  // namespace

bool KORVO_MaskedPaintNode::init(bool withStencil) {
    const Size window = stage().windowSize();
    hasStencil_ = withStencil;
    painting_ = RenderTexture::create(window, withStencil ? Stencil::Yes : Stencil::No, stage().pixelsPerPoint());
    brush_ = KORVO_PaintNode::create();
    if (!painting_ || !brush_) return false;
    painting_->setPosition(window.toVec2() / 2.0f);
    addChild(painting_);
    holder_ = Node::create();
    addChild(holder_);

    clip_ = ClippingNode::create();
    clip_->setAlphaThreshold(0.05f);
    // Touches reach the brush through this node's own handlers, after the mask is ready.
    brush_->setDisableDispatcher(true);
    clip_->addChild(brush_);
    listener_ = TouchListener::forwardingTo(this);
    return true;
}

void KORVO_MaskedPaintNode::onEnter() {
    Node::onEnter();
    if (!disableDispatcher_) dispatcher().add(listener_, this);
}

void KORVO_MaskedPaintNode::setImageToPaint(const std::string& file) {
    clearStencil();
    removeChildByTag(PICTURE_TAG);
    // The old filler goes before `pictureImage_` is replaced, since it was set up with a pointer
    // to those bytes. If the sprite does not load, the new filler stays without an image, and
    // `maskAtPixel` avoids it by testing `picture_`.
    floodFill_ = std::make_unique<KORVO_FloodFill>();
    picture_ = Sprite::create(file);
    if (!picture_) return;
    picture_->setAnchorPoint({0, 0});
    picture_->setPosition(picturePosition_);
    // Position and scale come from stored values, so they may be set before there is a picture.
    picture_->setScale(clip_->getScale());
    addChild(picture_, 0, PICTURE_TAG);

    pictureImage_ = Image::load(file).value_or(Image());
    floodFill_->setup(pictureImage_.width(), pictureImage_.height(), sizeof(Color4), pictureImage_.bytes());
    if (hasStencil_) boardTextureComputation();
}

void KORVO_MaskedPaintNode::setImagePosition(Vec2 position) {
    picturePosition_ = position;
    if (picture_) picture_->setPosition(position);
    clip_->setPosition(position);
}

void KORVO_MaskedPaintNode::setImageScale(float scale) {
    if (picture_) picture_->setScale(scale);
    clip_->setScale(scale);
    brush_->setBrushScale(scale);
}

void KORVO_MaskedPaintNode::setWholeAreaMask(const std::string& file) {
    clearStencil();
    Sprite* mask = Sprite::create(file);
    if (!mask) return;
    mask->setAnchorPoint({0, 0});
    clip_->setStencil(mask);
    clip_->setPosition(picturePosition_);
}

void KORVO_MaskedPaintNode::setPaintModality(enPaintModality modality) {
    modality_ = modality;
    clip_->setInverted(modality == enPaintModality::Free);
    if (modality != enPaintModality::Free) return;
    clearStencil();
    clearStencilRT();
    // An inverted clip shows what its stencil leaves uncovered. `holder_` is created empty, so as
    // the stencil it lets paint go everywhere.
    clip_->setStencil(holder_);
}

void KORVO_MaskedPaintNode::boardTextureComputation() {
    // Its mask covers everything else instead, so that an inverted clip also lets paint beyond the picture's edges.
    maskAtPixel(OUTER_PIXEL, CLEAR, SOLID);
}

Vec2 KORVO_MaskedPaintNode::convertPointInRenderTexture(Vec2 point) const {
    return picture_ ? picture_->convertToNodeSpace(point) : point;
}

/// The flood fill counts pixels; the mask that comes back is placed in the picture's points.
Sprite* KORVO_MaskedPaintNode::maskAtPixel(Vec2 pixel, Color4 inside, Color4 outside) {
    Sprite* mask = picture_ ? floodFill_->startFilling(pixel, inside, outside) : nullptr;
    if (!mask) return nullptr;
    const float density = picture_->getTexture()->pixelsPerPoint();
    // With 2 pixels to the point, a mask at pixel (100, 40) is halved in size and placed at point
    // (50, 20).
    mask->setScale(1 / density);
    mask->setPosition(mask->getPosition() / density);
    return mask;
}

// Needs a picture; both callers test for one. With 2 pixels to the point, a touch at (30, 10) in
// the picture fills from pixel (60, 20).
Sprite* KORVO_MaskedPaintNode::maskUnder(const Touch& touch, Color4 inside) {
    const float density = picture_->getTexture()->pixelsPerPoint();
    return maskAtPixel(convertPointInRenderTexture(touch.location) * density, inside, CLEAR);
}

bool KORVO_MaskedPaintNode::isOuterArea(const Sprite* mask) const {
    return hasStencil_ && mask->getTag() == OUTER_AREA;
}

// The mask has to be in place before the brush hears the touch, or the first dab would be clipped
// by the old one. The brush's answer decides whether the touch is claimed.
bool KORVO_MaskedPaintNode::onTouchBegan(const Touch& touch) {
    switch (modality_) {
        case enPaintModality::Area: limitToAreaUnder(touch); break;
        case enPaintModality::Bucket: fillAreaUnder(touch); break;
        case enPaintModality::Free: clearStencil(); break;
    }
    return brush_->onTouchBegan(touch);
}

// A touch beside the picture selects the outer area, but only with a stencil. Whenever no mask
// results, the previous one stays in force.
void KORVO_MaskedPaintNode::limitToAreaUnder(const Touch& touch) {
    if (!picture_) return;
    Sprite* mask = nullptr;
    if (picture_->getBoundingBox().contains(touch.location)) {
        mask = maskUnder(touch, SOLID);
    } else if (hasStencil_) {
        mask = maskAtPixel(OUTER_PIXEL, SOLID, CLEAR);
    }
    if (!mask) return;
    clearStencil();
    clip_->setStencil(mask);
    // The outer area's mask covers the rest of the picture, so it has to be inverted.
    clip_->setInverted(isOuterArea(mask));
}

void KORVO_MaskedPaintNode::fillAreaUnder(const Touch& touch) {
    setEnablePaint(false);
    // Dropped first, so that a touch that fills nothing does not leave the last fill to be drawn
    // again.
    fill_ = nullptr;
    Sprite* mask = picture_ ? maskUnder(touch, getBrushColor()) : nullptr;
    if (!mask || isOuterArea(mask)) return;
    // The fill is rendered on its own and not as a child of the picture, so it must take over the
    // picture's position and scale. A mask scale of 0.5 in a picture scaled to 0.8 gives 0.4.
    mask->setPosition(picture_->convertToWorldSpace(mask->getPosition()));
    mask->setScale(mask->getScale() * picture_->getScale());
    fill_ = mask;
}

void KORVO_MaskedPaintNode::draw(DrawList&, const Transform&) {
    painting_->render(*clip_.get());
    if (fill_) painting_->render(*fill_.get());
}

void KORVO_MaskedPaintNode::saveRenderTexture() {
    // The path is the same for each save, so a cached texture would bring back the older painting
    // on loading. The painting is cleared only if the save succeeds.
    textures().remove(savedPaintingPath());
    if (painting_->target().read().save(savedPaintingPath())) clearPaint();
}

// The work waits until the action runs. Without a saved file the current painting is kept.
void KORVO_MaskedPaintNode::loadRenderTexture() {
    runAction(call([this] {
        Sprite* saved = files::exists(savedPaintingPath()) ? Sprite::create(savedPaintingPath()) : nullptr;
        if (!saved) return;
        // Stretches the saved picture to the painting's size in points, whatever its size in
        // pixels.
        saved->setContentSize(painting_->getContentSize());
        replacePainting(saved);
    }));
}

void KORVO_MaskedPaintNode::renderScreenshot(const Image& image) {
    if (Sprite* picture = Sprite::createWithTexture(Texture::create(image))) replacePainting(picture);
}

// Anchored at its lower left corner, the picture fills the painting from the origin.
void KORVO_MaskedPaintNode::replacePainting(Sprite* picture) {
    clearPaint();
    picture->setAnchorPoint({0, 0});
    painting_->render(*picture);
}

void KORVO_MaskedPaintNode::clearStencilCommand() {
    renderer().clearStencil();
    screenStencilAsked_ = false;
}

void KORVO_MaskedPaintNode::clearStencilRenderTextureCommand() {
    painting_->target().clearStencil();
    paintingStencilAsked_ = false;
}
