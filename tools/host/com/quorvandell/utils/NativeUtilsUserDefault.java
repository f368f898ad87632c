package com.quorvandell.utils;

/** The protected settings. A phone would encrypt them; the stand-in only keeps them apart, and out of its log. */
public final class NativeUtilsUserDefault {
    private static volatile Preferences values;

    private NativeUtilsUserDefault() {}

    static void begin() {
        values = new Preferences("protected");
    }

    public static void setEncryptedStringForKey(String key, String value) {
        StandIn.record("setEncryptedStringForKey", key);
        values.set(key, value);
    }

    public static String getEncryptedStringForKey(String key, String defaultValue) {
        StandIn.record("getEncryptedStringForKey", key);
        return values.get(key, defaultValue);
    }

    public static void setEncryptedIntegerForKey(String key, int value) {
        StandIn.record("setEncryptedIntegerForKey", key);
        values.set(key, value);
    }

    public static int getEncryptedIntegerForKey(String key, int defaultValue) {
        StandIn.record("getEncryptedIntegerForKey", key);
        try {
            return Integer.parseInt(values.get(key, ""));
        } catch (NumberFormatException e) {
            return defaultValue;
        }
    }

    public static void setEncryptedBoolForKey(String key, boolean value) {
        StandIn.record("setEncryptedBoolForKey", key);
        values.set(key, value);
    }

    public static boolean getEncryptedBoolForKey(String key, boolean defaultValue) {
        StandIn.record("getEncryptedBoolForKey", key);
        return Boolean.parseBoolean(values.get(key, String.valueOf(defaultValue)));
    }

    public static void removeEncryptedKey(String key) {
        StandIn.record("removeEncryptedKey", key);
        values.remove(key);
    }

    /** Every change is saved as it is made, so nothing is left to write. */
    public static void flush() {
        StandIn.record("flush");
    }
}
