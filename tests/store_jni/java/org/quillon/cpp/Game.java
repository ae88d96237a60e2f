package org.quillon.cpp;

// The host app's game class: it loads the game's library as the host app does, and its native
// methods are the game's five entry points. The host app calls them from threads of its own (the
// billing and ad services' callbacks).
public final class Game {
    static {
        System.loadLibrary("game");
    }

    public static native void sendVideoWatched();

    public static native void sendVideoStatus(int status);

    public static native void notifyItemBought(int id);

    public static native void sendOfferwallStatus(int status);

    public static native void notifyShowOurBigAd(int status);

    // Test control: `threads` billing threads report the ids, thread t taking every id at an
    // index congruent to t; returns once all of them have reported.
    public static void reportPurchases(final int[] ids, final int threads) throws InterruptedException {
        Thread[] billing = new Thread[threads];
        for (int t = 0; t < threads; t++) {
            final int first = t;
            billing[t] = new Thread(() -> {
                for (int i = first; i < ids.length; i += threads) {
                    notifyItemBought(ids[i]);
                }
            }, "host-app-billing-" + t);
            billing[t].start();
        }
        for (Thread thread : billing) {
            thread.join();
        }
    }

    // Test control: every entry point once from a host thread.
    public static void callEveryEntryPoint(final int status, final int id) throws InterruptedException {
        Thread host = new Thread(() -> {
            sendVideoStatus(status);
            sendVideoWatched();
            notifyItemBought(id);
            sendOfferwallStatus(status);
            notifyShowOurBigAd(status);
        }, "host-app");
        host.start();
        host.join();
    }
}
