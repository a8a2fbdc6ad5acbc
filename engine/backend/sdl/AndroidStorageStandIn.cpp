// The desktop stand-in for the Android-only call, so that the Android library
// links and is checked on a machine without the NDK: the desktop's own data
// folder plays the part of the app's internal storage.
#include "engine/backend/sdl/AndroidSystem.h"
#include "engine/platform/FilePaths.h"

namespace engine::AndroidSystem {

std::string internalStoragePath() {
    return FilePaths::defaultDataDir();
}

}  // namespace engine::AndroidSystem
