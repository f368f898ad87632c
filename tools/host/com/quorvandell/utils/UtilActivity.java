package com.quorvandell.utils;

/** The game's native methods, through which the host answers. */
public final class UtilActivity {
    static {
        // The library is linked into the program itself, which is where the VM finds the methods by name.
        System.loadLibrary("splotchly");
    }

    private UtilActivity() {}

    public static native void nativeSetResponse(int type, int kind);

    public static native void nativeSetResponseOnDemand(int type, int kind, String text);

    public static native void nativeSetResponseRequestFbFriends(int type, int kind, String[] list);
}
