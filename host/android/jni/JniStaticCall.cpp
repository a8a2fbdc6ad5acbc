/*
 * Runs one static Java call in stages: the constructor opens a local reference frame and looks up
 * the method, the caller makes its string arguments inside that frame, and a call method invokes
 * Java and clears what it threw. The destructor closes the frame, freeing arguments and reply
 * together, so results leave as C++ values. A failed lookup leaves the method id null, which the
 * later stages test first.
 */
#include "host/android/jni/JniStaticCall.h"

#include "engine/base/Log.h"
#include "host/android/jni/JniStrings.h"

namespace host {

namespace {
// Room for the class, the arguments and the reply.
constexpr jint kLocalFrameSize = 16;
}  // namespace

JniStaticCall::JniStaticCall(JNIEnv* env, jclass hostClass, const char* method,
                             const char* descriptor)
    : env_(env), class_(hostClass), name_(method) {
    framePushed_ = env_->PushLocalFrame(kLocalFrameSize) == JNI_OK;
    if (!framePushed_) {
        clearException(env_, "PushLocalFrame");
        // `method_` is still null here, so later calls do nothing, and the destructor skips a pop
        // that would remove somebody else's frame.
        return;
    }
    if (!class_) return;
    method_ = env_->GetStaticMethodID(class_, method, descriptor);
    // The NoSuchMethodError says no more than the line below.
    if (env_->ExceptionCheck()) {
        env_->ExceptionClear();
        method_ = nullptr;
    }
    if (!method_) ENGINE_LOG_WARN("host method %s%s not found", method, descriptor);
}

JniStaticCall::~JniStaticCall() {
    if (framePushed_) env_->PopLocalFrame(nullptr);
}

bool JniStaticCall::clearException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    jthrowable error = env->ExceptionOccurred();
    // Cleared before the description is fetched, because finding classes and calling methods is
    // not allowed while an exception is pending. `error` keeps the object reachable.
    env->ExceptionClear();
    std::string text = "(no description)";
    if (jclass throwable = env->FindClass("java/lang/Throwable")) {
        jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
        if (toString) {
            auto description = static_cast<jstring>(env->CallObjectMethod(error, toString));
            if (!env->ExceptionCheck()) text = JniStrings::toString(env, description);
            env->DeleteLocalRef(description);
        }
        env->DeleteLocalRef(throwable);
    }
    // `toString` or its lookup may have thrown in turn; this drops that second exception and the
    // placeholder text is logged.
    env->ExceptionClear();
    env->DeleteLocalRef(error);
    ENGINE_LOG_WARN("host call %s threw %s", what, text.c_str());
    return true;
}

jvalue JniStaticCall::string(const char* utf8) {
    jvalue value;
    value.l = found() ? JniStrings::newString(env_, utf8) : nullptr;
    return value;
}

bool JniStaticCall::succeeded() {
    return !clearException(env_, name_.c_str());
}

void JniStaticCall::callVoid(std::initializer_list<jvalue> args) {
    if (!found()) return;
    env_->CallStaticVoidMethodA(class_, method_, args.begin());
    succeeded();
}

bool JniStaticCall::callBoolean(std::initializer_list<jvalue> args) {
    if (!found()) return false;
    const jboolean result = env_->CallStaticBooleanMethodA(class_, method_, args.begin());
    // The reply means nothing after a throw, so the exception is checked first.
    return succeeded() && result == JNI_TRUE;
}

double JniStaticCall::callDouble(std::initializer_list<jvalue> args) {
    if (!found()) return 0.0;
    const jdouble result = env_->CallStaticDoubleMethodA(class_, method_, args.begin());
    return succeeded() ? result : 0.0;
}

std::string JniStaticCall::callString(std::initializer_list<jvalue> args) {
    if (!found()) return {};
    auto result =
        static_cast<jstring>(env_->CallStaticObjectMethodA(class_, method_, args.begin()));
    // The text is copied out while the frame still holds `result`.
    return succeeded() ? JniStrings::toString(env_, result) : std::string();
}

}  // namespace host
