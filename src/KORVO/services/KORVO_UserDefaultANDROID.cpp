/*
 * Sends protected settings to the host through NativeUtilsUserDefault, and shared texts through
 * KORVO_Bridge. Keys, values and defaults are passed on as they come, and nothing is cached, so
 * each read asks the host again. Only setting a shared text also touches the plain store.
 */
#include "KORVO/services/KORVO_UserDefaultANDROID.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/NativeUtilsUserDefault.h"
#include "engine/platform/KeyValueStore.h"

void KORVO_UserDefaultANDROID::removeEncryptedKey(const std::string& key) {
    NativeUtilsUserDefault::removeEncryptedKey(key);
}

void KORVO_UserDefaultANDROID::setEncryptedStringForKey(const std::string& key, const std::string& value) {
    NativeUtilsUserDefault::setEncryptedStringForKey(key, value);
}

std::string KORVO_UserDefaultANDROID::getEncryptedStringForKey(const std::string& key,
                                                               const std::string& defaultValue) {
    return NativeUtilsUserDefault::getEncryptedStringForKey(key, defaultValue);
}

void KORVO_UserDefaultANDROID::setEncryptedBoolForKey(const std::string& key, bool value) {
    NativeUtilsUserDefault::setEncryptedBoolForKey(key, value);
}

bool KORVO_UserDefaultANDROID::getEncryptedBoolForKey(const std::string& key, bool defaultValue) {
    return NativeUtilsUserDefault::getEncryptedBoolForKey(key, defaultValue);
}

void KORVO_UserDefaultANDROID::setEncryptedIntegerForKey(const std::string& key, int value) {
    NativeUtilsUserDefault::setEncryptedIntegerForKey(key, value);
}

int KORVO_UserDefaultANDROID::getEncryptedIntegerForKey(const std::string& key, int defaultValue) {
    return NativeUtilsUserDefault::getEncryptedIntegerForKey(key, defaultValue);
}

void KORVO_UserDefaultANDROID::setAppGroupStringForKey(const std::string& key, const std::string& value) {
    KORVO_Bridge::sharedBridge()->setAppGroupPref(key, value);
    // The copy uses the same key, so it replaces any plain setting of that name.
    engine::store().setString(key, value);
    // Concerns the copy just written, since this inherited method reaches the plain store alone.
    flush();
}

// Reads from the host alone; the copy in the plain store is not a fallback. The default is handed
// over too, whereas the base form ignores it.
std::string KORVO_UserDefaultANDROID::getAppGroupStringForKey(const std::string& key, const std::string& defaultValue) {
    return KORVO_Bridge::sharedBridge()->getAppGroupPref(key, defaultValue);
}
