package com.quorvandell.utils;

/** A social sign-in that always succeeds, for an invented user, and contacts nobody. */
public final class NativeUtilsSocial {
    private static final int SOCIAL = 3;
    private static final int SIGNED_IN = 300;
    private static final int SIGNED_OUT = 301;

    private static volatile boolean signedIn;

    private NativeUtilsSocial() {}

    static void begin() {
        signedIn = false;
    }

    public static void startLoginWithFacebook() {
        StandIn.record("startLoginWithFacebook");
        signedIn = true;
        UtilActivity.nativeSetResponse(SOCIAL, SIGNED_IN);
    }

    public static void logoutFacebook() {
        StandIn.record("logoutFacebook");
        signedIn = false;
        UtilActivity.nativeSetResponse(SOCIAL, SIGNED_OUT);
    }

    public static boolean isValidFacebookSession() {
        StandIn.record("isValidFacebookSession");
        return signedIn;
    }

    public static String getFacebookId() {
        StandIn.record("getFacebookId");
        return signedIn ? "1001" : "";
    }

    public static String getFacebookName() {
        StandIn.record("getFacebookName");
        return signedIn ? "Pat Puddle" : "";
    }
}
