/*
 * Keeps each back key handler in a shared entry, so that a press can walk a copy of the list while
 * handlers register or remove themselves.
 */
#include "engine/core/BackKeyDispatcher.h"

#include <algorithm>

namespace engine {

void BackKeyDispatcher::addHandler(BackKeyHandler* handler) {
    if (handler && !hasHandler(handler)) {
        entries_.push_back(std::make_shared<Entry>(Entry{handler}));
    }
}

void BackKeyDispatcher::removeHandler(BackKeyHandler* handler) {
    for (auto& entry : entries_) {
        if (entry->handler == handler) entry->removed = true;
    }
    std::erase_if(entries_, [](auto& entry) { return entry->removed; });
}

bool BackKeyDispatcher::hasHandler(const BackKeyHandler* handler) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [handler](auto& entry) { return entry->handler == handler; });
}

void BackKeyDispatcher::clear() {
    for (auto& entry : entries_) entry->removed = true;
    entries_.clear();
}

void BackKeyDispatcher::dispatch() {
    if (blocked_ && blocked_()) return;
    // The copy shares its entries with the list: a removal made inside backKeyPressed sets the
    // flag read below, and that handler's raw pointer is not used again.
    auto entries = entries_;
    for (auto& entry : entries) {
        if (!entry->removed) entry->handler->backKeyPressed();
    }
}

}  // namespace engine
