/*
 * Carries the game's host requests to static Java methods. A request obtains the calling thread's
 * environment, takes the class from a cache shared between threads under a mutex, and runs one
 * `JniStaticCall` whose descriptor must match the call method used. Without an environment it does
 * nothing or returns false, zero or an empty string. Threads attached along the way are detached
 * by a thread-local object when they end.
 */
#include "host/android/jni/JniUtilHost.h"

#include "engine/base/Log.h"
#include "host/android/jni/JniStaticCall.h"

namespace host {

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

// Detaches a thread the bridge attached, when that thread ends.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        // Null on threads that were already known to the VM; those are not ours to detach.
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;

}  // namespace

JniUtilHost::JniUtilHost(JavaVM* vm) : vm_(vm) {
    if (JNIEnv* e = env())
        for (const char* path : {kHelper, kReachability, kPayCenter, kEventCenter})
            hostClass(e, path);
}

JniUtilHost::~JniUtilHost() {
    JNIEnv* e = env();
    if (!e) return;
    for (auto& [path, cls] : classes_)
        if (cls) e->DeleteGlobalRef(cls);
}

JNIEnv* JniUtilHost::env() {
    void* found = nullptr;
    const jint status = vm_->GetEnv(&found, kJniVersion);
    if (status == JNI_OK) return static_cast<JNIEnv*>(found);
    // Only a detached thread can be helped by attaching; another status, such as an unsupported
    // version, ends here.
    if (status != JNI_EDETACHED) return nullptr;
    JNIEnv* attached = nullptr;
    // As a daemon, the thread does not hold up the VM's shutdown. Later calls on it succeed at
    // `GetEnv`, so it attaches once.
    if (vm_->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK)
        return nullptr;
    attachedThread.vm = vm_;
    return attached;
}

jclass JniUtilHost::hostClass(JNIEnv* e, const char* path) {
    std::lock_guard lock(classesMutex_);
    auto cached = classes_.find(path);
    // The reference stays valid after the lock is released, because a non-null entry is kept until
    // the destructor. A null entry counts as absent and is looked up again.
    if (cached != classes_.end() && cached->second) return cached->second;
    jclass local = e->FindClass(path);
    // A failure is not cached: the next request for this class searches and logs again.
    if (JniStaticCall::clearException(e, path) || !local) {
        ENGINE_LOG_WARN("host class %s not found", path);
        return nullptr;
    }
    // A local reference would be valid only on this thread and until control returns to Java; the
    // cache outlives both.
    auto global = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
    classes_[path] = global;
    return global;
}

void JniUtilHost::callVoid(const char* path, const char* method) {
    JNIEnv* e = env();
    if (!e) return;
    // The temporary lives to the end of the statement, so its reference frame opens and closes
    // around this one call.
    JniStaticCall(e, hostClass(e, path), method, "()V").callVoid();
}

void JniUtilHost::callWithString(const char* path, const char* method,
                                 const std::string& argument) {
    JNIEnv* e = env();
    if (!e) return;
    JniStaticCall call(e, hostClass(e, path), method, "(Ljava/lang/String;)V");
    // The call object is named because it must make the argument itself, inside its own frame.
    call.callVoid({call.string(argument.c_str())});
}

bool JniUtilHost::isNetReachable() {
    JNIEnv* e = env();
    if (!e) return false;
    return JniStaticCall(e, hostClass(e, kReachability), "isNetReachable", "()Z").callBoolean();
}

double JniUtilHost::datetime() {
    JNIEnv* e = env();
    if (!e) return 0.0;
    return JniStaticCall(e, hostClass(e, kHelper), "datetime", "()D").callDouble();
}

std::string JniUtilHost::localtime() {
    JNIEnv* e = env();
    if (!e) return {};
    return JniStaticCall(e, hostClass(e, kHelper), "localtime", "()Ljava/lang/String;")
        .callString();
}

std::string JniUtilHost::dateafter(const std::string& from, const std::string& seconds) {
    JNIEnv* e = env();
    if (!e) return {};
    JniStaticCall call(e, hostClass(e, kHelper), "dateafter",
                       "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    // Both strings are made in the call's frame, and the reply is copied out before `call` is
    // destroyed at the return.
    return call.callString({call.string(from.c_str()), call.string(seconds.c_str())});
}

void JniUtilHost::startRemind(const std::string& seconds) {
    callWithString(kHelper, "startRemind", seconds);
}

void JniUtilHost::cancelRemind() {
    callVoid(kHelper, "cancelRemind");
}

void JniUtilHost::sendEmail(const char* first, const char* to, const char* text1, const char* text2,
                            const char* text3) {
    JNIEnv* e = env();
    if (!e) return;
    JniStaticCall call(e, hostClass(e, kPayCenter), "sendEmail",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                       "String;Ljava/lang/String;)V");
    // A null pointer arrives in Java as null, not as an empty string. The five strings fit within
    // the call's frame of 16 references.
    call.callVoid({call.string(first), call.string(to), call.string(text1), call.string(text2),
                   call.string(text3)});
}

std::string JniUtilHost::getAppVersion() {
    JNIEnv* e = env();
    if (!e) return {};
    return JniStaticCall(e, hostClass(e, kPayCenter), "getAppVersion", "()Ljava/lang/String;")
        .callString();
}

// This and the two calls below differ only in the method name; a missing method is logged and the
// game is not told.
void JniUtilHost::umStartLevel(const std::string& levelId) {
    callWithString(kPayCenter, "umStartLevel", levelId);
}

void JniUtilHost::umFailLevel(const std::string& levelId) {
    callWithString(kPayCenter, "umFailLevel", levelId);
}

void JniUtilHost::umFinishLevel(const std::string& levelId) {
    callWithString(kPayCenter, "umFinishLevel", levelId);
}

void JniUtilHost::showAd() {
    callVoid(kPayCenter, "showAd");
}

void JniUtilHost::closeAd() {
    callVoid(kPayCenter, "closeAd");
}

// Nothing here ends the process: if the Java method is missing or throws, control simply returns
// to the game.
void JniUtilHost::quitGame() {
    callVoid(kPayCenter, "quitGame");
}

}  // namespace host
