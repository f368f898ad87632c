#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an XML property list. What is absent reads as an empty value, so look-ups can be chained.
class PropertyList {
public:
    /// How deep values may lie within each other, as many as the JSON reader takes.
    static constexpr int MAX_DEPTH = 64;

    /// The file's top value; nothing when the file cannot be read, does not parse, has no top value or nests deeper
    /// than `MAX_DEPTH`, and then `fault` says why, on one line (empty for a file that is not there).
    static std::optional<PropertyList> load(const std::string& file, std::string& fault);
    static std::optional<PropertyList> parse(std::string_view text, std::string& fault);

    /// A dictionary's value by key.
    const PropertyList& operator[](std::string_view key) const;
    /// An array's value by index.
    const PropertyList& at(size_t index) const;
    /// The values of an array or a dictionary, in file order.
    const std::vector<PropertyList>& items() const { return items_; }
    /// This value's key in its dictionary.
    const std::string& key() const { return key_; }

    bool exists() const { return exists_; }
    const std::string& text() const { return text_; }
    /// Any number that the text spells, "nan" and "inf" too: the reader holds it to what it can use.
    float number(float fallback = 0) const;
    bool flag(bool fallback = false) const { return exists_ ? text_ == "true" : fallback; }

private:
    friend struct PropertyListParser;

    bool exists_ = false;
    std::string key_;
    std::string text_;
    std::vector<PropertyList> items_;
};

}  // namespace engine
