package com.vq.tank;

import java.util.Hashtable;

/** Test double of the host's EventCenter: the native method is the game's real one. */
public final class EventCenter {
    static {
        System.loadLibrary("tankascent");
    }

    private EventCenter() {}

    public static native void notifyListeners(int eventId, Hashtable<String, String> table);
}
