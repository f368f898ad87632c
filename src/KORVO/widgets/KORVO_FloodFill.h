#pragma once

#include "KORVO/Engine.h"

/// Finds the closed areas of a picture, bounded by its dark opaque outlines, numbers them from 1 and makes a mask
/// for each. Coordinates are pixels; rows count from the top, except in `startFilling`.
class KORVO_FloodFill {
public:
    struct color {
        int red = 0, green = 0, blue = 0;
    };

    KORVO_FloodFill();
    KORVO_FloodFill(const KORVO_FloodFill&) = delete;
    /// Takes its masks out of the texture cache.
    virtual ~KORVO_FloodFill();

    /// The pixels are not owned, and filling recolours them.
    void setup(int width, int height, int bytesPerPixel, unsigned char* pixels);

    /// The mask of the area at a point from the bottom left, placed over it and tagged with its number. An area that
    /// is known keeps the colours of its first mask. Null outside the picture, on an outline, for an area of one pixel
    /// and for a mask that has left the cache.
    Sprite* startFilling(Vec2 point, Color4 inside, Color4 outside);

    /// Recolours the area around a pixel and gives it the current area number. Returns its size in pixels: -1 on an
    /// outline or during another fill, 0 where the colour is already there.
    int floodfill(int x, int y, unsigned char* pixels, int width, int height, int bytesPerPixel, color fill);
    int floodfill(int x, int y, unsigned char* pixels, int width, int height, int bytesPerPixel, Color3 fill);
    /// `fill` is 0xRRGGBB.
    int floodfill(int x, int y, unsigned char* pixels, int width, int height, int bytesPerPixel, int fill);

    /// Makes and caches the mask of the current area.
    Sprite* transferLookupTable(Color4 inside, Color4 outside);
    /// Widens the current area's bounding box to the pixel.
    void refreshDestinationBounding(int x, int y);

    static bool isBorderColor(color c);
    static bool compareUsingColor(color first, color second);
    static bool compareUsingImage(int x, int y, const unsigned char* pixels, int width, int height, int bytesPerPixel,
                                  color c);
    /// An `alpha` of 0 gives the first colour; 255 or -1 gives the second.
    static color blend(color first, color second, int alpha);

    /// The area number of each pixel, column by column; 0 where no fill has been.
    const std::vector<int>& getArrPos() const { return areaTable_; }

private:
    int& areaAt(int x, int y) { return areaTable_[static_cast<size_t>(x) * height_ + y]; }
    std::string maskKey(int area) const;
    Sprite* maskSprite(int area) const;

    int serial_;  // Keeps this fill's cached masks apart from those of any other.
    bool busy_ = false;
    int width_ = 0;
    int height_ = 0;
    int bytesPerPixel_ = 4;
    unsigned char* pixels_ = nullptr;
    int areaCount_ = 0;
    glm::ivec2 boxMin_, boxMax_;
    std::vector<Vec2> maskPositions_;
    std::vector<int> areaTable_;
};
