/*
 * Turns a point in an outlined picture into a sprite that covers the area around it.
 * `startFilling` flips the point to a row from the top and reuses the mask of a numbered area, or
 * else takes a new number and floods. The flood paints the caller's pixels and writes the number
 * into `areaTable_`, from which `transferLookupTable` cuts the mask and puts it in the texture
 * cache. `setup` has to come first, since it sizes the table that the rest index.
 */
#include "KORVO/widgets/KORVO_FloodFill.h"

#include <glm/common.hpp>

namespace {

using color = KORVO_FloodFill::color;

constexpr color FILL_COLOR{255, 0, 0};
constexpr int DARKEST_INSIDE = 11;
// `floodfill` returns -1 or 0 when it fills nothing, so the one comparison with this rejects those
// results as well as a lone pixel.
constexpr int SMALLEST_AREA = 2;

int fillsMade = 0;

// Widens before multiplying, so a large picture does not overflow `int`. Rows follow each other
// without padding: pixel (2, 3) of a picture 10 wide with 4 bytes each starts at (3 * 10 + 2) * 4
// = 128.
size_t offsetOf(int x, int y, int width, int bytesPerPixel) {
    return (static_cast<size_t>(y) * width + x) * bytesPerPixel;
}

color colorOf(const unsigned char* pixel) {
    return {pixel[0], pixel[1], pixel[2]};
}

bool isInside(int x, int y, int width, int height) {
    return x >= 0 && y >= 0 && x < width && y < height;
}

}  // namespace

KORVO_FloodFill::KORVO_FloodFill() : serial_(++fillsMade) {}

KORVO_FloodFill::~KORVO_FloodFill() {
    for (int area = 1; area <= areaCount_; ++area) textures().remove(maskKey(area));
}

// Clears the table but lets `areaCount_` run on. Areas of a second picture thus get fresh numbers
// and mask keys, and the destructor still reaches the masks of the first.
void KORVO_FloodFill::setup(int width, int height, int bytesPerPixel, unsigned char* pixels) {
    width_ = width;
    height_ = height;
    bytesPerPixel_ = bytesPerPixel;
    pixels_ = pixels;
    areaTable_.assign(static_cast<size_t>(width) * height, 0);
}

Sprite* KORVO_FloodFill::startFilling(Vec2 point, Color4 inside, Color4 outside) {
    if (!Rect(0, 0, width_, height_).contains(point)) return nullptr;
    const int x = point.x;
    const int y = height_ - point.y;
    // A point on the bottom edge passes the rectangle but not this: in a picture 100 high, 0 from
    // the bottom becomes row 100, one past the last.
    if (!isInside(x, y, width_, height_)) return nullptr;
    if (const int known = areaAt(x, y)) return maskSprite(known);

    // Counted before the flood, which stamps the current number on the pixels it reaches. A failed
    // fill gives the number back; it has reached no neighbour, so no stamp is left behind.
    ++areaCount_;
    if (floodfill(x, y, pixels_, width_, height_, bytesPerPixel_, FILL_COLOR) < SMALLEST_AREA) {
        --areaCount_;
        return nullptr;
    }
    // The flood numbers only the neighbours it steps to, so the starting pixel gets its number
    // here.
    areaAt(x, y) = areaCount_;
    return transferLookupTable(inside, outside);
}

int KORVO_FloodFill::floodfill(int x, int y, unsigned char* pixels, int width, int height, int bytesPerPixel,
                               color fill) {
    const auto pixelAt = [=](glm::ivec2 at) { return pixels + offsetOf(at.x, at.y, width, bytesPerPixel); };
    // With four bytes per pixel a dark pixel must also be fully opaque to stop the fill, so the
    // soft edge of an outline can be filled.
    const auto isBorder = [&](glm::ivec2 at) {
        return isBorderColor(colorOf(pixelAt(at))) && (bytesPerPixel < 4 || pixelAt(at)[3] == 255);
    };
    const auto isFilled = [&](glm::ivec2 at) { return compareUsingColor(colorOf(pixelAt(at)), fill); };
    // Bounded by both the given picture and the one from `setup`, because each step touches the
    // pixels and `areaTable_` alike.
    const auto exists = [&](glm::ivec2 at) {
        return isInside(at.x, at.y, std::min(width, width_), std::min(height, height_));
    };
    if (busy_ || !exists({x, y}) || isBorder({x, y})) return -1;
    if (isFilled({x, y})) return 0;

    busy_ = true;
    int count = 0;
    // An explicit stack, so a large area cannot exhaust the call stack. The fill spreads to four
    // neighbours, not diagonally, and so does not slip between outline pixels that touch at
    // corners.
    for (std::vector<glm::ivec2> waiting{{x, y}}; !waiting.empty(); ++count) {
        const glm::ivec2 at = waiting.back();
        waiting.pop_back();
        std::ranges::copy(std::initializer_list<int>{fill.red, fill.green, fill.blue}, pixelAt(at));
        for (const glm::ivec2& step : {glm::ivec2(0, -1), {0, 1}, {-1, 0}, {1, 0}}) {
            const glm::ivec2 next = at + step;
            if (!exists(next) || areaAt(next.x, next.y) != 0 || isFilled(next) || isBorder(next)) continue;
            // Numbered when pushed rather than when popped, or a pixel with several filled
            // neighbours would be pushed and counted more than once. The minimum of 1 keeps a
            // direct call, made before any area is counted, from writing the 0 that means
            // unfilled.
            areaAt(next.x, next.y) = std::max(areaCount_, 1);
            waiting.push_back(next);
        }
    }
    busy_ = false;
    return count;
}

