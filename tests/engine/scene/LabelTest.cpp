/*
 * Lays out labels and checks them by their lines and by the pixels they leave on the screen. The
 * fixture centres labels at (384, 512), and inkBox() turns a screenshot into the box that holds
 * one exact colour, from which the tests read wrapping, alignment, line spacing and shadow. Text
 * that the named font cannot serve, or a font path that is no real file, must lead to the system
 * font.
 */
#include <sys/stat.h>

#include <optional>

#include "engine/platform/Files.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class LabelTest : public EngineTest {
protected:
    Label* addLabel(const std::string& text, Size dimensions = {}) {
        Label* label = Label::createWithTTF(text, "Trebuchet MS.ttf", 40);
        label->setDimensions(dimensions);
        label->setPosition(384, 512);
        scene()->addChild(label);
        return label;
    }

    /// The box around the pixels of the screen that have exactly this colour.
    Rect inkBox(Color3 ink = WHITE) {
        // Image rows count downwards and world coordinates upwards, so each row is flipped: in a
        // picture 1024 high, row 300 becomes y 723. Only rows 300 to 699 are searched, so ink
        // outside them goes unseen. Blended edge pixels do not match the colour, which makes the
        // box slightly tighter than the glyphs. With no match the box is empty.
        const Image image = screenshot();
        std::optional<Rect> box;
        for (int y = 300; y < 700; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const Rect pixel(x, image.height() - 1 - y, 1, 1);
                if (image.at(x, y).rgb() == ink) box = box ? box->united(pixel) : pixel;
            }
        }
        return box.value_or(Rect());
    }
};

}  // namespace

TEST_F(LabelTest, WrapsWithinItsWidthAndLosesNothing) {
    const std::pair<std::string, bool> cases[] = {{"one two three four five six", false},
                                                  {"Donaudampfschifffahrtsgesellschaft", false},
                                                  {"インターネットに接続されていません。", true},
                                                  {"Нет подключения к сети", true}};
    // Takes a copy of each case, because the spaces are erased from the text below.
    for (auto [text, needsSystemFont] : cases) {
        const Label* label = addLabel(text, {200, 0});
        std::string joined;
        for (const auto& line : label->getLines()) joined += line.text;
        // A break may swallow the space it falls on, so the texts are compared without spaces.
        std::erase(joined, ' ');
        std::erase(text, ' ');

        EXPECT_EQ(joined, text);
        EXPECT_GT(label->getLines().size(), 1u) << text;
        EXPECT_EQ(label->usesSystemFont(), needsSystemFont) << text;
        const Rect ink = inkBox();
        EXPECT_GT(ink.size.width, 120) << text;
        // Uniting the label's box with the ink leaves its size unchanged only if no ink sticks
        // out.
        EXPECT_EQ(label->getBoundingBox().united(ink).size, label->getBoundingBox().size) << text;
        // The next label stands in the same place, and this one's ink would be counted with it.
        scene()->removeAllChildren();
    }
    EXPECT_EQ(addLabel("one two three", {150, 0})->getLines()[1].text, "three");
}

// A box of 400 by 300 centred at (384, 512) spans x 184 to 584 and y 362 to 662. The tolerances
// leave room for the space between a glyph and its line.
TEST_F(LabelTest, AlignsSpacesAndCastsAShadow) {
    Label* label = addLabel("H\nH", {400, 300});
    const Rect topLeft = inkBox();
    EXPECT_NEAR(topLeft.minX(), 184, 8);
    EXPECT_NEAR(topLeft.maxY(), 662, 16);

    label->setAlignment(TextHAlign::Right, TextVAlign::Bottom);
    label->setLineSpacing(25);
    const Rect bottomRight = inkBox();
    EXPECT_NEAR(bottomRight.maxX(), 584, 8);
    EXPECT_NEAR(bottomRight.minY(), 362, 16);
    // Two lines have one gap between them, so a spacing of 25 adds 25 to the height once.
    EXPECT_NEAR(bottomRight.size.height, topLeft.size.height + 25, 1);

    label->enableShadow({255, 0, 0, 255}, {-30, -10});
    // The shadow is found by its own colour, and its box must be that of the text shifted by the
    // offset.
    EXPECT_TRUE(isNear(inkBox({255, 0, 0}).origin, bottomRight.origin - Vec2(30, 10), 1));
}

// A pipe that nothing writes to, where a font was, would hold up the label that opened it until something did.
TEST_F(LabelTest, APipeWhereAFontWasGivesTheSystemFontAtOnce) {
    const std::string pipe = files::writableDirectory() + "pipe.ttf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Label* label = Label::createWithTTF("text", pipe, 20);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->usesSystemFont());
}
