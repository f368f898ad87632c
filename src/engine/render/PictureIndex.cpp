/*
 * Turns a JSON object into a map from picture name to size and checksum. `read` fetches the file's
 * text and hands it to `parse`, which checks each entry before storing it and gives up at the
 * first bad one, so no partly filled index comes back. A failure gives an empty optional and a
 * phrase in `fault`; on success `fault` is left as it was.
 */
#include "engine/render/PictureIndex.h"

#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace engine {
namespace {

bool isUsableLength(const Json::Value& value) {
    if (!value.isNumeric()) return false;
    const double length = value.asDouble();
    return length >= 1.0 / PictureIndex::LARGEST_SIDE && length <= PictureIndex::LARGEST_SIDE;
}

/// The entry as the file writes it.
std::string_view sourceOf(const Json::Value& entry, std::string_view text) {
    // The offsets count bytes in the text that was parsed, so `text` must be that same text.
    return text.substr(entry.getOffsetStart(), entry.getOffsetLimit() - entry.getOffsetStart());
}

}  // namespace

std::optional<PictureIndex> PictureIndex::parse(std::string_view text, std::string& fault) {
    std::string errors;
    const std::optional<Json::Value> root = json::parse(text, errors, true);
    if (!root || !root->isObject()) {
        fault = root ? "is not an object" : "does not parse: " + oneLine(errors);
        return std::nullopt;
    }
    PictureIndex index;
    for (auto member = root->begin(); member != root->end(); ++member) {
        const std::string name = member.name();
        const Json::Value& entry = *member;
        std::string wrong;
        // The kind and size are settled first, because the branches below index into the entry,
        // and JsonCpp does not allow that on a string or a number.
        if (!entry.isArray() || entry.size() != 3) {
            wrong = "a value that is not [width, height, checksum]";
        } else if (!isUsableLength(entry[0]) || !isUsableLength(entry[1])) {
            wrong = format("a size that is not from 1/%d to %d points", LARGEST_SIDE, LARGEST_SIDE);
        } else if (!entry[2].isUInt()) {
            wrong = "a checksum that is not a whole number of 32 bits";
        }
        if (!wrong.empty()) {
            fault = "gives \"" + excerpt(name, 60) + "\" " + wrong + ": " + excerpt(sourceOf(entry, text), 60);
            return std::nullopt;
        }
        index.entries_[name] = {Size(entry[0].asFloat(), entry[1].asFloat()), entry[2].asUInt()};
    }
    return index;
}

std::optional<PictureIndex> PictureIndex::read(std::string& fault) {
    const std::optional<std::string> text = files::read(FILE);
    if (text) return parse(*text, fault);
    fault = "cannot be read";
    return std::nullopt;
}

// The pointer leads into the map, so it must not outlive the index.
const PictureIndex::Entry* PictureIndex::find(const std::string& file) const {
    const auto found = entries_.find(file);
    return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace engine