int KORVO_FloodFill::floodfill(int x, int y, unsigned char* pixels, int width, int height, int bytesPerPixel,
                               Color3 fill) {
    return floodfill(x, y, pixels, width, height, bytesPerPixel, color{fill.r, fill.g, fill.b});
}

int KORVO_FloodFill::floodfill(int x, int y, unsigned char* pixels, int width, int height, int bytesPerPixel,
                               int fill) {
    return floodfill(x, y, pixels, width, height, bytesPerPixel,
                     color{fill >> 16 & 0xFF, fill >> 8 & 0xFF, fill & 0xFF});
}

Sprite* KORVO_FloodFill::transferLookupTable(Color4 inside, Color4 outside) {
    // Starts inside out, so the first pixel sets both corners; a `boxMax_.x` still at -1 means
    // that no pixel has the current number.
    boxMin_ = {width_, height_};
    boxMax_ = {-1, -1};
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            if (areaAt(x, y) == areaCount_) refreshDestinationBounding(x, y);
        }
    }
    if (areaCount_ == 0 || boxMax_.x < 0) return nullptr;

    Image mask(boxMax_.x - boxMin_.x + 1, boxMax_.y - boxMin_.y + 1);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            mask.at(x, y) = areaAt(boxMin_.x + x, boxMin_.y + y) == areaCount_ ? inside : outside;
        }
    }
    maskPositions_.resize(areaCount_);
    // Turns the top row into a distance from the bottom: in a picture 100 high, a mask 30 high
    // whose box starts at row 20 sits at 100 - 20 - 30 = 50.
    maskPositions_.back() = Vec2(boxMin_.x, height_ - boxMin_.y - mask.height());
    textures().add(maskKey(areaCount_), std::move(mask));
    return maskSprite(areaCount_);
}

void KORVO_FloodFill::refreshDestinationBounding(int x, int y) {
    boxMin_ = glm::min(boxMin_, {x, y});
    boxMax_ = glm::max(boxMax_, {x, y});
}

std::string KORVO_FloodFill::maskKey(int area) const {
    return format("texmask_%d", area) + format("_of_%d", serial_);
}

Sprite* KORVO_FloodFill::maskSprite(int area) const {
    Sprite* mask = Sprite::createWithTexture(textures().find(maskKey(area)));
    if (!mask) return nullptr;
    mask->setAnchorPoint({0, 0});
    mask->setPosition(maskPositions_[area - 1]);
    mask->setTag(area);
    return mask;
}

bool KORVO_FloodFill::isBorderColor(color c) {
    return std::max({c.red, c.green, c.blue}) < DARKEST_INSIDE;
}

bool KORVO_FloodFill::compareUsingColor(color first, color second) {
    return first.red == second.red && first.green == second.green && first.blue == second.blue;
}

// The bounds test comes first, so a pixel outside the picture gives false without being read.
bool KORVO_FloodFill::compareUsingImage(int x, int y, const unsigned char* pixels, int width, int height,
                                        int bytesPerPixel, color c) {
    return isInside(x, y, width, height) &&
           compareUsingColor(colorOf(pixels + offsetOf(x, y, width, bytesPerPixel)), c);
}

// Fractions are cut off, not rounded: from 10 to 20 at an `alpha` of 128 the mix is about 15.02,
// which gives 15.
color KORVO_FloodFill::blend(color first, color second, int alpha) {
    const float share = alpha == -1 ? 1 : alpha / 255.0f;
    const auto mixed = [share](int from, int to) { return static_cast<int>((1 - share) * from + share * to); };
    return {mixed(first.red, second.red), mixed(first.green, second.green), mixed(first.blue, second.blue)};
}
