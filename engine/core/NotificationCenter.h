#pragma once
// Named notifications within the game, e.g. the energy store announcing a new
// count to whichever screen shows it. An observer is a (target, name) pair with
// a callback; posting calls every observer of the name in the order they were
// added, with the posted object (retained for the length of the post). Targets
// are not retained: a target removes its observers before it goes (nodes do so
// when destroyed). Observers added during a post wait for the next one; those
// removed during a post are not called.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter {
  public:
    using Callback = std::function<void(Ref* object)>;

    // The one of the engine context in use (EngineContext).
    static NotificationCenter& instance();
    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // One observer per (target, name): adding it again changes nothing.
    void addObserver(const void* target, const std::string& name, Callback callback);
    template <class T>
    void addObserver(T* target, const std::string& name, void (T::*method)(Ref*)) {
        addObserver(static_cast<const void*>(target), name,
                    [target, method](Ref* object) { (target->*method)(object); });
    }
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    bool hasObserver(const void* target, const std::string& name) const;

    void post(const std::string& name, Ref* object = nullptr);

  private:
    struct Observer {
        const void* target;
        std::string name;
        Callback callback;
        bool removed = false;
    };

    template <class Match>
    void removeIf(Match match);

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
