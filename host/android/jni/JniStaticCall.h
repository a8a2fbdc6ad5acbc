#pragma once
// One call of a static Java method by name and descriptor. It runs inside its
// own local reference frame, so the game's thread, which seldom returns to
// Java, does not pile up references; a method that cannot be found, or that
// throws, leaves no exception pending and gives the empty result.

#include <jni.h>

#include <initializer_list>
#include <string>

namespace host {

class JniStaticCall {
  public:
    // `hostClass` may be null: the call is then not found.
    JniStaticCall(JNIEnv* env, jclass hostClass, const char* method, const char* descriptor);
    ~JniStaticCall();
    JniStaticCall(const JniStaticCall&) = delete;
    JniStaticCall& operator=(const JniStaticCall&) = delete;

    bool found() const { return method_ != nullptr; }

    // An argument string living as long as the call; null for null.
    jvalue string(const char* utf8);

    void callVoid(std::initializer_list<jvalue> args = {});
    bool callBoolean(std::initializer_list<jvalue> args = {});
    double callDouble(std::initializer_list<jvalue> args = {});
    // "" when the method returns null.
    std::string callString(std::initializer_list<jvalue> args = {});

    // Clears a pending exception, logging it with `what`; true if there was one.
    static bool clearException(JNIEnv* env, const char* what);

  private:
    bool succeeded();

    JNIEnv* env_;
    jclass class_;
    jmethodID method_ = nullptr;
    std::string name_;
    bool framePushed_ = false;
};

}  // namespace host
