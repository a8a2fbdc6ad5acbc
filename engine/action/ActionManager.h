#pragma once
// Runs the actions of every node: steps them once a frame, in the order they
// were added, and stops and drops those that are done. Actions are retained
// while they run; targets are not (a node forgets itself here when it is
// destroyed). Actions may be added or removed while the manager steps, from
// inside an action's own callback too; one added during a pass is first
// stepped in the next pass, whichever node it runs on.
//
// Pausing belongs to the target, not to its actions: a paused target keeps its
// pause when its actions are stopped or new ones are added, until it is
// resumed or forgotten.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/SmallVector.h"

namespace engine {

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // `paused` applies when the target has no record yet (a node not in the
    // running scene); an existing pause or run state is kept.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // The first running action with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    // Stops the target's actions and drops its pause: the node is going away.
    void removeTarget(Node* target);
    void removeAll();
    Action* getActionByTag(int tag, Node* target) const;
    int numberOfRunningActions(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(float dt);

  private:
    struct Entry {
        Ptr<Action> action;
        uint64_t firstPass = 0;  // the pass that steps it first
        bool removed = false;
    };
    // A target's actions. Records stay where they are while a pass runs (it
    // walks them by index and only appends); a forgotten one is marked dead and
    // freed by the sweep that ends the pass, so nothing is copied per frame.
    // Nearly every target runs one or two actions: those sit in the record,
    // on the cache line the pass reads anyway.
    struct alignas(64) TargetActions {
        Node* target = nullptr;
        bool paused = false;
        bool alive = true;
        bool marked = false;  // waits in marked_ for the sweep
        SmallVector<Entry, 2> entries;
    };

    TargetActions* find(Node* target) const;
    TargetActions& findOrAdd(Node* target, bool paused);
    void stopEntries(TargetActions& list);
    void stepTarget(TargetActions& list, float dt);
    void forget(TargetActions& list);
    void markForSweep(TargetActions& list);
    void sweep();
    void sweepTarget(Node* target);

    std::unordered_map<Node*, TargetActions*> targets_;
    std::vector<std::unique_ptr<TargetActions>> order_;  // first added first; dead ones too
    // Records of targets forgotten, kept for the next ones (with the room
    // their entries had): a battle's effects come and go by the dozen each
    // second.
    static constexpr size_t kSpares = 256;
    std::vector<std::unique_ptr<TargetActions>> spareRecords_;
    // Records that may hold removed entries; they live in order_ until it is compacted.
    std::vector<TargetActions*> marked_;
    size_t forgotten_ = 0;  // dead records still in order_
    uint64_t pass_ = 0;
    bool updating_ = false;
};

}  // namespace engine
