#pragma once

#include <array>

#include "KORVO/Engine.h"
#include "engine/render/Shader.h"

enum class KORVO_Brush_Modality { Line, Stamps, SingleStamp };
enum class KORVO_Brush_Type { Round, Crayon, Soft };

/// A brush: turns a finger's path into points and draws each once, as the tinted brush picture. It is meant to be
/// drawn into a render texture, which keeps them.
class KORVO_PaintNode : public Node {
public:
    static KORVO_PaintNode* create() { return makeAndInit<KORVO_PaintNode>(); }
    bool init();
    void onEnter() override;

    /// A new picture also turns the rubber off. A file that does not load leaves the old brush and gives false.
    bool setBrushTexture(const std::string& file);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    void setBrushPredefinedType(KORVO_Brush_Type type);
    /// In percent of the brush picture's height, before the brush scale.
    void setBrushDimension(float dimension) { brushSize_ = brushScale_ * dimension; }
    Color4 getBrushColor() const { return brushColor_; }
    void setBrushColor(Color4 color) { brushColor_ = color; }
    void setBrushRubber(bool erases) { blend_ = erases ? Blend::Erase : Blend::Normal; }
    void rotateBrushTexture(float degrees) { brushAngle_ = degrees; }

    KORVO_Brush_Modality getBrushModality() const { return modality_; }
    void setBrushModality(KORVO_Brush_Modality modality) { modality_ = modality; }
    bool getDisableDispatcher() const { return disableDispatcher_; }
    void setDisableDispatcher(bool disable) { disableDispatcher_ = disable; }
    bool getEnablePaint() const { return enablePaint_; }
    void setEnablePaint(bool enable) { enablePaint_ = enable; }
    float getBrushScale() const { return brushScale_; }
    void setBrushScale(float scale) { brushScale_ = scale; }
    bool getNotPassThrough() const { return notPassThrough_; }
    void setNotPassThrough(bool swallows) { notPassThrough_ = swallows; }
    int getPixelStep() const { return pixelStep_; }
    void setPixelStep(int step) { pixelStep_ = step; }
    bool getEnable3DTouch() const { return enable3DTouch_; }
    void setEnable3DTouch(bool enable) { enable3DTouch_ = enable; }

    /// Replaces the points that wait to be drawn with those of a segment, whose end is left to the next one.
    void createLine(Vec2 from, Vec2 to);
    const std::vector<Vec2>& waitingPoints() const { return points_; }
    Vec2 convert(Vec2 world) const { return convertToNodeSpace(world); }

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    float pointSize() const { return brushSize_ / 100 * texture_->size().height; }
    float pointPixels() const { return pointSize() * stage().pixelsPerPoint(); }
    /// The step, the point size and so the distance are in pixels of the screen.
    int pointCountFor(int pixels);
    bool follows(const Touch& touch) const { return touch.id >= 0 && touch.id < std::ssize(lastPoints_); }

    RefPtr<Shader> shader_;
    RefPtr<Texture> texture_;
    RefPtr<TouchListener> listener_;
    float brushSize_ = 0;
    float brushScale_ = 1;
    float brushAngle_ = 0;
    Color4 brushColor_{255, 0, 0, 255};
    Blend blend_ = Blend::Normal;
    KORVO_Brush_Modality modality_ = KORVO_Brush_Modality::Line;
    int pixelStep_ = 4;
    bool rotates_ = false;
    bool disableDispatcher_ = false;
    bool enablePaint_ = true;
    bool notPassThrough_ = true;
    bool enable3DTouch_ = true;

    std::vector<Vec2> points_;
    std::array<Vec2, 10> lastPoints_;  // By finger.
    float stampDistance_ = 0;
    bool drawnSinceLastMove_ = false;
    bool tapPending_ = false;
};
