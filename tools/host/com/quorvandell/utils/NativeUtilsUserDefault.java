package com.quorvandell.utils;

/** The protected settings. A phone would encrypt them; the stand-in only keeps them apart, and out of its log. */
public final class NativeUtilsUserDefault {
    private static final Preferences VALUES = new Preferences("protected");

    private NativeUtilsUserDefault() {}

    public static void setEncryptedStringForKey(String key, String value) {
        StandIn.record("setEncryptedStringForKey", key);
        VALUES.set(key, value);
    }

    public static String getEncryptedStringForKey(String key, String defaultValue) {
        StandIn.record("getEncryptedStringForKey", key);
        return VALUES.get(key, defaultValue);
    }

    public static void setEncryptedIntegerForKey(String key, int value) {
        StandIn.record("setEncryptedIntegerForKey", key);
        VALUES.set(key, value);
    }

    public static int getEncryptedIntegerForKey(String key, int defaultValue) {
        StandIn.record("getEncryptedIntegerForKey", key);
        try {
            return Integer.parseInt(VALUES.get(key, ""));
        } catch (NumberFormatException e) {
            return defaultValue;
        }
    }

    public static void setEncryptedBoolForKey(String key, boolean value) {
        StandIn.record("setEncryptedBoolForKey", key);
        VALUES.set(key, value);
    }

    public static boolean getEncryptedBoolForKey(String key, boolean defaultValue) {
        StandIn.record("getEncryptedBoolForKey", key);
        return Boolean.parseBoolean(VALUES.get(key, String.valueOf(defaultValue)));
    }

    public static void removeEncryptedKey(String key) {
        StandIn.record("removeEncryptedKey", key);
        VALUES.remove(key);
    }

    /** Every change is saved as it is made, so nothing is left to write. */
    public static void flush() {
        StandIn.record("flush");
    }
}
