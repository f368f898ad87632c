package com.quorvandell.utils;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.util.regex.Pattern;

/** Hands links to the desktop. They may come from a server, so only web and mail links are let through. */
final class Links {
    private static final Pattern ALLOWED = Pattern.compile("(?i)(https?://|mailto:)[^\\s\\p{Cntrl}]+");

    private Links() {}

    static void open(String link) {
        if (!ALLOWED.matcher(link).matches()) {
            StandIn.record("refusedLink", link);
        } else if (StandIn.OPENS_LINKS) {
            launch(link);
        }
    }

    private static void launch(String link) {
        try {
            new ProcessBuilder("xdg-open", link).redirectErrorStream(true).redirectOutput(Redirect.DISCARD).start();
        } catch (IOException e) {
            System.err.println("host: nothing here can open " + link);
        }
    }
}
