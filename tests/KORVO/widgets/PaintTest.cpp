/*
 * Painting is checked on the paint layer's own texture after simulated drags and taps, and the
 * brush and flood fill are also tested on their own. A small grid picture supplies closed cells
 * and an outer area, so the colour at a point tells whether paint crossed a line. The fixture's
 * readings go through the layer added last, which matters where two layers are used.
 */
#include "KORVO/widgets/KORVO_MaskedPaintNode.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace {

constexpr Color4 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, NOTHING{};

/// A clear picture with a grid of black lines, `cells` by `cells`, inside a margin of one cell.
Image gridPicture(int cells, int cellSide) {
    // With 2 cells of 50 the picture is 200 pixels square and has lines at 50, 100 and 150. The
    // loops include their upper bound so that the last line closes the grid.
    Image image((cells + 2) * cellSide, (cells + 2) * cellSide);
    for (int y = cellSide; y <= (cells + 1) * cellSide; ++y) {
        for (int x = cellSide; x <= (cells + 1) * cellSide; ++x) {
            if (x % cellSide == 0 || y % cellSide == 0) image.at(x, y) = {0, 0, 0, 255};
        }
    }
    return image;
}

class PaintTest : public EngineTest {
protected:
    /// Its four cells lie between 200, 300 and 400 on both axes.
    KORVO_MaskedPaintNode* addLayer(enPaintModality modality) {
        const std::string file = files::writableDirectory() + "grid.png";
        gridPicture(2, 50).save(file);
        layer_ = KORVO_MaskedPaintNode::create(true);
        layer_->setImageToPaint(file);
        // The position and the scale of 2 turn picture pixel 50 into 100 + 2 * 50 = 200, and 100
        // and 150 into 300 and 400.
        layer_->setImagePosition({100, 100});
        layer_->setImageScale(2);
        layer_->setPaintModality(modality);
        scene()->addChild(layer_);
        return layer_;
    }

    // Reads the texture that takes the paint, not the window, so the colours are those of the
    // strokes.
    Color4 paintAt(Vec2 point) const { return layer_->getRenderTexture()->target().readPixel(point); }

    // Refers to the layer added last and does not own it; paintAt() needs it to be set.
    KORVO_MaskedPaintNode* layer_ = nullptr;
};

}  // namespace

TEST_F(PaintTest, AreaPaintingStaysInTheAreaFirstTouched) {
    addLayer(enPaintModality::Area);
    // The stroke starts in one cell, crosses its neighbour and leaves the grid, but may colour the
    // first cell alone.
    player().drag({250, 250}, {600, 250}, 0.5f);
    EXPECT_EQ(paintAt({280, 250}), RED);
    EXPECT_EQ(paintAt({350, 250}), NOTHING);
    EXPECT_EQ(paintAt({550, 250}), NOTHING);

    layer_->setBrushColor(BLUE);
    // Starting outside the grid selects the area around it. That area joins up round the cells, so
    // paint appears on both sides while the cell crossed on the way stays clear.
    player().drag({600, 350}, {120, 350}, 0.5f);
    EXPECT_EQ(paintAt({550, 350}), BLUE);
    EXPECT_EQ(paintAt({350, 350}), NOTHING);
    EXPECT_EQ(paintAt({160, 350}), BLUE);
}

TEST_F(PaintTest, TheBucketFillsOneInnerAreaAndLayersKeepTheirOwnMasks) {
    auto* first = addLayer(enPaintModality::Bucket);
    // The outer area is no target for the bucket, so this tap has to leave it empty.
    player().tap({120, 120});
    player().tap({350, 250});
    EXPECT_EQ(paintAt({390, 210}), RED);
    EXPECT_EQ(paintAt({290, 250}), NOTHING);
    EXPECT_EQ(paintAt({120, 120}), NOTHING);

    addLayer(enPaintModality::Bucket)->setBrushColor(BLUE);
    player().tap({350, 250});
    EXPECT_EQ(paintAt({350, 250}), BLUE);
    layer_->removeFromParent();
    player().tap({120, 120});
    // The layer that this pointed to has been removed, so it must be turned back to the first
    // before paint is read again.
    layer_ = first;
    // Clearing the old red first means that the red found below comes from the new tap, filled
    // with the first layer's own mask.
    layer_->clearPaint();
    player().tap({350, 250});
    EXPECT_EQ(paintAt({350, 250}), RED);
}

