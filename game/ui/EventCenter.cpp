/*
 * Keeps a list of listeners per event id and runs them under one mutex. Registering and removing
 * edit that map, and an id's entry goes away with its last listener, so an entry in the map means
 * the id has listeners. A thread-local flag raised around the callbacks turns back registry calls
 * made from within a listener before they reach the mutex.
 */
#include "game/ui/EventCenter.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {
// Set on a thread while it runs listeners under the mutex.
thread_local bool insideListeners = false;
}  // namespace

const std::string* EventDictionary::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

EventListener::EventListener(engine::Ref* target, EventCallback callback)
    : target_(target), callback_(callback) {}

void EventListener::execute(int eventId, void* data) {
    if (target_ && callback_) (target_.get()->*callback_)(eventId, data);
}

EventCenter* EventCenter::instance() {
    static EventCenter* center = new EventCenter;
    return center;
}

bool EventCenter::refuseFromListener(const char* operation) {
    // The flag is per thread: a post from another thread meanwhile is not refused but waits for
    // the mutex.
    if (!insideListeners) return false;
    ENGINE_LOG_ERROR("EventCenter: %s called from a listener; ignored", operation);
    return true;
}

void EventCenter::registerListener(int eventId, engine::Ref* target, EventCallback callback) {
    if (!target || refuseFromListener("registerListener")) return;
    std::lock_guard lock(mutex_);
    // Creates an empty list for a new id; no duplicate can be found in it, so the push below
    // always fills it.
    auto& list = listeners_[eventId];
    auto same = [target](const auto& listener) { return listener->target() == target; };
    if (std::any_of(list.begin(), list.end(), same)) return;
    list.push_back(engine::Ptr<EventListener>::adopt(new EventListener(target, callback)));
}

void EventCenter::removeListener(int eventId, engine::Ref* target) {
    if (refuseFromListener("removeListener")) return;
    engine::Ptr<EventListener> removed;
    {
        std::lock_guard lock(mutex_);
        auto entry = listeners_.find(eventId);
        if (entry == listeners_.end()) return;
        auto& list = entry->second;
        auto it = std::find_if(list.begin(), list.end(), [target](const auto& listener) {
            return listener->target() == target;
        });
        if (it == list.end()) return;
        // Moved out before the erase, so the registration, and with it the target, outlives its
        // slot in the list.
        removed = std::move(*it);
        list.erase(it);
        if (list.empty()) listeners_.erase(entry);
        // Counts shared with other holders change under the lock, like every
        // other retain here. Only a last reference is dropped after unlocking:
        // nobody else can touch it, and a target whose destructor unregisters
        // its other ids must not find the mutex held.
        const bool last =
            removed->referenceCount() == 1 && removed->target()->referenceCount() == 1;
        // A target held elsewhere with a count of 2 falls to 1 here, under the lock. Otherwise
        // `removed` lets go when the function returns, after the inner block has unlocked.
        if (!last) removed.reset();
    }
}

void EventCenter::notifyListeners(int eventId, void* data) {
    if (refuseFromListener("notifyListeners")) return;
    std::lock_guard lock(mutex_);
    auto entry = listeners_.find(eventId);
    if (entry == listeners_.end()) return;
    insideListeners = true;
    // The list cannot change during the loop: other threads wait for the mutex and calls from this
    // one are refused.
    for (const auto& listener : entry->second) listener->execute(eventId, data);
    insideListeners = false;
}

bool EventCenter::hasListeners(int eventId) const {
    if (refuseFromListener("hasListeners")) return false;
    std::lock_guard lock(mutex_);
    // Counting the entry is enough, as removeListener erases an id whose list has become empty.
    return listeners_.count(eventId) != 0;
}

size_t EventCenter::listenerCount(int eventId) const {
    if (refuseFromListener("listenerCount")) return 0;
    std::lock_guard lock(mutex_);
    auto entry = listeners_.find(eventId);
    return entry == listeners_.end() ? 0 : entry->second.size();
}
