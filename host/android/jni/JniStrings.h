#pragma once
// Text between the game (UTF-8) and the Java host (UTF-16). JNI's own UTF
// calls speak "modified UTF-8", which differs from real UTF-8 for characters
// outside the basic plane (emoji in an e-mail, say) and aborts under CheckJNI
// on bad input, so the bridge converts itself. Malformed sequences become
// U+FFFD rather than failing the call.

#include <jni.h>

#include <string>
#include <string_view>

namespace host {

class JniStrings {
  public:
    static std::u16string toUtf16(std::string_view utf8);
    static std::string toUtf8(std::u16string_view utf16);

    // A new local Java string; null for a null pointer.
    static jstring newString(JNIEnv* env, const char* utf8);
    // The text of a Java string; "" for null.
    static std::string toString(JNIEnv* env, jstring text);
};

}  // namespace host
