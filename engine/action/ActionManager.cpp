#include "engine/action/ActionManager.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() {
    removeAll();
}

ActionManager::TargetActions* ActionManager::find(Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : it->second.get();
}

ActionManager::TargetActions& ActionManager::findOrAdd(Node* target, bool paused) {
    if (TargetActions* list = find(target)) return *list;
    auto& list = targets_[target] = std::make_unique<TargetActions>();
    list->paused = paused;
    order_.push_back(target);
    return *list;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    auto entry = std::make_shared<Entry>();
    entry->action = action;
    entry->firstPass = pass_ + 1;
    findOrAdd(target, paused).entries.push_back(entry);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->target();
    if (TargetActions* list = find(target)) {
        for (auto& entry : list->entries) {
            if (entry->action == action && !entry->removed) {
                entry->removed = true;
                action->stop();
                break;
            }
        }
    }
    if (!updating_) sweepTarget(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (TargetActions* list = find(target)) {
        for (auto& entry : list->entries) {
            if (!entry->removed && entry->action->tag() == tag) {
                entry->removed = true;
                entry->action->stop();
                break;
            }
        }
    }
    if (!updating_) sweepTarget(target);
}

void ActionManager::stopEntries(const std::vector<std::shared_ptr<Entry>>& entries) {
    for (auto& entry : entries) {
        if (entry->removed) continue;
        entry->removed = true;
        // Keep it alive: stopping may drop the last other reference.
        Ptr<Action> action = entry->action;
        action->stop();
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (TargetActions* list = find(target)) stopEntries(std::vector(list->entries));
    if (!updating_) sweepTarget(target);
}

void ActionManager::removeTarget(Node* target) {
    auto found = targets_.find(target);
    if (found == targets_.end()) return;
    // Detach the record first; the update loop re-finds its target after every
    // step, so dropping it mid-pass is safe.
    std::unique_ptr<TargetActions> list = std::move(found->second);
    targets_.erase(found);
    std::erase(order_, target);
    stopEntries(list->entries);
}

void ActionManager::removeAll() {
    auto order = order_;
    for (Node* target : order) removeTarget(target);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    if (TargetActions* list = find(target)) {
        for (auto& entry : list->entries) {
            if (!entry->removed && entry->action->tag() == tag) return entry->action.get();
        }
    }
    return nullptr;
}

int ActionManager::numberOfRunningActions(Node* target) const {
    TargetActions* list = find(target);
    if (!list) return 0;
    return static_cast<int>(std::count_if(list->entries.begin(), list->entries.end(),
                                          [](auto& entry) { return !entry->removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    // Remember the pause even with nothing running: actions added later wait too.
    findOrAdd(target, true).paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* list = find(target)) list->paused = false;
    if (!updating_) sweepTarget(target);
}

bool ActionManager::isTargetPaused(Node* target) const {
    TargetActions* list = find(target);
    return list && list->paused;
}

void ActionManager::update(float dt) {
    updating_ = true;
    ++pass_;
    auto order = order_;
    for (Node* target : order) {
        TargetActions* list = find(target);
        if (!list || list->paused) continue;
        auto entries = list->entries;
        for (auto& entry : entries) {
            if (entry->removed || entry->firstPass > pass_) continue;
            Ptr<Action> action = entry->action;  // keep alive through its own step
            action->step(dt);
            if (!entry->removed && action->isDone()) {
                entry->removed = true;
                action->stop();
            }
            // Stepping may have paused or forgotten the target.
            list = find(target);
            if (!list || list->paused) break;
        }
    }
    updating_ = false;
    sweep();
}

// Outside a pass only the target just changed can hold removed entries: the
// others were swept at the end of the last pass or when they were changed.
void ActionManager::sweepTarget(Node* target) {
    auto found = targets_.find(target);
    if (found == targets_.end()) return;
    auto& entries = found->second->entries;
    std::erase_if(entries, [](auto& entry) { return entry->removed; });
    if (entries.empty() && !found->second->paused) {
        targets_.erase(found);
        std::erase(order_, target);
    }
}

void ActionManager::sweep() {
    for (auto it = order_.begin(); it != order_.end();) {
        auto found = targets_.find(*it);
        auto& entries = found->second->entries;
        std::erase_if(entries, [](auto& entry) { return entry->removed; });
        if (entries.empty() && !found->second->paused) {
            targets_.erase(found);
            it = order_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
