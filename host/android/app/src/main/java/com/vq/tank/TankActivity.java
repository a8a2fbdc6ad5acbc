package com.vq.tank;

import android.os.Bundle;
import org.libsdl.app.SDLActivity;

/** The game's activity: SDL runs the engine; the host classes get their context first. */
public class TankActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "tankascent"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        Helper.init(this);
        Reachability.init(this);
        PayCenter.init(this);
        super.onCreate(savedInstanceState);
    }
}
