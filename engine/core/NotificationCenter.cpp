/*
 * Keeps the observers in one list, in order of adding, and shares each record with the posts under
 * way. A post calls from a snapshot, so callbacks may add and remove observers as they run; the
 * removed flag is how a removal reaches that snapshot.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/core/EngineContext.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    return EngineContext::current().notifications();
}

void NotificationCenter::addObserver(const void* target, const std::string& name,
                                     Callback callback) {
    // An empty callback is dropped silently, and a second add for a pair keeps the first callback
    // instead of replacing it.
    if (!callback || hasObserver(target, name)) return;
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(callback)}));
}

template <class Match>
void NotificationCenter::removeIf(Match match) {
    // A post in progress holds its own copies, so flag before erasing.
    for (auto& observer : observers_) {
        if (match(*observer)) observer->removed = true;
    }
    std::erase_if(observers_, [](auto& observer) { return observer->removed; });
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    removeIf([&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* target) {
    removeIf([&](const Observer& o) { return o.target == target; });
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(), [&](auto& o) {
        return o->target == target && o->name == name && !o->removed;
    });
}

void NotificationCenter::post(const std::string& name, Ref* object) {
    Ptr<Ref> keep(object);  // an observer may drop the last other reference
    std::vector<std::shared_ptr<Observer>> called;
    for (auto& observer : observers_) {
        if (observer->name == name) called.push_back(observer);
    }
    for (auto& observer : called) {
        // Tested just before each call: when A and B were both collected and A's callback removes
        // B, B stays silent.
        if (!observer->removed) observer->callback(object);
    }
}

}  // namespace engine
