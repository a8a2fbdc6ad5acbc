/*
 * Keeps registered handlers in a sorted list and tracks each claimed touch by its id. touchDown
 * offers a touch along the list and stores it with its claimants; later events look up that record
 * and reach the claimants through deliver, without consulting the list again. List and claimants
 * share the same entries, so setting an entry's removed flag also silences a handler in copies
 * that a running dispatch holds.
 */
#include "engine/core/TouchDispatcher.h"

#include <algorithm>

namespace engine {

TouchDispatcher::EntryPtr TouchDispatcher::find(const TouchHandler* handler) const {
    for (auto& entry : entries_) {
        if (entry->handler == handler && !entry->removed) return entry;
    }
    return nullptr;
}

// Serials are unique, so no two entries tie. Priority and serial pairs (0, 3), (0, 5), (-1, 4) end
// up as (-1, 4), (0, 5), (0, 3).
void TouchDispatcher::sortEntries() {
    std::stable_sort(entries_.begin(), entries_.end(), [](const EntryPtr& a, const EntryPtr& b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->serial > b->serial;
    });
}

void TouchDispatcher::addHandler(TouchHandler* handler, int priority, bool swallows) {
    if (!handler) return;
    if (EntryPtr entry = find(handler)) {
        // The serial stays, so registering again doesn't move a handler ahead of others with equal
        // priority.
        entry->priority = priority;
        entry->swallows = swallows;
    } else {
        entries_.push_back(
            std::make_shared<Entry>(Entry{handler, priority, nextSerial_++, swallows}));
    }
    sortEntries();
}

void TouchDispatcher::removeHandler(TouchHandler* handler) {
    // Dispatch holds its own copies of the entries, so flag before erasing.
    for (auto& entry : entries_) {
        if (entry->handler == handler) entry->removed = true;
    }
    std::erase_if(entries_, [](const EntryPtr& entry) { return entry->removed; });
}

bool TouchDispatcher::hasHandler(const TouchHandler* handler) const {
    return find(handler) != nullptr;
}

void TouchDispatcher::setPriority(TouchHandler* handler, int priority) {
    if (EntryPtr entry = find(handler)) {
        entry->priority = priority;
        sortEntries();
    }
}

void TouchDispatcher::setSwallows(TouchHandler* handler, bool swallows) {
    if (EntryPtr entry = find(handler)) entry->swallows = swallows;
}

void TouchDispatcher::clear() {
    // A dispatch under way still holds these entries and skips them by this flag.
    for (auto& entry : entries_) entry->removed = true;
    entries_.clear();
    touches_.clear();
}

void TouchDispatcher::touchDown(int id, Vec2 point) {
    if (touches_.count(id)) touchCancel(id);  // a lost "up": start over
    // Asked after the cancel above, so a stale touch ends even while new ones are blocked.
    if (blocked_ && blocked_()) return;

    Touch touch{id, point, point, point, now_, now_};
    auto entries = entries_;  // handlers added from here on wait for the next touch
    std::vector<EntryPtr> claimants;
    for (auto& entry : entries) {
        if (entry->removed) continue;
        bool claimed = entry->handler->touchBegan(touch);
        // A handler removed during its own touchBegan claims nothing, even if it returned true,
        // and can't swallow the touch.
        if (!claimed || entry->removed) continue;
        claimants.push_back(entry);
        if (entry->swallows) break;
    }
    // An unclaimed touch isn't stored, so its later moves and end are ignored.
    if (!claimants.empty()) touches_[id] = {touch, std::move(claimants)};
}

void TouchDispatcher::deliver(ActiveTouch& active, Phase phase) {
    // Copies: a handler may remove handlers, or touch this dispatcher again.
    Touch touch = active.touch;
    auto claimants = active.claimants;
    for (auto& entry : claimants) {
        if (entry->removed) continue;
        switch (phase) {
            case Phase::Moved:
                entry->handler->touchMoved(touch);
                break;
            case Phase::Ended:
                entry->handler->touchEnded(touch);
                break;
            case Phase::Cancelled:
                entry->handler->touchCancelled(touch);
                break;
        }
    }
}

void TouchDispatcher::touchMove(int id, Vec2 point) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    Touch& touch = it->second.touch;
    // Down at x 10, then moves to 12 and 15: the second move reports previous 12, location 15.
    touch.previousLocation = touch.location;
    touch.location = point;
    touch.time = now_;
    deliver(it->second, Phase::Moved);
}

void TouchDispatcher::finish(int id, Phase phase) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    ActiveTouch active = std::move(it->second);
    touches_.erase(it);  // before the handlers run, so they may start a new touch
    deliver(active, phase);
}

void TouchDispatcher::touchUp(int id, Vec2 point) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    Touch& touch = it->second.touch;
    // Updated before finish, which takes the record out of the map.
    touch.previousLocation = touch.location;
    touch.location = point;
    touch.time = now_;
    finish(id, Phase::Ended);
}

void TouchDispatcher::touchCancel(int id) {
    // A cancel brings no point, so both locations stay as last reported.
    if (auto it = touches_.find(id); it != touches_.end()) it->second.touch.time = now_;
    finish(id, Phase::Cancelled);
}

void TouchDispatcher::cancelAll() {
    // Each cancel erases from the map, so the ids are collected first; one already gone is skipped
    // by finish.
    std::vector<int> ids;
    for (auto& [id, active] : touches_) ids.push_back(id);
    for (int id : ids) touchCancel(id);
}

}  // namespace engine
