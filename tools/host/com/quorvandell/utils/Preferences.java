package com.quorvandell.utils;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Properties;

/** Texts by key in one file of the host's folder, saved at every change. A damaged file reads as empty. */
final class Preferences {
    private final Path file;
    private final Properties values = new Properties();

    Preferences(String name) {
        file = StandIn.folder.resolve(name + ".properties");
        try (InputStream in = Files.newInputStream(file)) {
            values.load(in);
        } catch (IOException | IllegalArgumentException e) {
            values.clear();
        }
    }

    synchronized String get(String key, String defaultValue) {
        return values.getProperty(key, defaultValue);
    }

    synchronized void set(String key, Object value) {
        values.setProperty(key, value.toString());
        save();
    }

    synchronized void remove(String key) {
        values.remove(key);
        save();
    }

    private void save() {
        Path temporary = Path.of(file + ".tmp");
        try {
            Files.createDirectories(file.getParent());
            try (FileOutputStream out = new FileOutputStream(temporary.toFile())) {
                values.store(out, null);
                out.getFD().sync();
            }
            Files.move(temporary, file, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            System.err.println("host: cannot write " + file + ": " + e.getMessage());
        }
    }
}
