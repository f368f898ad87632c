#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

Rect readRect(const PropertyList& numbers) {
    return {numbers.at(0).number(), numbers.at(1).number(), numbers.at(2).number(), numbers.at(3).number()};
}

RefPtr<SpriteFrame> readFrame(const PropertyList& frame, Texture* texture) {
    const Size size(frame["size"].at(0).number(), frame["size"].at(1).number());
    const Transform pixelsToUv = scaling(1.0f / Vec2(texture->pixelWidth(), texture->pixelHeight()));
    return makeRef<SpriteFrame>(frame.key(), texture, size, readRect(frame["trim"]),
                                transformed(readRect(frame["rect"]), pixelsToUv));
}

/// Shows nothing, in one point, so that whoever scales it to a width divides by something.
SpriteFrame* standInFrame(const std::string& name) {
    constexpr char KEY[] = "stand-in frame";
    Texture* texture = textures().find(KEY);
    if (!texture) texture = textures().add(KEY, Image(1, 1), Size(1, 1));
    if (!texture) return nullptr;
    const Rect whole(0, 0, 1, 1);
    return make<SpriteFrame>(name, texture, Size(1, 1), whole, whole);
}

}  // namespace

bool SpriteFrameCache::addSheet(const std::string& file) {
    if (sheets_.contains(file)) return true;
    const auto description = PropertyList::load(file);
    if (!description || !(*description)["texture"].exists()) {
        log::missingAsset(file);
        return false;
    }
    // A texture that is not there at all leaves the frames missing; a damaged one, its stand-in's frames transparent.
    Texture* texture = textures().load((*description)["texture"].text());
    if (!texture) return false;

    Sheet& sheet = sheets_[file];
    for (const PropertyList& frame : (*description)["frames"].items()) sheet[frame.key()] = readFrame(frame, texture);
    return true;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    for (const auto& [file, sheet] : sheets_) {
        if (const auto found = sheet.find(name); found != sheet.end()) return found->second;
    }
    return nullptr;
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) const {
    SpriteFrame* frame = getOrNull(name);
    return frame ? frame : standInFrame(name);
}

SpriteFrame* SpriteFrameCache::getOrNull(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) log::missingAsset(name);
    return frame;
}

SpriteFrameCache& spriteFrames() {
    static auto& instance = *new SpriteFrameCache;
    return instance;
}

}  // namespace engine