TEST_F(PaintTest, TheRubberErasesAndThePaintingCanBeSavedAndLoaded) {
    addLayer(enPaintModality::Free)->renderScreenshot(Image(700, 700, BLUE));
    // Loading puts the blue picture into the painting, which gives the rubber something to erase.
    layer_->loadRenderTexture();
    layer_->setBrushRubber(true);
    player().drag({50, 250}, {600, 250}, 0.5f);
    player().tap({600, 600});
    player().tap({100, 600}, 10);
    const auto samples = [this] { return std::vector{paintAt({300, 250}), paintAt({600, 600}), paintAt({100, 600})}; };
    EXPECT_EQ(samples(), (std::vector{NOTHING, NOTHING, BLUE}));

    layer_->saveRenderTexture();
    // Saving leaves the painting empty, so the blue found after loading must come from what was
    // saved.
    EXPECT_EQ(paintAt({100, 600}), NOTHING);
    layer_->loadRenderTexture();
    player().frame();
    EXPECT_EQ(samples(), (std::vector{NOTHING, NOTHING, BLUE}));
}

TEST_F(PaintTest, TheBrushSpacesItsPointsByModalityInPixelsOfTheScreen) {
    for (const float density : {1.0f, 2.0f}) {
        SCOPED_TRACE(density);
        stage().setPixelsPerPoint(density);
        auto* brush = KORVO_PaintNode::create();
        // The brush keeps its state from one line to the next, which the stamps below depend on.
        const auto pointsOver = [=](float distance) {
            brush->createLine({0, 0}, {distance, 0});
            return brush->waitingPoints().size();
        };
        // Four whole pixels apart on the screen.
        EXPECT_EQ(pointsOver(40 / density), 10u);
        // Only whole steps count: 7.9 pixels hold one step of 4. A line of no length still gives
        // one point, so a tap leaves a mark.
        EXPECT_EQ(pointsOver(7.9f / density), 1u);
        EXPECT_EQ(pointsOver(0), 1u);
        // Twice the point's size apart: for this brush 64 points, since its size on the screen grows alike.
        brush->setBrushModality(KORVO_Brush_Modality::Stamps);
        // Distance is carried over between lines: 40 is short of 64, 80 gives a stamp and leaves
        // 16, and 16 + 40 = 56 is short again.
        EXPECT_EQ(pointsOver(40), 0u);
        EXPECT_EQ(pointsOver(40), 1u);
        EXPECT_EQ(pointsOver(40), 0u);
    }
    // The density belongs to the stage and not to the brush, so it is put back.
    stage().setPixelsPerPoint(1);
}

TEST_F(PaintTest, TheFloodFillNumbersAnyCountOfAreasAndNoOutline) {
    constexpr int CELLS = 12, SIDE = 10;
    Image picture = gridPicture(CELLS, SIDE);
    KORVO_FloodFill fill;
    fill.setup(picture.width(), picture.height(), 4, picture.bytes());
    // A point on a line and a point outside the picture belong to no area, and both give null.
    EXPECT_EQ(fill.startFilling({SIDE, 55}, RED, NOTHING), nullptr);
    EXPECT_EQ(fill.startFilling({-1, 55}, RED, NOTHING), nullptr);

    // The second round has to find the same numbers as the first, so filling does not use them up.
    for (int round = 0; round < 2; ++round) {
        for (int cell = 0; cell < CELLS * CELLS; ++cell) {
            // Cell 13 has its corner at (20, 20) and is touched at (25, 25). Its mask has tag 14
            // and starts at (21, 20), 9 pixels a side, since the line takes one of the ten.
            const Vec2 corner = Vec2(1 + cell % CELLS, 1 + cell / CELLS) * float(SIDE);
            const Sprite* mask = fill.startFilling(corner + 5.0f, RED, NOTHING);
            ASSERT_NE(mask, nullptr);
            EXPECT_EQ(mask->getTag(), cell + 1);
            EXPECT_EQ(mask->getBoundingBox(), Rect(corner + Vec2(1, 0), {SIDE - 1, SIDE - 1}));
        }
    }
}
