/*
 * Turns sprite sheet files into named frames and finds them again. `addSheet` loads the property
 * list, has `SheetDescription::read` check its numbers, then loads the texture and converts each
 * frame's place from pixels to texture coordinates. Frames are kept by sheet, so that a sheet goes
 * as one. A bad frame costs only itself, while a missing texture name costs the whole sheet.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

using Frame = SheetDescription::Frame;

bool isLength(float number) {
    // A NaN fails the first comparison, so it is turned away along with negative and infinite
    // numbers.
    return number >= 0 && number <= SheetDescription::LARGEST_SIDE;
}

/// Nothing for numbers that are not lengths.
std::optional<Rect> readRect(const PropertyList& numbers) {
    const Rect rect(numbers.at(0).number(), numbers.at(1).number(), numbers.at(2).number(), numbers.at(3).number());
    const bool isUsable =
        isLength(rect.minX()) && isLength(rect.minY()) && isLength(rect.size.width) && isLength(rect.size.height);
    return isUsable ? std::optional(rect) : std::nullopt;
}

/// Nothing, and in `fault` which numbers cannot be used, for a frame that no picture can be.
std::optional<Frame> readFrame(const PropertyList& frame, std::string& fault) {
    const Size size(frame["size"].at(0).number(), frame["size"].at(1).number());
    const std::optional<Rect> kept = readRect(frame["trim"]), rect = readRect(frame["rect"]);
    // Zero passes `isLength`, which suits an empty rectangle but not a picture, hence the tests
    // above zero. The size is judged first, so of several faults in one frame this is the one
    // reported.
    if (!(isLength(size.width) && isLength(size.height) && size.width > 0 && size.height > 0)) {
        fault = format("a size of %g x %g", size.width, size.height);
    } else if (!kept) {
        fault = "a kept part that is not four lengths";
    } else if (!rect) {
        fault = "a place in its texture that is not four lengths";
    } else {
        return Frame{size, *kept, *rect};
    }
    return std::nullopt;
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

std::optional<SheetDescription> SheetDescription::read(const PropertyList& description, const std::string& file,
                                                       std::string& fault) {
    if (!description["texture"].exists()) {
        fault = "names no texture";
        return std::nullopt;
    }
    SheetDescription sheet{description["texture"].text(), {}};
    for (const PropertyList& entry : description["frames"].items()) {
        std::string wrong;
        if (const std::optional<Frame> frame = readFrame(entry, wrong)) {
            sheet.frames[entry.key()] = *frame;
        } else {
            // Even where an earlier entry of the name was whole: the sheet says two things of it.
            sheet.frames.erase(entry.key());
            log::missingAsset(entry.key(), "\"" + excerpt(file, 200) + "\" gives it " + wrong);
        }
    }
    return sheet;
}

bool SpriteFrameCache::addSheet(const std::string& file) {
    if (sheets_.contains(file)) return true;
    std::string fault;
    const std::optional<PropertyList> list = PropertyList::load(file, fault);
    const std::optional<SheetDescription> description =
        list ? SheetDescription::read(*list, file, fault) : std::nullopt;
    if (!description) {
        log::missingAsset(file, fault);
        return false;
    }
    // A texture that is not there at all leaves the frames missing; a damaged one, its stand-in's frames transparent.
    Texture* texture = textures().load(description->texture);
    // Nothing has been entered in `sheets_` yet, so a later call tries the sheet again.
    if (!texture) return false;

    // In a texture 1024 pixels wide, x 256 becomes 0.25. Only `rect` is converted: `size` and
    // `kept` are in points and stay as they are.
    const Transform pixelsToUv = scaling(1.0f / Vec2(texture->pixelWidth(), texture->pixelHeight()));
    Sheet& sheet = sheets_[file];
    for (const auto& [name, frame] : description->frames)
        sheet[name] = makeRef<SpriteFrame>(name, texture, frame.size, frame.kept, transformed(frame.rect, pixelsToUv));
    return true;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    for (const auto& [file, sheet] : sheets_) {
        // When two sheets have a frame of the same name, the sheet whose file name sorts first
        // wins, whichever was loaded first.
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
    // Never deleted, so its frames do not let go of their textures while statics are torn down at
    // exit.
    static auto& instance = *new SpriteFrameCache;
    return instance;
}

}  // namespace engine
