package com.vq.tank;

import com.vq.tank.testing.HostLog;

/** Test double of the host's Reachability. */
public final class Reachability {
    private Reachability() {}

    public static boolean isNetReachable() {
        HostLog.record("isNetReachable");
        return Boolean.parseBoolean(HostLog.reply("isNetReachable", "true"));
    }
}
