#pragma once

#include "KORVO/widgets/KORVO_FloodFill.h"
#include "KORVO/widgets/KORVO_PaintNode.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"

enum class enPaintModality {
    Area,    // Only inside the closed area that the finger first touched.
    Bucket,  // A touch fills its area.
    Free,
};

/// A window-sized layer that keeps what is painted on it, over an outlined picture. Paint reaches it only while it
/// is visible.
class KORVO_MaskedPaintNode : public Node {
public:
    /// Without a stencil nothing limits the brush.
    static KORVO_MaskedPaintNode* create(bool withStencil) { return makeAndInit<KORVO_MaskedPaintNode>(withStencil); }
    bool init(bool withStencil);
    void onEnter() override;

    void setImageToPaint(const std::string& file);
    void setImagePosition(Vec2 position);
    void setImageScale(float scale);
    /// Limits painting to where this picture is opaque.
    void setWholeAreaMask(const std::string& file);
    enPaintModality getPaintModality() const { return modality_; }
    void setPaintModality(enPaintModality modality);
    /// Finds the area around the picture's outlines, which so becomes area 1.
    void boardTextureComputation();

    bool setBrushTexture(const std::string& file) { return brush_->setBrushTexture(file); }
    void setBrushDimension(float dimension) { brush_->setBrushDimension(dimension); }
    Color4 getBrushColor() const { return brush_->getBrushColor(); }
    void setBrushColor(Color4 color) { brush_->setBrushColor(color); }
    /// After `setBrushTexture`, which turns it off.
    void setBrushRubber(bool erases) { brush_->setBrushRubber(erases); }
    void setBrushModality(KORVO_Brush_Modality modality) { brush_->setBrushModality(modality); }
    void setBrushPredefinedType(KORVO_Brush_Type type) { brush_->setBrushPredefinedType(type); }
    void setEnablePaint(bool enable) { brush_->setEnablePaint(enable); }
    void setEnable3DTouch(bool enable) { brush_->setEnable3DTouch(enable); }

    /// The painting. Draw a node into it with its `render`.
    RenderTexture* getRenderTexture() const { return painting_; }
    /// A point of the window in the picture's space.
    Vec2 convertPointInRenderTexture(Vec2 point) const;
    void clearPaint() { painting_->target().clear(); }
    /// Saves the painting in the data folder and then, unless that failed, clears it.
    void saveRenderTexture();
    /// Brings a saved painting back at the next step.
    void loadRenderTexture();
    /// Replaces the painting with the image.
    void renderScreenshot(const Image& image);
    void saveScreen() {}

    // Requests to clear the screen's and the painting's stencil, and the commands that carry them out.
    void clearStencil() { screenStencilAsked_ = true; }
    void clearStencilRT() { paintingStencilAsked_ = true; }
    void clearStencilCommand();
    void clearStencilRenderTextureCommand();

    bool getDisableDispatcher() const { return disableDispatcher_; }
    void setDisableDispatcher(bool disable) { disableDispatcher_ = disable; }
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch) { brush_->onTouchMoved(touch); }
    void onTouchEnded(const Touch& touch) { brush_->onTouchEnded(touch); }
    void onTouchCancelled(const Touch& touch) { brush_->onTouchCancelled(touch); }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    Sprite* maskAtPixel(Vec2 pixel, Color4 inside, Color4 outside);
    Sprite* maskUnder(const Touch& touch, Color4 inside);
    bool isOuterArea(const Sprite* mask) const;
    void limitToAreaUnder(const Touch& touch);
    void fillAreaUnder(const Touch& touch);
    void replacePainting(Sprite* picture);

    bool hasStencil_ = false;
    bool disableDispatcher_ = false;
    bool screenStencilAsked_ = false;
    bool paintingStencilAsked_ = false;
    enPaintModality modality_ = enPaintModality::Area;
    Vec2 picturePosition_{0, 0};

    RefPtr<RenderTexture> painting_;
    RefPtr<Node> holder_;        // The empty stencil of free painting.
    RefPtr<ClippingNode> clip_;  // Not a child: it is drawn into the painting.
    RefPtr<KORVO_PaintNode> brush_;
    RefPtr<Sprite> picture_;
    RefPtr<Sprite> fill_;
    RefPtr<TouchListener> listener_;
    Image pictureImage_;
    std::unique_ptr<KORVO_FloodFill> floodFill_;
};
