#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an XML property list. What is absent reads as an empty value, so look-ups can be chained.
class PropertyList {
public:
    /// The file's top value, or nothing when the file is missing or broken.
    static std::optional<PropertyList> load(const std::string& file);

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
