#pragma once

#include <climits>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A whole number that the game keeps in the store, and the values of it that the game can use. One that it cannot
/// (text, a step that does not exist, a time that would never come) reads as the fallback, so that no reader has to
/// make up its own rule. A number too long for an integer counts as the integer nearest it.
struct StoredNumber {
    const char* key;
    int fallback = 0;
    int lowest = INT_MIN;
    int highest = INT_MAX;
    /// A number past an end reads as that end, rather than as the fallback.
    bool toNearestEnd = false;
    /// A time in minutes, which may lie at most `highest` minutes after now: the window. The game stores none past it.
    bool isTime = false;
    /// A time that reads as the minute of the read, rather than as the fallback.
    bool fallsBackToNow = false;

    /// What the game makes of a value kept as `text`; nothing is a missing key.
    int read(std::optional<std::string_view> text) const;
    /// The same for a number that another store gives.
    int usable(long long value) const;
    /// What is kept for a value: a time no later than the window's far end, and any number within an integer.
    int storable(long long value) const;
};

/// Settings by key, kept in one file of the data folder. Safe to use from any thread.
///
/// Every value is kept as text, so a key may be read as another type than it was written: a value that cannot be read
/// as the type asked for gives the default. Changes reach the file only with `flush`.
class KeyValueStore {
public:
    /// Reads the file at `path`; one that is missing or damaged reads as empty. Without a path nothing is saved.
    explicit KeyValueStore(std::string path);

    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    /// The number, as the game can use it. A time past the window that reads as its far end is kept as that end from
    /// then on, so that it comes at last.
    int getInt(const StoredNumber& number);

    void setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }
    void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
    void setInt(const StoredNumber& number, long long value) { setInt(number.key, number.storable(value)); }
    void setString(const std::string& key, const std::string& value);

    /// The value as it is kept ("true", "12", any text), or nothing for a key that was never set.
    std::optional<std::string> text(const std::string& key) const;

    /// Writes the file, if anything has changed since it was last written.
    void flush();

private:
    const std::string path_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> values_;
    bool changed_ = false;
};

/// The game's store. It is read at the first call, so the data folder must be chosen before that.
KeyValueStore& store();
/// Drops the store without writing it, so that the next `store()` reads the data folder of then, as the first does.
/// For tests, which use many data folders in one process; no other thread may be using the store.
void closeStore();

}  // namespace engine
