/*
 * Keeps settings as text in a map guarded by a mutex, and turns stored text into numbers that the
 * game can use. The constructor fills the map from an XML file, changes touch only the map and set
 * `changed_`, and `flush` writes the whole map back. `store` creates the shared instance on the
 * first call, and `closeStore` deletes it.
 */
#include "engine/platform/KeyValueStore.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// For a time the end moves with the clock: with `highest` 60 at minute 1000 it is 1060. The sum is
// a long long because it can exceed an int.
long long farEnd(const StoredNumber& number) {
    return number.isTime ? clock::minutes() + static_cast<long long>(number.highest) : number.highest;
}

int fallbackOf(const StoredNumber& number) {
    return number.fallsBackToNow ? clock::minutes() : number.fallback;
}

}  // namespace

int StoredNumber::read(std::optional<std::string_view> text) const {
    if (!text) return fallbackOf(*this);
    const char* end = text->data() + text->size();
    long long number = 0;
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // "12a" stops before the end. Empty text does not, so only the error reveals it. A number that
    // is too long is let through to the next line.
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) return fallbackOf(*this);
    // `from_chars` leaves `number` untouched on overflow, so the sign alone decides which extreme
    // it becomes.
    if (error == std::errc::result_out_of_range) number = text->starts_with('-') ? LLONG_MIN : LLONG_MAX;
    return usable(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

// With a range of 1 to 5, 9 reads as 5 if `toNearestEnd` is set and as the fallback if not. The
// fallback itself is not checked against the range.
int StoredNumber::usable(long long value) const {
    const long long last = farEnd(*this);
    if (value >= lowest && value <= last) return static_cast<int>(value);
    if (!toNearestEnd) return fallbackOf(*this);
    return static_cast<int>(value < lowest ? lowest : std::min<long long>(last, INT_MAX));
}

int StoredNumber::storable(long long value) const {
    // Other numbers are kept even outside their range, which is applied when they are read.
    if (isTime) value = std::min(value, farEnd(*this));
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    const std::string content = files::read(path_).value_or("");
    pugi::xml_document document;
    // A failed load leaves `changed_` false, so `flush` does not replace a damaged file until a
    // setting changes.
    if (!document.load_buffer(content.data(), content.size())) return;
    for (const pugi::xml_node entry : document.child("settings").children("entry")) {
        values_[entry.attribute("key").value()] = entry.attribute("value").value();
    }
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const {
    const std::string value = getString(key);
    // Text other than the two words, "1" included, gives the default.
    return value == "true" || (value != "false" && defaultValue);
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const {
    const std::string value = getString(key);
    const char* end = value.data() + value.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // The whole text must be a number that fits an int; unlike `StoredNumber::read`, this does not
    // round an overflow to the nearest end.
    return error == std::errc() && stop == end ? number : defaultValue;
}

int KeyValueStore::getInt(const StoredNumber& number) {
    const std::lock_guard lock(mutex_);
    // Looks in the map directly, because `text` would lock the same mutex a second time.
    const auto found = values_.find(number.key);
    if (found == values_.end()) return number.read(std::nullopt);
    const int value = number.read(found->second);
    // Read again later, a time past the window would move on with its far end and never come.
    if (number.isTime && number.toNearestEnd && value == farEnd(number) && found->second != std::to_string(value)) {
        // With a window of 60, a stored 5000 read at minute 1000 is kept as 1060, which is reached
        // an hour later.
        found->second = std::to_string(value);
        changed_ = true;
    }
    return value;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) const {
    return text(key).value_or(defaultValue);
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    const std::lock_guard lock(mutex_);
    const auto [entry, isNew] = values_.try_emplace(key);
    // `isNew` matters for a new key set to an empty text, which equals the entry just made.
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = value;
}

std::optional<std::string> KeyValueStore::text(const std::string& key) const {
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void KeyValueStore::flush() {
    // Held during the write too, so that a change made meanwhile is not marked as saved.
    const std::lock_guard lock(mutex_);
    if (!changed_ || path_.empty()) return;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream content;
    document.save(content);
    // A failed write leaves the mark set, and the next `flush` tries again.
    changed_ = !files::write(path_, content.view());
}

namespace {

// Guards making and deleting the store; once it is open, `store` gets by with the atomic pointer.
std::mutex opening;
std::atomic<KeyValueStore*> opened = nullptr;

}  // namespace

KeyValueStore& store() {
    if (KeyValueStore* open = opened) return *open;
    const std::lock_guard lock(opening);
    // Checked again under the lock, as another thread may have opened the store while this one
    // waited.
    if (!opened) {
        const std::string& folder = files::writableDirectory();
        // Without a data folder the path stays empty, and the settings live in memory only.
        opened = new KeyValueStore(folder.empty() ? "" : folder + "settings.xml");
    }
    return *opened;
}

void closeStore() {
    const std::lock_guard lock(opening);
    delete opened.exchange(nullptr);
}

}  // namespace engine
