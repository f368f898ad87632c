#include "engine/render/TextureCache.h"

#include <zlib.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr size_t BYTES_WORTH_KEEPING = 64 << 20;

}  // namespace

Texture* TextureCache::loadFile(const std::string& file, std::string& fault) {
    auto bytes = files::read(file);
    if (!bytes) return nullptr;

    const PictureIndex::Entry* entry = index_.find(file);
    const Size size = entry ? entry->size : Size();
    const bool isAsBuilt =
        entry && entry->checksum == crc32_z(0, reinterpret_cast<Bytef*>(bytes->data()), bytes->size());
    if (isAsBuilt) return Texture::createInBackground(std::move(*bytes), size, file);
    auto image = Image::decode(*bytes, &fault);
    if (!image) return nullptr;
    if (!fault.empty()) log::damagedAsset(file, fault);
    return Texture::create(std::move(*image), size, file);
}

/// Named after the file, so that what looks for the picture by name finds where it would be.
Texture* TextureCache::standIn(const std::string& file) {
    const PictureIndex::Entry* entry = index_.find(file);
    if (!entry) return nullptr;
    // One transparent pixel is enough: it is stretched over the picture's size and shows nothing.
    return Texture::create(Image(1, 1), entry->size, file);
}

Texture* TextureCache::load(const std::string& file) {
    if (!find(file)) {
        std::string fault;
        Texture* texture = loadFile(file, fault);
        const bool isStandIn = !texture;
        if (isStandIn) {
            log::missingAsset(file, fault);
            texture = standIn(file);
            // Without an index entry there is no size to stand in for. Nothing is stored, so the
            // next call reads the file again.
            if (!texture) return nullptr;
        }
        entries_[file] = {texture, true, isStandIn};
    }
    Entry& entry = entries_[file];
    entry.lastAsked = ++requests_;
    return entry.texture;
}

Texture* TextureCache::loadOrNull(const std::string& file) {
    Texture* texture = load(file);
    // The null test must come first: `[]` would add an entry without a texture for a file that
    // `load` did not store.
    return texture && !entries_[file].isStandIn ? texture : nullptr;
}

Texture* TextureCache::find(const std::string& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second.texture.get();
}

Texture* TextureCache::add(const std::string& key, Image image, Size size) {
    Texture* texture = Texture::create(std::move(image), size, key);
    if (texture) add(key, texture);
    return texture;
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(entries_, [](auto& entry) { return entry.second.texture->getReferenceCount() == 1; });
}

void TextureCache::trim() {
    std::map<uint64_t, std::string> unusedByAge;
    for (const auto& [key, entry] : entries_) {
        if (entry.isFile && entry.texture->getReferenceCount() == 1) unusedByAge[entry.lastAsked] = key;
    }
    for (const auto& [age, key] : unusedByAge) {
        // The total covers all textures, those in use included. It is asked for anew before each
        // removal, so that no more goes than is needed.
        if (Texture::totalBytes() <= BYTES_WORTH_KEEPING) return;
        remove(key);
    }
}

TextureCache& textures() {
    static auto& instance = *new TextureCache;
    return instance;
}

}  // namespace engine
