package com.vq.tank.testing;

import com.vq.tank.EventCenter;
import java.util.Hashtable;

/** Posts to the game from a host thread of its own, as the real host does. */
public final class EventPoster {
    public static final String THREAD_NAME = "host-result-thread";

    private EventPoster() {}

    /** Posts from a new thread and waits for it; keysAndValues null posts a null table. */
    public static void postFromThread(int eventId, String[] keysAndValues) throws InterruptedException {
        final Hashtable<String, String> table = keysAndValues == null ? null : table(keysAndValues);
        Thread poster = new Thread(() -> EventCenter.notifyListeners(eventId, table), THREAD_NAME);
        poster.start();
        poster.join();
    }

    public static Hashtable<String, String> table(String[] keysAndValues) {
        Hashtable<String, String> table = new Hashtable<>();
        for (int i = 0; i + 1 < keysAndValues.length; i += 2) table.put(keysAndValues[i], keysAndValues[i + 1]);
        return table;
    }

    /** A table holding a string and a value that is not one. */
    public static Hashtable<String, Object> mixedTable() {
        Hashtable<String, Object> table = new Hashtable<>();
        table.put("name", "金币 gold 😀");
        table.put("count", Integer.valueOf(3));
        return table;
    }
}
