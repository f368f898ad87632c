#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"

namespace engine {

/// What the asset build wrote down about each packaged picture: its size in points and the checksum of its bytes.
class PictureIndex {
public:
    static constexpr char FILE[] = "pictures.json";
    /// The longest side, in points, that a picture may be given: that of the largest texture that the drivers of
    /// phones and computers take, 16384 pixels, at one pixel a point. The game's screens are 4096 points at most.
    /// The shortest is its inverse: a picture has a pixel at least, and no point is drawn wider than that texture.
    static constexpr int LARGEST_SIDE = 16384;

    struct Entry {
        Size size;
        /// The zlib CRC-32 of the file as built.
        uint32_t checksum = 0;
    };

    /// The index as the text gives it: one object, and nothing after it, that gives each picture's name an array of
    /// its width, its height (both from 1 / `LARGEST_SIDE` to `LARGEST_SIDE`) and its checksum. Nothing, and in `fault`
    /// what is wrong on one line, naming the entry, for anything else. Never throws.
    static std::optional<PictureIndex> parse(std::string_view text, std::string& fault);
    /// The packaged one, or the overlay's.
    static std::optional<PictureIndex> read(std::string& fault);

    /// Null for a picture that the index does not know.
    const Entry* find(const std::string& file) const;
    size_t size() const { return entries_.size(); }

private:
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
