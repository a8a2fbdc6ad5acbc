package com.vq.tank;

import com.vq.tank.testing.HostLog;

/** Test double of the host's Helper: same class path and signatures. */
public final class Helper {
    private Helper() {}

    public static double datetime() {
        HostLog.record("datetime");
        return Double.parseDouble(HostLog.reply("datetime", "1700000000.25"));
    }

    public static String localtime() {
        HostLog.record("localtime");
        return HostLog.reply("localtime", "2024,5,17,6,13,45,30");
    }

    public static String dateafter(String from, String seconds) {
        HostLog.record("dateafter", from, seconds);
        return HostLog.reply("dateafter", "2024,5,18,7,1,2,3");
    }

    public static void startRemind(String seconds) {
        HostLog.record("startRemind", seconds);
    }

    public static void cancelRemind() {
        HostLog.record("cancelRemind");
    }
}
