#include "engine/action/ActionManager.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() {
    removeAll();
}

ActionManager::TargetActions* ActionManager::find(Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : it->second;
}

ActionManager::TargetActions& ActionManager::findOrAdd(Node* target, bool paused) {
    if (TargetActions* list = find(target)) return *list;
    std::unique_ptr<TargetActions> list;
    if (spareRecords_.empty()) {
        list = std::make_unique<TargetActions>();
    } else {
        list = std::move(spareRecords_.back());
        spareRecords_.pop_back();
        list->alive = true;
        list->marked = false;
    }
    list->target = target;
    list->paused = paused;
    TargetActions& added = *list;
    targets_.emplace(target, &added);
    order_.push_back(std::move(list));
    return added;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    findOrAdd(target, paused).entries.push_back(Entry{Ptr<Action>(action), pass_ + 1, false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->target();
    if (TargetActions* list = find(target)) {
        for (auto& entry : list->entries) {
            if (entry.action == action && !entry.removed) {
                entry.removed = true;
                markForSweep(*list);
                Ptr<Action> keep = entry.action;
                keep->stop();
                break;
            }
        }
    }
    if (!updating_) sweepTarget(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (TargetActions* list = find(target)) {
        for (auto& entry : list->entries) {
            if (!entry.removed && entry.action->tag() == tag) {
                entry.removed = true;
                markForSweep(*list);
                Ptr<Action> keep = entry.action;
                keep->stop();
                break;
            }
        }
    }
    if (!updating_) sweepTarget(target);
}

// By index: stopping may add actions to the same target (they stay).
void ActionManager::stopEntries(TargetActions& list) {
    const size_t count = list.entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (list.entries[i].removed) continue;
        list.entries[i].removed = true;
        markForSweep(list);
        // Keep it alive: stopping may drop the last other reference.
        Ptr<Action> action = list.entries[i].action;
        action->stop();
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (TargetActions* list = find(target)) stopEntries(*list);
    if (!updating_) sweepTarget(target);
}

void ActionManager::forget(TargetActions& list) {
    list.alive = false;
    ++forgotten_;
    targets_.erase(list.target);
}

void ActionManager::markForSweep(TargetActions& list) {
    if (list.marked) return;
    list.marked = true;
    marked_.push_back(&list);
}

void ActionManager::removeTarget(Node* target) {
    TargetActions* list = find(target);
    if (!list) return;
    // Forget the record first: a pass re-checks it after every step, so
    // dropping it mid-pass is safe, and the sweep frees it.
    forget(*list);
    stopEntries(*list);
    list->entries.clear();
}

void ActionManager::removeAll() {
    for (size_t i = 0; i < order_.size(); ++i) {
        if (order_[i]->alive) removeTarget(order_[i]->target);
    }
    if (!updating_) {
        marked_.clear();
        order_.clear();
        forgotten_ = 0;
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    if (TargetActions* list = find(target)) {
        for (auto& entry : list->entries) {
            if (!entry.removed && entry.action->tag() == tag) return entry.action.get();
        }
    }
    return nullptr;
}

int ActionManager::numberOfRunningActions(Node* target) const {
    TargetActions* list = find(target);
    if (!list) return 0;
    return static_cast<int>(std::count_if(list->entries.begin(), list->entries.end(),
                                          [](auto& entry) { return !entry.removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    // Remember the pause even with nothing running: actions added later wait too.
    findOrAdd(target, true).paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* list = find(target)) {
        list->paused = false;
        // With nothing left to run, the record can go now.
        markForSweep(*list);
    }
    if (!updating_) sweepTarget(target);
}

bool ActionManager::isTargetPaused(Node* target) const {
    TargetActions* list = find(target);
    return list && list->paused;
}

// Entries added during the pass sit past `count` or carry a later first pass.
void ActionManager::stepTarget(TargetActions& list, float dt) {
    const size_t count = list.entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (list.entries[i].removed || list.entries[i].firstPass > pass_) continue;
        Ptr<Action> action = list.entries[i].action;  // keep alive through its own step
        action->step(dt);
        // Stepping may have forgotten or paused the target, or grown its entries.
        if (!list.alive) return;
        Entry& entry = list.entries[i];
        if (!entry.removed && action->isDone()) {
            entry.removed = true;
            markForSweep(list);
            action->stop();
            if (!list.alive) return;
        }
        if (list.paused) return;
    }
}

void ActionManager::update(float dt) {
    updating_ = true;
    ++pass_;
    // Targets first seen during the pass are appended past `count`.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        TargetActions& list = *order_[i];
        if (list.alive && !list.paused) stepTarget(list, dt);
    }
    updating_ = false;
    sweep();
}

// Outside a pass only the target just changed can hold removed entries: the
// others were swept at the end of the last pass or when they were changed.
void ActionManager::sweepTarget(Node* target) {
    TargetActions* list = find(target);
    if (!list) return;
    list->entries.eraseIf([](const Entry& entry) { return entry.removed; });
    if (list->entries.empty() && !list->paused) forget(*list);
}

// Only the records that lost an action (or their pause) since the last sweep
// can have anything to drop; the list of records is compacted once a share
// of it has been forgotten.
void ActionManager::sweep() {
    for (TargetActions* list : marked_) {
        list->marked = false;
        if (!list->alive) continue;
        list->entries.eraseIf([](const Entry& entry) { return entry.removed; });
        if (list->entries.empty() && !list->paused) forget(*list);
    }
    marked_.clear();
    if (forgotten_ > 0 && forgotten_ >= order_.size() / 8) {
        for (auto& list : order_) {
            if (list->alive || spareRecords_.size() >= kSpares) continue;
            list->entries.clear();
            spareRecords_.push_back(std::move(list));
        }
        std::erase_if(order_, [](auto& list) { return !list || !list->alive; });
        forgotten_ = 0;
    }
}

}  // namespace engine
