#pragma once

#include <string>

#include "engine/platform/KeyValueStore.h"

/// Settings that the player cannot easily read or reset, and texts shared with the maker's other apps. This class is
/// the form without a host: the first kind goes into the plain store, and nothing is shared. Main thread only.
class KORVO_UserDefault {
public:
    /// A `KORVO_UserDefaultANDROID` while the Java VM is running. Neither form holds anything of its own.
    static KORVO_UserDefault* sharedUserDefault();
    virtual ~KORVO_UserDefault() = default;

    virtual void removeEncryptedKey(const std::string& /*key*/) {}
    virtual void setEncryptedStringForKey(const std::string& key, const std::string& value);
    virtual std::string getEncryptedStringForKey(const std::string& key, const std::string& defaultValue);
    virtual void setEncryptedBoolForKey(const std::string& key, bool value);
    virtual bool getEncryptedBoolForKey(const std::string& key, bool defaultValue);
    virtual void setEncryptedIntegerForKey(const std::string& key, int value);
    virtual int getEncryptedIntegerForKey(const std::string& key, int defaultValue);

    std::string getEncryptedStringForKey(const std::string& key) { return getEncryptedStringForKey(key, ""); }
    bool getEncryptedBoolForKey(const std::string& key) { return getEncryptedBoolForKey(key, false); }
    int getEncryptedIntegerForKey(const std::string& key) { return getEncryptedIntegerForKey(key, 0); }
    /// The protected number, when the game can use it.
    int getEncryptedNumber(const engine::StoredNumber& number) {
        return number.usable(getEncryptedIntegerForKey(number.key, number.fallback));
    }

    virtual void setAppGroupStringForKey(const std::string& /*key*/, const std::string& /*value*/) {}
    /// Without a host this gives empty text, not the default.
    virtual std::string getAppGroupStringForKey(const std::string& key, const std::string& defaultValue);

    /// Flushes the plain store; the host keeps its values without being asked.
    void flush();
};
