#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture on the graphics card, with premultiplied alpha. Texture coordinates count from its top left.
class Texture : public Ref {
public:
    /// Autoreleased; null for an image that is empty or too large for GL. An empty `size` means one pixel a point.
    static Texture* create(Image image, Size size = {}, const std::string& name = {});
    /// From a PNG or JPEG that is known to be intact. It is decoded on another thread, and waited for only when it
    /// is first drawn: a page's pictures load side by side, and those that do not show yet delay nothing.
    static Texture* createInBackground(std::string encoded, Size size, const std::string& name);
    /// With undefined pixels, to be drawn into.
    static Texture* createBlank(int pixelWidth, int pixelHeight, Size size);
    Texture();
    ~Texture() override;

    /// The file or cache key that it came from, if any.
    const std::string& name() const { return name_; }
    /// In points.
    Size size() const { return size_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    float pixelsPerPoint() const { return pixelWidth_ / size_.width; }
    /// The part outside which every pixel is transparent, in texture coordinates.
    const Rect& usedPart() { return ready().usedPart_; }
    bool isOpaque() { return ready().opaque_; }

    /// Prepares smaller copies, without which a picture shown far below its size would shimmer.
    void prepareForShrinking();
    bool hasSmallerCopies() const { return hasMipmaps_; }
    unsigned handle() { return ready().handle_; }

    /// Held by all textures together.
    static size_t totalBytes();

private:
    struct Pixels;
    struct Decoding;

    static Texture* describe(int pixelWidth, int pixelHeight, Size size, const std::string& name);
    static Pixels premultiplied(Image image);
    /// Waits for the decoding, if any is under way.
    Texture& ready() {
        if (decoding_) takeDecoded();
        return *this;
    }
    void takeDecoded();
    void take(Pixels pixels);
    void upload(const void* pixels);
    size_t bytes() const;

    std::string name_;
    Size size_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    Rect usedPart_{0, 0, 1, 1};
    bool opaque_ = false;
    bool isDrawnInto_ = false;
    bool hasMipmaps_ = false;
    unsigned handle_ = 0;
    std::unique_ptr<Decoding> decoding_;
};

}  // namespace engine
