#pragma once
// Notifications the application posts for the screens to hear.

struct AppEvents {
    // Posted once the game is back from the background, after it has restarted.
    static constexpr const char* kBackInForeground = "app.back-in-foreground";
    // Posted when the window stops being the one the player types into.
    static constexpr const char* kLostFocus = "app.lost-focus";
};
