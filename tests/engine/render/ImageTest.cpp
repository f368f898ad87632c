/*
 * Runs the PNG decoder over small files held in memory and checks the pixels that come out, then
 * checks how an Image is copied, moved, assigned and built. The byte strings feed both tests, so
 * neither touches the disk. Pixels are read through at(x, y) and compared as whole Color4 values,
 * alpha included.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace std::literals;

namespace {

// Two pixels each, as other programs write them.
constexpr std::string_view PALETTE_WITH_A_CLEAR_ENTRY =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x01\x03\x00\x00\x00\xce\xec\xed\xc9\x00\x00\x00\x06\x50\x4c\x54\x45\xff\x00\x00\x00\x00\xff\x6c\xa1\xfd\x8e\x00\x00\x00\x02\x74\x52\x4e\x53\xff\x00\xe5\xb7\x30\x4a\x00\x00\x00\x0a\x49\x44\x41\x54\x78\x9c\x63\x70\x00\x00\x00\x42\x00\x41\x29\x37\xf4\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;
constexpr std::string_view GREY_WITH_ALPHA =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x04\x00\x00\x00\x5e\x2b\xb7\x01\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\x38\xf1\xdf\x88\x01\x00\x06\x86\x01\xfa\xd3\x72\xca\x8f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;
constexpr std::string_view COLOURS_WITHOUT_ALPHA =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02\x00\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xe4\x12\x91\x93\x93\x93\x03\x00\x01\xda\x00\x98\xd4\x83\x6e\xe9\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

}  // namespace

// Straight colour keeps its channels when alpha is 0: the clear palette entry must come out as {0,
// 0, 255, 0}, where premultiplied colour would give four zeros. Files without alpha must come out
// with 255.
TEST(ImageTest, DecodesEveryKindOfPngToStraightRgba) {
    const struct {
        std::string_view file;
        Color4 left, right;
    } cases[] = {
        {PALETTE_WITH_A_CLEAR_ENTRY, {255, 0, 0, 255}, {0, 0, 255, 0}},
        {GREY_WITH_ALPHA, {200, 200, 200, 255}, {50, 50, 50, 0}},
        {COLOURS_WITHOUT_ALPHA, {10, 20, 30, 255}, {40, 50, 60, 255}},
    };
    for (const auto& [file, left, right] : cases) {
        const std::optional<Image> image = Image::decode(file);
        // This must stop the test, because the lines below dereference the optional.
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width(), 2);
        ASSERT_EQ(image->height(), 1);
        EXPECT_EQ(image->at(0, 0), left);
        EXPECT_EQ(image->at(1, 0), right);
    }
}

TEST(ImageTest, ACopyIsItsOwnAndAMoveLeavesNothingBehind) {
    Image decoded = *Image::decode(COLOURS_WITHOUT_ALPHA);
    Image copy = decoded;
    // Writing to the copy shows whether the two share pixels: the source must still read 10, 20,
    // 30 here.
    copy.at(0, 0) = {1, 2, 3, 4};
    EXPECT_EQ(decoded.at(0, 0), (Color4{10, 20, 30, 255}));

    Image moved = std::move(decoded);
    // Reading the moved-from image is intended. Image promises more than a valid state after a
    // move: no size and no pixels.
    EXPECT_TRUE(decoded.isEmpty());
    EXPECT_TRUE(decoded.pixels().empty());
    EXPECT_EQ(moved.at(1, 0), (Color4{40, 50, 60, 255}));

    // Here the target already holds pixels, which the assignment has to replace.
    moved = copy;
    EXPECT_TRUE(std::ranges::equal(moved.pixels(), copy.pixels()));
    EXPECT_TRUE(Image(0, 3).isEmpty());
    EXPECT_EQ(Image(2, 2, {9, 9, 9, 9}).at(1, 1), (Color4{9, 9, 9, 9}));
}
