#pragma once
// Runs the actions of every node: steps them once a frame, in the order they
// were added, and stops and drops those that are done. Actions are retained
// while they run; targets are not (a node removes its actions when it is
// cleaned up or destroyed). Actions may be added or removed while the manager
// steps, from inside an action's own callback too.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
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
        bool removed = false;
    };
    struct TargetActions {
        std::vector<std::shared_ptr<Entry>> entries;
        bool paused = false;
    };

    TargetActions* find(Node* target) const;
    void sweep();

    std::unordered_map<Node*, std::unique_ptr<TargetActions>> targets_;
    std::vector<Node*> order_;
    bool updating_ = false;
};

}  // namespace engine
