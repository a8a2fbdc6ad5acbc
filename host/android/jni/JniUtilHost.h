#pragma once
// The Android host behind `Util`: every call goes to a static method of the
// host's Java classes with the class path, name and descriptor the host
// publishes, strings in its string forms. A class or method that cannot be
// found makes the call a no-op with the empty result.
//
// The host classes are resolved once when the bridge is made (from the
// library's load, where the app's class loader is in reach) and kept as
// global references: a thread the VM attaches from native code would only
// see the system classes.

#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "game/ui/UtilHost.h"

namespace host {

class JniUtilHost : public UtilHost {
  public:
    static constexpr const char* kHelper = "com/vq/tank/Helper";
    static constexpr const char* kReachability = "com/vq/tank/Reachability";
    static constexpr const char* kPayCenter = "com/vq/tank/PayCenter";
    static constexpr const char* kEventCenter = "com/vq/tank/EventCenter";

    explicit JniUtilHost(JavaVM* vm);
    ~JniUtilHost() override;
    JniUtilHost(const JniUtilHost&) = delete;
    JniUtilHost& operator=(const JniUtilHost&) = delete;

    bool isNetReachable() override;
    double datetime() override;
    std::string localtime() override;
    std::string dateafter(const std::string& from, const std::string& seconds) override;
    void startRemind(const std::string& seconds) override;
    void cancelRemind() override;
    void sendEmail(const char* first, const char* to, const char* text1, const char* text2,
                   const char* text3) override;
    std::string getAppVersion() override;
    void umStartLevel(const std::string& levelId) override;
    void umFailLevel(const std::string& levelId) override;
    void umFinishLevel(const std::string& levelId) override;
    void showAd() override;
    void closeAd() override;
    void quitGame() override;

    // The environment of the calling thread, attaching it if the VM does not
    // know it yet (and detaching it when the thread ends).
    JNIEnv* env();

  private:
    // A global reference to the class, or null when it cannot be found.
    jclass hostClass(JNIEnv* env, const char* path);
    void callVoid(const char* path, const char* method);
    void callWithString(const char* path, const char* method, const std::string& argument);

    JavaVM* vm_;
    std::mutex classesMutex_;
    std::map<std::string, jclass> classes_;
};

}  // namespace host
