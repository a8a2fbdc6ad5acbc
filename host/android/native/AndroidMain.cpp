// The two entries the Android app calls in the game's library. SDL's activity
// loads the library (JNI_OnLoad runs then) and later calls SDL_main on its
// game thread once the surface exists.

#include <jni.h>

#include "game/ui/Util.h"
#include "host/android/jni/JniUtilHost.h"
#include "host/android/native/AndroidGame.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // Lives as long as the process; the library is never unloaded.
    static host::JniUtilHost bridge(vm);
    Util::setHost(&bridge);
    return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT int SDL_main(int /*argc*/, char* /*argv*/[]) {
    return host::runAndroidGame();
}
