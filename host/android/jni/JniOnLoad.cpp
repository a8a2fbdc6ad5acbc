// Installs the Java host behind `Util` when the Android app loads the game's
// library. Only the Android build compiles this file; the desktop build tests
// the bridge with its own JVM instead.

#include <jni.h>

#include "game/ui/Util.h"
#include "host/android/jni/JniUtilHost.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // Lives as long as the process; the library is never unloaded.
    static host::JniUtilHost bridge(vm);
    Util::setHost(&bridge);
    return JNI_VERSION_1_6;
}
