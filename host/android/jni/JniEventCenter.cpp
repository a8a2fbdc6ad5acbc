/*
 * Turns a Java call carrying an event id and a Hashtable into a notice to the game's event center.
 * The id selects a list of keys, the string values under those keys are copied into a new
 * dictionary, and the center receives it before the native call returns. Keys outside the list are
 * not read from the table.
 */
#include "host/android/jni/JniEventCenter.h"

#include <map>

#include "engine/base/Ref.h"
#include "game/ui/EventCenter.h"
#include "host/android/jni/JniStaticCall.h"
#include "host/android/jni/JniStrings.h"

namespace host {

namespace {

// The keys each event id carries in its table. None of the ids the host posts
// today carries any, so their dictionaries are empty.
const std::map<int, std::vector<std::string>> kEventKeys = {};

}  // namespace

EventDictionary* readJavaHashtable(JNIEnv* env, jobject table,
                                   const std::vector<std::string>& keys) {
    if (!table) return nullptr;
    auto* dictionary = new EventDictionary;
    if (keys.empty()) return dictionary;
    // Each key costs up to two local references, the key string and its value, and 8 more cover
    // the classes: 3 keys ask for 14. If the push fails no frame exists, so this path returns
    // without popping.
    if (env->PushLocalFrame(static_cast<jint>(8 + 2 * keys.size())) != JNI_OK) {
        JniStaticCall::clearException(env, "PushLocalFrame");
        return dictionary;
    }
    jclass hashtable = env->FindClass("java/util/Hashtable");
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID get =
        hashtable ? env->GetMethodID(hashtable, "get", "(Ljava/lang/Object;)Ljava/lang/Object;")
                  : nullptr;
    // The exception check stands first so that a failed lookup is cleared even when `get` is null.
    if (!JniStaticCall::clearException(env, "Hashtable.get") && get && stringClass) {
        for (const std::string& key : keys) {
            jobject value =
                env->CallObjectMethod(table, get, JniStrings::newString(env, key.c_str()));
            // A throw costs one key only; it must be cleared before the next JNI call.
            if (JniStaticCall::clearException(env, "Hashtable.get")) continue;
            if (value && env->IsInstanceOf(value, stringClass))
                dictionary->set(key, JniStrings::toString(env, static_cast<jstring>(value)));
        }
    }
    env->PopLocalFrame(nullptr);
    return dictionary;
}

EventDictionary* parseJavaHashtable(JNIEnv* env, jobject table, int eventId) {
    static const std::vector<std::string> kNoKeys;
    // An id without an entry gets the empty list, so a non-null table yields an empty dictionary
    // without any call into Java.
    auto keys = kEventKeys.find(eventId);
    return readJavaHashtable(env, table, keys == kEventKeys.end() ? kNoKeys : keys->second);
}

}  // namespace host

extern "C" JNIEXPORT void JNICALL Java_com_vq_tank_EventCenter_notifyListeners(JNIEnv* env,
                                                                               jobject /*caller*/,
                                                                               jint eventId,
                                                                               jobject table) {
    // Listeners that keep the dictionary retain it; this reference ends here.
    const auto data =
        engine::Ptr<EventDictionary>::adopt(host::parseJavaHashtable(env, table, eventId));
    EventCenter::instance()->notifyListeners(eventId, data.get());
}
