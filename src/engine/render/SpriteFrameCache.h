#pragma once

#include <map>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the sprite sheets that are loaded, by name.
class SpriteFrameCache {
public:
    /// Loading a sheet again costs nothing. False, and the sheet logged as missing, when its description does not
    /// parse; a texture that does not load leaves its frames transparent.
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
