#pragma once
// The game's one event bus that other threads may enter. The host reports its
// asynchronous results from its own threads by posting an event id with a
// dictionary of strings; windows listen for ids and queue what they hear for
// the main thread. One process-wide mutex guards the registry, and listeners
// run on the posting thread while it is held, so a listener must only hand
// the event over and must not call back into the event center.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

// A listener's callback: a member function of its target.
using EventCallback = void (engine::Ref::*)(int eventId, void* data);

// Strings the host sends with an event; posted as the event's data pointer.
// A listener that keeps it past the callback retains it.
class EventDictionary : public engine::Ref {
  public:
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    // Null when the key is absent.
    const std::string* find(const std::string& key) const;
    size_t size() const { return values_.size(); }

  private:
    std::map<std::string, std::string> values_;
};

// One registration: keeps its target alive for as long as it lives.
class EventListener : public engine::Ref {
  public:
    EventListener(engine::Ref* target, EventCallback callback);
    void execute(int eventId, void* data);
    engine::Ref* target() const { return target_.get(); }

  private:
    engine::Ptr<engine::Ref> target_;
    EventCallback callback_;
};

class EventCenter {
  public:
    // Created on first use and never destroyed, so host threads may post
    // while the process winds down.
    static EventCenter* instance();

    // Registering the same target again for an id changes nothing.
    void registerListener(int eventId, engine::Ref* target, EventCallback callback);
    template <class T>
    void registerListener(int eventId, T* target, void (T::*callback)(int, void*)) {
        registerListener(eventId, static_cast<engine::Ref*>(target),
                         static_cast<EventCallback>(callback));
    }
    // Removes the first listener of the id with this target.
    void removeListener(int eventId, engine::Ref* target);
    // Runs the id's listeners in registration order on the calling thread.
    void notifyListeners(int eventId, void* data);

    bool hasListeners(int eventId) const;
    size_t listenerCount(int eventId) const;

  private:
    EventCenter() = default;
    // A listener calling back in would deadlock on the mutex; such calls are refused.
    static bool refuseFromListener(const char* operation);

    mutable std::mutex mutex_;
    std::map<int, std::vector<engine::Ptr<EventListener>>> listeners_;
};
