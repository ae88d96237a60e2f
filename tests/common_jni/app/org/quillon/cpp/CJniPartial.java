package org.quillon.cpp;

// An older host app's bridge: no log method, no message method, and a value method of another
// signature. Every call the game makes must find nothing and do nothing.
public final class CJniPartial {
    public static int calls = 0;

    public static long tovoGetValue(int which) {
        calls++;
        return 1;
    }

    public static void onEventNew(String name) {
        calls++;
    }

    // An instance method of the right name and signature is not the static one the game calls.
    public void tovoSendMessage(int message) {
        calls++;
    }
}
