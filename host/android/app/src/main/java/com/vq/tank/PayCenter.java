package com.vq.tank;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.content.pm.PackageManager;
import android.net.Uri;
import android.util.Log;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;

/**
 * The app-level services the game calls: the e-mail composer, the version,
 * level analytics (JSON lines in the app's files folder, also in logcat) and
 * quitting. There is no advertising and nothing to buy. UI work is moved to
 * the UI thread; the game calls from its own.
 */
public final class PayCenter {
    private static final String TAG = "TankAscent";
    private static final String ANALYTICS_FILE = "analytics.jsonl";
    private static Activity activity;

    private PayCenter() {}

    /** Called once by the activity before the game starts. */
    public static void init(Activity gameActivity) {
        activity = gameActivity;
    }

    /** `first` titles the chooser, text1 is the subject, text2 the body, text3 a closing paragraph. */
    public static void sendEmail(String first, String to, String text1, String text2, String text3) {
        if (activity == null) return;
        String body = text2 == null ? "" : text2;
        if (text3 != null && !text3.isEmpty()) body = body.isEmpty() ? text3 : body + "\n\n" + text3;
        final Intent intent = new Intent(Intent.ACTION_SENDTO, Uri.parse("mailto:" + Uri.encode(to == null ? "" : to, "@")));
        if (text1 != null && !text1.isEmpty()) intent.putExtra(Intent.EXTRA_SUBJECT, text1);
        if (!body.isEmpty()) intent.putExtra(Intent.EXTRA_TEXT, body);
        final String title = first == null ? "E-mail" : first;
        activity.runOnUiThread(() -> {
            try {
                activity.startActivity(Intent.createChooser(intent, title));
            } catch (ActivityNotFoundException e) {
                Log.w(TAG, "no e-mail app", e);
            }
        });
    }

    public static String getAppVersion() {
        if (activity == null) return "";
        try {
            String name = activity.getPackageManager().getPackageInfo(activity.getPackageName(), 0).versionName;
            return name == null ? "" : name;
        } catch (PackageManager.NameNotFoundException e) {
            return "";
        }
    }

    public static void umStartLevel(String levelId) {
        report("level_start", levelId);
    }

    public static void umFailLevel(String levelId) {
        report("level_fail", levelId);
    }

    public static void umFinishLevel(String levelId) {
        report("level_finish", levelId);
    }

    /** The game shows no advertising: the calls are kept for the bridge and only logged. */
    public static void showAd() {
        Log.i(TAG, "showAd: no advertising in this game");
    }

    public static void closeAd() {
        Log.i(TAG, "closeAd: no advertising in this game");
    }

    public static void quitGame() {
        if (activity == null) return;
        activity.runOnUiThread(activity::finishAffinity);
    }

    private static synchronized void report(String event, String levelId) {
        String line = "{\"time\":" + System.currentTimeMillis() / 1000.0 + ",\"event\":\"" + event
                + "\",\"level\":" + jsonString(levelId) + "}\n";
        Log.i(TAG, line.trim());
        if (activity == null) return;
        File file = new File(activity.getFilesDir(), ANALYTICS_FILE);
        try (FileOutputStream out = new FileOutputStream(file, true)) {
            out.write(line.getBytes(StandardCharsets.UTF_8));
        } catch (IOException e) {
            Log.w(TAG, "cannot append analytics", e);
        }
    }

    private static String jsonString(String text) {
        if (text == null) return "null";
        StringBuilder out = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            if (c == '"' || c == '\\') out.append('\\').append(c);
            else if (c < 0x20) out.append(String.format("\\u%04x", (int) c));
            else out.append(c);
        }
        return out.append('"').toString();
    }
}
