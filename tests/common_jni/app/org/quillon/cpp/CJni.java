package org.quillon.cpp;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// The host app's bridge class as the game calls it, recording every call for the test.
public final class CJni {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<Integer, Integer> answers = new HashMap<>();

    // A message number the host app fails on, to show that its exception stays on its side.
    public static final int FAILING_MESSAGE = 999;

    public static synchronized int tovoGetValue(int which) {
        calls.add("tovoGetValue " + which);
        Integer answer = answers.get(which);
        return answer == null ? 0 : answer;
    }

    public static synchronized void tovoSendMessage(int message) {
        calls.add("tovoSendMessage " + message);
        if (message == FAILING_MESSAGE) {
            throw new IllegalStateException("host app failed on message " + message);
        }
    }

    public static synchronized void onEventNew(String name, String params) {
        calls.add("onEventNew " + name + " | " + params);
    }

    public static synchronized void logString(String text) {
        calls.add("logString " + text);
    }

    // Test controls, not part of the host app's bridge.
    public static synchronized void setAnswer(int which, int answer) {
        answers.put(which, answer);
    }

    public static synchronized String takeCalls() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined;
    }
}
