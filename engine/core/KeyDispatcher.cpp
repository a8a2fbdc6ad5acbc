/*
 * Hands key presses and wheel turns to listeners through one shared walk, each(), which applies
 * the blocker and copes with the list changing under it.
 */
#include "engine/core/KeyDispatcher.h"

namespace engine {

int KeyDispatcher::add(Listener listener) {
    int id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    return id;
}

void KeyDispatcher::remove(int id) {
    for (auto& entry : entries_) {
        if (entry->id == id) entry->removed = true;
    }
    std::erase_if(entries_, [](auto& entry) { return entry->removed; });
}

void KeyDispatcher::clear() {
    for (auto& entry : entries_) entry->removed = true;
    entries_.clear();
}

template <class Call>
void KeyDispatcher::each(const Call& call) {
    if (blocked_ && blocked_()) return;
    // The copy also keeps each entry alive, so a listener that removes itself does not destroy the
    // function it is still running in.
    auto entries = entries_;
    for (auto& entry : entries) {
        if (!entry->removed) call(entry->listener);
    }
}

void KeyDispatcher::keyPressed(Key key) {
    each([key](const Listener& l) {
        // A listener may fill in just one callback; calling an empty std::function would throw.
        if (l.keyPressed) l.keyPressed(key);
    });
}

void KeyDispatcher::wheelTurned(Vec2 point, float notches) {
    each([point, notches](const Listener& l) {
        if (l.wheelTurned) l.wheelTurned(point, notches);
    });
}

}  // namespace engine
