/*
 * Declares the form of the settings that sharedUserDefault hands out while the Java VM runs. It
 * has no fields and overrides the base's virtual setters and getters, so inherited helpers such as
 * getEncryptedNumber also end up at the host. The using lines are needed because overriding the
 * getters with a default would otherwise hide the one-argument overloads.
 */
#pragma once

#include "KORVO/services/KORVO_UserDefault.h"

/// Leaves the protecting and the sharing to the Java host.
class KORVO_UserDefaultANDROID : public KORVO_UserDefault {
public:
    using KORVO_UserDefault::getEncryptedBoolForKey;
    using KORVO_UserDefault::getEncryptedIntegerForKey;
    using KORVO_UserDefault::getEncryptedStringForKey;

    void removeEncryptedKey(const std::string& key) override;
    void setEncryptedStringForKey(const std::string& key, const std::string& value) override;
    std::string getEncryptedStringForKey(const std::string& key, const std::string& defaultValue) override;
    void setEncryptedBoolForKey(const std::string& key, bool value) override;
    bool getEncryptedBoolForKey(const std::string& key, bool defaultValue) override;
    void setEncryptedIntegerForKey(const std::string& key, int value) override;
    int getEncryptedIntegerForKey(const std::string& key, int defaultValue) override;

    /// Also leaves a copy in the plain store.
    void setAppGroupStringForKey(const std::string& key, const std::string& value) override;
    std::string getAppGroupStringForKey(const std::string& key, const std::string& defaultValue) override;
};
