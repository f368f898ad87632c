/*
 * Keeps settings in the plain key-value store and chooses which form of the class callers get.
 * Keys and values are passed on unchanged, so a protected setting shares its key space with the
 * plain ones here.
 */
#include "KORVO/services/KORVO_UserDefault.h"

#include "KORVO/services/KORVO_UserDefaultANDROID.h"
#include "engine/platform/Java.h"
#include "engine/platform/KeyValueStore.h"

using namespace engine;

// Both objects are made on the first call and are never deleted, but the choice between them is
// made on each call. A pointer fetched before the Java VM runs therefore stays with the plain
// form; fetch it anew instead of keeping it.
KORVO_UserDefault* KORVO_UserDefault::sharedUserDefault() {
    static auto* const plain = new KORVO_UserDefault;
    static auto* const android = new KORVO_UserDefaultANDROID;
    return java::isRunning() ? android : plain;
}

void KORVO_UserDefault::setEncryptedStringForKey(const std::string& key, const std::string& value) {
    store().setString(key, value);
}

std::string KORVO_UserDefault::getEncryptedStringForKey(const std::string& key, const std::string& defaultValue) {
    return store().getString(key, defaultValue);
}

void KORVO_UserDefault::setEncryptedBoolForKey(const std::string& key, bool value) {
    store().setBool(key, value);
}

bool KORVO_UserDefault::getEncryptedBoolForKey(const std::string& key, bool defaultValue) {
    return store().getBool(key, defaultValue);
}

void KORVO_UserDefault::setEncryptedIntegerForKey(const std::string& key, int value) {
    store().setInt(key, value);
}

int KORVO_UserDefault::getEncryptedIntegerForKey(const std::string& key, int defaultValue) {
    return store().getInt(key, defaultValue);
}

std::string KORVO_UserDefault::getAppGroupStringForKey(const std::string&, const std::string&) {
    return "";
}

void KORVO_UserDefault::flush() {
    store().flush();
}
