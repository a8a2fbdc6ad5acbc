#pragma once
// The game on Android, from SDL_main to the end of the process: the same
// AppShell, window host and main loop as the desktop, with Android's places
// for things. Assets are names inside the APK (an empty asset root), the save
// and logs live in the app's internal storage, log lines also go to logcat,
// and the first start takes the device's language. The host services behind
// `Util` were installed by JNI_OnLoad before this runs.

namespace host {

// Returns the process's exit status.
int runAndroidGame();

}  // namespace host
