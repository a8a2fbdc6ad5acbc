package com.vq.tank;

import com.vq.tank.testing.HostLog;

/** Test double of the host's PayCenter. */
public final class PayCenter {
    private PayCenter() {}

    public static void sendEmail(String first, String to, String text1, String text2, String text3) {
        HostLog.record("sendEmail", first, to, text1, text2, text3);
    }

    public static String getAppVersion() {
        HostLog.record("getAppVersion");
        return HostLog.reply("getAppVersion", "3.1.4");
    }

    public static void umStartLevel(String levelId) {
        HostLog.record("umStartLevel", levelId);
    }

    public static void umFailLevel(String levelId) {
        HostLog.record("umFailLevel", levelId);
    }

    public static void umFinishLevel(String levelId) {
        HostLog.record("umFinishLevel", levelId);
    }

    public static void showAd() {
        HostLog.record("showAd");
    }

    public static void closeAd() {
        HostLog.record("closeAd");
    }

    public static void quitGame() {
        HostLog.record("quitGame");
    }
}
