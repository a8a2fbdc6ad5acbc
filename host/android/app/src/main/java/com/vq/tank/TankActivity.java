package com.vq.tank;

import android.content.pm.PackageManager;
import android.os.Build;
import android.os.Bundle;
import android.view.KeyEvent;
import org.libsdl.app.SDLActivity;

/** The game's activity: SDL runs the engine; the host classes get their context first. */
public class TankActivity extends SDLActivity {
    private static final String NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";

    @Override
    protected String[] getLibraries() {
        // The last one holds SDL_main.
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "tankascent"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        Helper.init(this);
        Reachability.init(this);
        PayCenter.init(this);
        super.onCreate(savedInstanceState);
        // The energy reminder is a notification, which needs the player's leave from Android 13.
        if (Build.VERSION.SDK_INT >= 33 && checkSelfPermission(NOTIFICATIONS) != PackageManager.PERMISSION_GRANTED) {
            requestPermissions(new String[] {NOTIFICATIONS}, 1);
        }
    }

    /**
     * A back press that did not come as a key (the back gesture) still reaches
     * the game as its back key, and never closes the activity behind its back:
     * quitting is the game's own choice.
     */
    @Override
    public void onBackPressed() {
        SDLActivity.onNativeKeyDown(KeyEvent.KEYCODE_BACK);
        SDLActivity.onNativeKeyUp(KeyEvent.KEYCODE_BACK);
    }
}
