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

    struct Entry {
        Size size;
        /// The zlib CRC-32 of the file as built.
        uint32_t checksum = 0;
    };

    /// The index as the text gives it: an object that gives each picture's name an array of its width, its height
    /// (both positive and finite) and its checksum. Nothing, and in `fault` what is wrong on one line, naming the
    /// entry, for anything else. Never throws.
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
