#pragma once
// Where the Java host's asynchronous results enter the game: the native
// method EventCenter.notifyListeners(int, java.util.Hashtable) of the host
// class com.vq.tank.EventCenter, called on any host thread. Its table becomes
// an `EventDictionary` of the strings the event id defines, posted to the
// event center on that same thread.

#include <jni.h>

#include <string>
#include <vector>

class EventDictionary;

namespace host {

// Null for a null table; otherwise a new dictionary (the caller owns its
// reference) with the id's keys that the table holds as strings.
EventDictionary* parseJavaHashtable(JNIEnv* env, jobject table, int eventId);
// The same for an explicit list of keys.
EventDictionary* readJavaHashtable(JNIEnv* env, jobject table,
                                   const std::vector<std::string>& keys);

}  // namespace host

extern "C" JNIEXPORT void JNICALL Java_com_vq_tank_EventCenter_notifyListeners(JNIEnv* env,
                                                                               jobject caller,
                                                                               jint eventId,
                                                                               jobject table);
