#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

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

    void setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }
    void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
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

}  // namespace engine
