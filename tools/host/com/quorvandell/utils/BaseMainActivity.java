package com.quorvandell.utils;

/** Links, device data, analytics and shared preferences. Analytics go to the stand-in's log and nowhere else. */
public final class BaseMainActivity {
    private static volatile Preferences appGroup;
    private static volatile boolean amplitudeStarted;

    private BaseMainActivity() {}

    static void begin() {
        appGroup = new Preferences("app-group");
        amplitudeStarted = false;
    }

    public static void openURL(String url) {
        StandIn.record("openURL", url);
        Links.open(url);
    }

    /** A desktop has no app store, so this works only for an app whose link is a web page. */
    public static void openStore(String appId) {
        StandIn.record("openStore", appId);
        Links.open(appId);
    }

    public static void openFacebookUrlScheme(String appLink, String webLink) {
        StandIn.record("openFacebookUrlScheme", appLink, webLink);
        Links.open(webLink);
    }

    public static void openReviewsPage() {
        StandIn.record("openReviewsPage");
    }

    public static void startReviewManager() {
        StandIn.record("startReviewManager");
    }

    public static boolean isAppInstalled(String appId) {
        StandIn.record("isAppInstalled", appId);
        return StandIn.isInstalled(appId);
    }

    public static int startGetConnectionStatus() {
        StandIn.record("startGetConnectionStatus");
        return StandIn.online ? 1 : 0;
    }

    public static String startGetCountry() {
        StandIn.record("startGetCountry");
        return StandIn.country;
    }

    public static int startGetAndroidVersion() {
        StandIn.record("startGetAndroidVersion");
        return StandIn.apiLevel;
    }

    public static String startGetAppVersion() {
        StandIn.record("startGetAppVersion");
        return StandIn.appVersion;
    }

    public static String startGetBundleID() {
        StandIn.record("startGetBundleID");
        return StandIn.PACKAGE_ID;
    }

    public static void startInitTrackingAmplitude(String apiKey) {
        StandIn.record("startInitTrackingAmplitude", "key of " + apiKey.length() + " characters");
        amplitudeStarted = true;
    }

    public static boolean getIsAmplitudeInitialized() {
        StandIn.record("getIsAmplitudeInitialized");
        return amplitudeStarted;
    }

    public static void startInitTrackingFirebase() {
        StandIn.record("startInitTrackingFirebase");
    }

    public static boolean startSetFirebaseAutoTracking(boolean enabled) {
        StandIn.record("startSetFirebaseAutoTracking", enabled);
        return enabled;
    }

    public static void startTrackScreenFirebase(String name) {
        StandIn.record("startTrackScreenFirebase", name);
    }

    public static void startTrackEventAmplitude(
            String category, String action, String label, String extra1, String extra2, String extra3, int value) {
        StandIn.record("startTrackEventAmplitude", category, action, label, extra1, extra2, extra3, value);
    }

    public static void startTrackEventFirebase(
            String category, String action, String label, String extra1, String extra2, String extra3, int value) {
        StandIn.record("startTrackEventFirebase", category, action, label, extra1, extra2, extra3, value);
    }

    public static void getAttributionData() {
        StandIn.record("getAttributionData");
    }

    public static void startSendPendingAttributionData() {
        StandIn.record("startSendPendingAttributionData");
    }

    public static String GetAppGroupPref(String key, String defaultValue) {
        StandIn.record("GetAppGroupPref", key, defaultValue);
        return appGroup.get(key, defaultValue);
    }

    public static void SetAppGroupPref(String key, String value) {
        StandIn.record("SetAppGroupPref", key, value);
        appGroup.set(key, value);
    }
}
