/*
 * Calls methods of one Java class through JniHelpers, giving the class and method names as
 * strings. The compiler cannot check those names against the Java side, so a rename there has to
 * be repeated here. Nothing is stored in C++.
 */
#pragma once

#include "KORVO/services/JniHelpers.h"

/// The host's class of the same name. A getter that cannot reach it gives empty text, 0 or false, not the default.
class NativeUtilsUserDefault {
public:
    static void setEncryptedStringForKey(const std::string& key, const std::string& value) {
        JniHelpers::jniCommonVoidCall("setEncryptedStringForKey", HOST_CLASS, key, value);
    }

    static std::string getEncryptedStringForKey(const std::string& key, const std::string& defaultValue) {
        return JniHelpers::jniCommonStringCall("getEncryptedStringForKey", HOST_CLASS, key, defaultValue);
    }

    static void setEncryptedIntegerForKey(const std::string& key, int value) {
        JniHelpers::jniCommonVoidCall("setEncryptedIntegerForKey", HOST_CLASS, key, value);
    }

    // JNI finds a method by its name and signature, which covers argument and return types, so a
    // change of type here needs the same change in the host.
    static int getEncryptedIntegerForKey(const std::string& key, int defaultValue) {
        return JniHelpers::jniCommonIntCall("getEncryptedIntegerForKey", HOST_CLASS, key, defaultValue);
    }

    static void setEncryptedBoolForKey(const std::string& key, bool value) {
        JniHelpers::jniCommonVoidCall("setEncryptedBoolForKey", HOST_CLASS, key, value);
    }

    // False can mean a stored false or a host that was not reached, even when the default is true.
    static bool getEncryptedBoolForKey(const std::string& key, bool defaultValue) {
        return JniHelpers::jniCommonBoolCall("getEncryptedBoolForKey", HOST_CLASS, key, defaultValue);
    }

    static void removeEncryptedKey(const std::string& key) {
        JniHelpers::jniCommonVoidCall("removeEncryptedKey", HOST_CLASS, key);
    }

    // Separate from KORVO_UserDefault::flush, which does not come through here.
    static void flush() { JniHelpers::jniCommonVoidCall("flush", HOST_CLASS); }

private:
    static constexpr const char* HOST_CLASS = JniHelpers::USER_DEFAULT;
};
