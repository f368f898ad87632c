#pragma once

#include <map>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the sprite sheets that are loaded, by name.
class SpriteFrameCache {
public:
    /// Loading a sheet again costs nothing. False when the sheet or its texture does not load.
    bool addSheet(const std::string& file);
    /// Sprites and animations keep the frames that they have.
    void removeSheet(const std::string& file) { sheets_.erase(file); }
    void removeAllSheets() { sheets_.clear(); }

    /// Null when no loaded sheet has the frame; `get` also logs it as missing.
    SpriteFrame* find(const std::string& name) const;
    SpriteFrame* get(const std::string& name) const;

private:
    using Sheet = std::map<std::string, RefPtr<SpriteFrame>>;

    std::map<std::string, Sheet> sheets_;
};

SpriteFrameCache& spriteFrames();

}  // namespace engine
