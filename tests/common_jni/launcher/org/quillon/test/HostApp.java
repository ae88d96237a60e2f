package org.quillon.test;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

// Stands where the phone's system stands: it loads the host app's classes with a class loader of
// their own, which a thread the virtual machine did not start cannot reach through FindClass. The
// tests reach the host app's classes through it.
public final class HostApp {
    private static ClassLoader app;

    // The host app's class of that name, loaded and initialised (the game class loads the game's
    // library as it initialises).
    public static synchronized Class<?> find(String name) throws Exception {
        if (app == null) {
            URL classes = new File(System.getProperty("host.classes")).toURI().toURL();
            app = new URLClassLoader(new URL[] {classes}, ClassLoader.getPlatformClassLoader());
        }
        return Class.forName(name, true, app);
    }
}
