package org.quillon.cpp;

// The host app's game class: it loads the game's library as the host app does, and declares the
// native methods the host app calls when it has news for the game.
public final class Game {
    static {
        System.loadLibrary("game");
    }

    public static native void sendVideoWatched();

    public static native void sendVideoStatus(int status);

    // The host app reports from a thread of its own, as the ad service's callbacks do.
    public static void reportFromHostThread(final int status, final boolean watched) throws InterruptedException {
        Thread host = new Thread(() -> {
            sendVideoStatus(status);
            if (watched) {
                sendVideoWatched();
            }
        }, "host-app-ads");
        host.start();
        host.join();
    }
}
