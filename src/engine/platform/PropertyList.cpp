/*
 * Turns the XML text of a property list into a tree of values and answers look-ups in it. pugixml
 * parses the text, and the recursive parser copies names and text into values that own them, so
 * the document can be dropped. Loading and parsing report failure through an empty result, while
 * look-ups fall back to one shared empty value.
 */
#include "engine/platform/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/core/Text.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// Look-ups return references, so what they give for a missing value has to outlive each call.
const PropertyList ABSENT;

}  // namespace

struct PropertyListParser {
    /// Nothing for a value that holds others deeper than `MAX_DEPTH`.
    static std::optional<PropertyList> parse(pugi::xml_node element, int depth) {
        // The top value is at depth 1, so 64 levels pass and a 65th fails the whole list. This
        // also bounds the recursion.
        if (depth > PropertyList::MAX_DEPTH) return std::nullopt;
        const std::string_view kind = element.name();
        PropertyList value;
        value.exists_ = true;
        // A <true/> holds no text, so its name is stored for flag() to compare.
        value.text_ = kind == "true" ? "true" : element.text().get();

        std::string key;
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            if (child.name() == std::string_view("key")) {
                key = child.text().get();
                continue;
            }
            std::optional<PropertyList> item = parse(child, depth + 1);
            if (!item) return std::nullopt;
            value.items_.push_back(std::move(*item));
            value.items_.back().key_ = key;
        }
        return value;
    }
};

std::optional<PropertyList> PropertyList::load(const std::string& file, std::string& fault) {
    const std::optional<std::string> text = files::read(file, files::LARGEST_READ, fault);
    return text ? parse(*text, fault) : std::nullopt;
}

std::optional<PropertyList> PropertyList::parse(std::string_view text, std::string& fault) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        fault = format("does not parse: %s at byte %td", result.description(), result.offset);
        return std::nullopt;
    }
    const pugi::xml_node top = document.child("plist").first_child();
    std::optional<PropertyList> value = top ? PropertyListParser::parse(top, 1) : std::nullopt;
    if (!top) fault = "has no value in a <plist>";
    if (top && !value) fault = format("holds values more than %d deep", MAX_DEPTH);
    return value;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // Goes through the items in file order, so the first of two equal keys wins.
    const auto found = std::ranges::find(items_, key, &PropertyList::key_);
    return found == items_.end() ? ABSENT : *found;
}

const PropertyList& PropertyList::at(size_t index) const {
    return index < items_.size() ? items_[index] : ABSENT;
}

float PropertyList::number(float fallback) const {
    // On failure from_chars leaves fallback as it was. It stops at the first character that does
    // not fit: "12px" gives 12, but a leading space or plus sign gives the fallback.
    std::from_chars(text_.data(), text_.data() + text_.size(), fallback);
    return fallback;
}

}  // namespace engine
