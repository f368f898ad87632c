#include "engine/platform/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/platform/Files.h"

namespace engine {
namespace {

const PropertyList ABSENT;

}  // namespace

struct PropertyListParser {
    static PropertyList parse(pugi::xml_node element) {
        const std::string_view kind = element.name();
        PropertyList value;
        value.exists_ = true;
        value.text_ = kind == "true" ? "true" : element.text().get();

        std::string key;
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            if (child.name() == std::string_view("key")) {
                key = child.text().get();
            } else {
                value.items_.push_back(parse(child));
                value.items_.back().key_ = key;
            }
        }
        return value;
    }
};

std::optional<PropertyList> PropertyList::load(const std::string& file) {
    pugi::xml_document document;
    if (!document.load_file(files::fullPath(file).c_str())) return std::nullopt;
    const pugi::xml_node top = document.child("plist").first_child();
    if (!top) return std::nullopt;
    return PropertyListParser::parse(top);
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    const auto found = std::ranges::find(items_, key, &PropertyList::key_);
    return found == items_.end() ? ABSENT : *found;
}

const PropertyList& PropertyList::at(size_t index) const {
    return index < items_.size() ? items_[index] : ABSENT;
}

float PropertyList::number(float fallback) const {
    std::from_chars(text_.data(), text_.data() + text_.size(), fallback);
    return fallback;
}

}  // namespace engine
