package com.quorvandell.utils;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.stream.Collectors;

/** The pretend phone behind the host classes: its state, its log of calls, and the orders that tests give it. */
public final class StandIn {
    static final String PACKAGE_ID = System.getProperty("splotchly.packageId");
    static final boolean OPENS_LINKS = Boolean.getBoolean("splotchly.opensLinks");

    static volatile Path folder;
    static volatile boolean online;
    static volatile int apiLevel;
    static volatile String appVersion;
    static volatile String country;

    private static final int CALLS_KEPT = 10_000;
    private static final List<String> calls = new ArrayList<>();
    private static final Set<String> installedApps = new HashSet<>();
    private static final Set<String> failingMethods = new HashSet<>();
    private static boolean logStarted;

    private StandIn() {}

    /**
     * Makes the phone new, with its files in the "host" folder of the game's data folder. The game calls it whenever it
     * starts the host: a process loads the VM only once, and tests start many hosts in one.
     */
    public static synchronized void begin(String dataFolder) {
        folder = Path.of(dataFolder, "host");
        online = true;
        apiLevel = 33;
        appVersion = "1.0";
        country = java.util.Locale.getDefault().getCountry();
        calls.clear();
        installedApps.clear();
        failingMethods.clear();
        logStarted = false;
        BaseMainActivity.begin();
        NativeUtilsUserDefault.begin();
        NativeUtilsSocial.begin();
    }

    /**
     * Carries out one order, and returns whether it was understood:
     *
     * <pre>
     * online, offline
     * api LEVEL, version [TEXT], country CODE    what the phone reports; no version text gives null
     * install LINK                               that app counts as installed
     * fail METHOD                                that method throws from now on
     * answer TYPE KIND                           nativeSetResponse
     * answer-from-thread TYPE KIND               the same, from a thread of its own
     * ondemand TYPE KIND TEXT                    nativeSetResponseOnDemand
     * friends TYPE KIND ID NAME...               nativeSetResponseRequestFbFriends
     * </pre>
     */
    public static boolean tell(String order) throws InterruptedException {
        String[] words = order.split(" ", -1);
        try {
            switch (words[0]) {
                case "online" -> online = true;
                case "offline" -> online = false;
                case "api" -> apiLevel = Integer.parseInt(words[1]);
                case "version" -> appVersion = words.length > 1 ? words[1] : null;
                case "country" -> country = words[1];
                case "install" -> add(installedApps, words[1]);
                case "fail" -> add(failingMethods, words[1]);
                case "answer-from-thread" -> onOwnThread(() -> answer("answer", words));
                default -> {
                    return answer(words[0], words);
                }
            }
            return true;
        } catch (NumberFormatException | IndexOutOfBoundsException e) {
            return false;
        }
    }

    /** The calls made since this was last asked, one a line, as {@code method(first, second)}. */
    public static synchronized String takeCalls() {
        String lines = calls.stream().map(call -> call + "\n").collect(Collectors.joining());
        calls.clear();
        return lines;
    }

    static synchronized void record(String method, Object... arguments) {
        String list = Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", "));
        String call = method + "(" + list.replace('\n', ' ') + ")";
        if (calls.size() == CALLS_KEPT) calls.remove(0);
        calls.add(call);
        log(call);
        if (failingMethods.contains(method)) throw new IllegalStateException(method + " was told to fail");
    }

    static synchronized boolean isInstalled(String link) {
        return installedApps.contains(link);
    }

    private static synchronized void add(Set<String> set, String word) {
        set.add(word);
    }

    private static boolean answer(String form, String[] words) {
        int type = Integer.parseInt(words[1]);
        int kind = Integer.parseInt(words[2]);
        String[] rest = Arrays.copyOfRange(words, 3, words.length);
        switch (form) {
            case "answer" -> UtilActivity.nativeSetResponse(type, kind);
            case "ondemand" -> UtilActivity.nativeSetResponseOnDemand(type, kind, String.join(" ", rest));
            case "friends" -> UtilActivity.nativeSetResponseRequestFbFriends(type, kind, rest);
            default -> {
                return false;
            }
        }
        return true;
    }

    private static void onOwnThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }

    /** The log starts afresh with every run. It is a convenience, so failing to write it is no error. */
    private static void log(String line) {
        try {
            Files.createDirectories(folder);
            Files.writeString(folder.resolve("calls.log"), line + "\n", StandardOpenOption.CREATE,
                    logStarted ? StandardOpenOption.APPEND : StandardOpenOption.TRUNCATE_EXISTING);
            logStarted = true;
        } catch (IOException e) {
            logStarted = false;
        }
    }
}
