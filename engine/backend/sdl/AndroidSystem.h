#pragma once
// What the Android start asks of the system, through SDL so that nothing
// outside the SDL backend sees SDL: the app's internal storage folder (where
// the save lives), the device's preferred language and the system log.
//
// Only internalStoragePath() needs an Android-only call. The Android build
// compiles it from AndroidStorage.cpp; the desktop check of the Android
// library links AndroidStorageStandIn.cpp in its place.

#include <string>

#include "engine/base/Log.h"

namespace engine::AndroidSystem {

// The app's private files folder; empty when the system gives none.
std::string internalStoragePath();
// The language of the first preferred locale ("zh", "en"), or empty.
std::string preferredLanguage();
// One log line to the system log (logcat on Android).
void logToSystem(LogLevel level, const std::string& line);

}  // namespace engine::AndroidSystem
