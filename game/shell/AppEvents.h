#pragma once
// Notifications the application posts for the screens to hear.

struct AppEvents {
    // Posted once the game is back from the background, after it has restarted.
    static constexpr const char* kBackInForeground = "app.back-in-foreground";
};
