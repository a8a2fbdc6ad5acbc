package com.vq.tank;

import android.app.AlarmManager;
import android.app.PendingIntent;
import android.content.Context;
import android.content.Intent;
import android.os.Build;
import java.util.Calendar;

/**
 * Clock, calendar and the local reminder, called by the game's native code.
 * Date-time replies are "year,month,day,weekday,hour,minute,second" with the
 * month from 1 and the weekday from 1 (Sunday); "" when the input is bad.
 */
public final class Helper {
    private static Context context;

    private Helper() {}

    /** Called once by the activity before the game starts. */
    public static void init(Context appContext) {
        context = appContext.getApplicationContext();
    }

    public static double datetime() {
        return System.currentTimeMillis() / 1000.0;
    }

    public static String localtime() {
        return format(Calendar.getInstance());
    }

    public static String dateafter(String from, String seconds) {
        if (from == null || seconds == null) return "";
        String[] fields = from.split(",");
        if (fields.length != 6) return "";
        try {
            int[] v = new int[6];
            for (int i = 0; i < 6; i++) v[i] = Integer.parseInt(fields[i].trim());
            double delay = Double.parseDouble(seconds);
            if (Double.isNaN(delay) || Math.abs(delay) > 1e12) return "";
            Calendar calendar = Calendar.getInstance();
            calendar.clear();
            calendar.set(v[0], v[1] - 1, v[2], v[3], v[4], v[5]);
            calendar.setTimeInMillis(calendar.getTimeInMillis() + (long) Math.floor(delay) * 1000L);
            return format(calendar);
        } catch (NumberFormatException e) {
            return "";
        }
    }

    /** Replaces any pending reminder with one that many seconds ahead. */
    public static void startRemind(String seconds) {
        AlarmManager alarms = alarmManager();
        if (alarms == null) return;
        double delay;
        try {
            delay = Double.parseDouble(seconds);
        } catch (NumberFormatException | NullPointerException e) {
            return;
        }
        if (Double.isNaN(delay) || delay < 0) return;
        long at = System.currentTimeMillis() + (long) (Math.min(delay, 366.0 * 86400.0) * 1000.0);
        alarms.set(AlarmManager.RTC_WAKEUP, at, reminderIntent());
    }

    public static void cancelRemind() {
        AlarmManager alarms = alarmManager();
        if (alarms != null) alarms.cancel(reminderIntent());
    }

    private static String format(Calendar c) {
        return c.get(Calendar.YEAR) + "," + (c.get(Calendar.MONTH) + 1) + ","
                + c.get(Calendar.DAY_OF_MONTH) + "," + c.get(Calendar.DAY_OF_WEEK) + ","
                + c.get(Calendar.HOUR_OF_DAY) + "," + c.get(Calendar.MINUTE) + ","
                + c.get(Calendar.SECOND);
    }

    private static AlarmManager alarmManager() {
        return context == null ? null : (AlarmManager) context.getSystemService(Context.ALARM_SERVICE);
    }

    private static PendingIntent reminderIntent() {
        int flags = PendingIntent.FLAG_UPDATE_CURRENT;
        if (Build.VERSION.SDK_INT >= 23) flags |= PendingIntent.FLAG_IMMUTABLE;
        Intent intent = new Intent(context, RemindReceiver.class);
        return PendingIntent.getBroadcast(context, 0, intent, flags);
    }
}
