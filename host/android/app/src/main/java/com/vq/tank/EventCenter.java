package com.vq.tank;

import java.util.Hashtable;
import java.util.Map;

/** Hands the host's asynchronous results to the game, on the calling thread. */
public final class EventCenter {
    static {
        System.loadLibrary("tankascent");
    }

    private EventCenter() {}

    /** Implemented by the game; the table may be null. */
    public static native void notifyListeners(int eventId, Hashtable<String, String> table);

    public static void post(int eventId, Map<String, String> values) {
        notifyListeners(eventId, values == null ? null : new Hashtable<>(values));
    }
}
