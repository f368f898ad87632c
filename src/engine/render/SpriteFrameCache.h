#pragma once

#include <map>

#include "engine/render/SpriteFrame.h"

namespace engine {

class PropertyList;

/// What a sheet's file says: the texture, and where each frame lies in it. Every number is held to what a picture can
/// have before it is kept.
struct SheetDescription {
    /// No frame is wider or taller, in points or in the texture's pixels: four times the largest screen, and what GL
    /// takes at most.
    static constexpr float LARGEST_SIDE = 16384;

    struct Frame {
        /// Of the whole picture, in points.
        Size size;
        /// The part of the picture that the texture holds, in points from the picture's top left.
        Rect kept;
        /// Where, in the texture's pixels from its top left.
        Rect rect;
    };

    std::string texture;
    std::map<std::string, Frame> frames;

    /// Nothing, and in `fault` why on one line, for a description without a texture. A frame with a number that no
    /// picture can have (not finite, negative, too large, or no size at all) is left out, and logged as missing in a
    /// line that names `file`.
    static std::optional<SheetDescription> read(const PropertyList& description, const std::string& file,
                                                std::string& fault);
};

/// The frames of the sprite sheets that are loaded, by name.
class SpriteFrameCache {
public:
    /// Loading a sheet again costs nothing. False, and the sheet logged as missing, when its description does not
    /// read (see `SheetDescription`); a texture that does not load leaves its frames transparent.
    bool addSheet(const std::string& file);
    /// Sprites and animations keep the frames that they have.
    void removeSheet(const std::string& file) { sheets_.erase(file); }
    void removeAllSheets() { sheets_.clear(); }

    /// Null when no loaded sheet has the frame.
    SpriteFrame* find(const std::string& name) const;
    /// Logs a frame that no loaded sheet has as missing, once, and gives a transparent stand-in of one point for it.
    SpriteFrame* get(const std::string& name) const;
    /// Logs a missing frame as `get` does, but gives null for it.
    SpriteFrame* getOrNull(const std::string& name) const;

private:
    using Sheet = std::map<std::string, RefPtr<SpriteFrame>>;

    std::map<std::string, Sheet> sheets_;
};

SpriteFrameCache& spriteFrames();

}  // namespace engine
