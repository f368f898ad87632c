#pragma once

#include <map>
#include <utility>

#include "engine/render/PictureIndex.h"
#include "engine/render/Texture.h"

namespace engine {

/// Textures by file name, or by a key of the caller's.
class TextureCache {
public:
    /// The texture of a packaged file or an absolute path, loaded on first use. A packaged picture that cannot be read
    /// or decoded gives a transparent stand-in of its size, so that what shows it keeps its place and only the picture
    /// is missing; any other file that does not load gives null. Either is logged as missing, once.
    Texture* load(const std::string& file);
    /// For what is left out when its picture does not load: null in place of the stand-in.
    Texture* loadOrNull(const std::string& file);
    /// The index of packaged pictures that the start has judged, which gives their sizes in points; without it, each
    /// picture has one pixel a point.
    void useIndex(PictureIndex index) { index_ = std::move(index); }
    /// Only what is in the cache; null otherwise.
    Texture* find(const std::string& key) const;
    /// Replaces any texture of that key. An empty `size` means one pixel a point.
    Texture* add(const std::string& key, Image image, Size size = {});
    void add(const std::string& key, Texture* texture) { entries_[key] = {texture}; }

    /// Whatever shows a removed texture keeps it.
    void remove(const std::string& key) { entries_.erase(key); }
    void removeUnused();
    /// Drops unused files, the longest unasked first, while the textures take more than their share of memory.
    void trim();

private:
    struct Entry {
        RefPtr<Texture> texture;
        bool isFile = false;
        bool isStandIn = false;
        uint64_t lastAsked = 0;
    };

    /// Null, with what was wrong in `fault`, when the file does not load.
    Texture* loadFile(const std::string& file, std::string& fault);
    Texture* standIn(const std::string& file);

    PictureIndex index_;
    std::map<std::string, Entry> entries_;
    uint64_t requests_ = 0;
};

TextureCache& textures();

}  // namespace engine
