#pragma once
// Runs actions side by side on one node, e.g. a fade-in while shrinking; its
// duration is the longest of theirs. Each part ends (t = 1) in the step that
// reaches its own duration and is left alone after that.

#include <initializer_list>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Spawn : public IntervalAction {
  public:
    // Null entries are skipped.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    struct Part {
        Ptr<FiniteTimeAction> action;
        bool running = false;
    };
    std::vector<Part> parts_;
};

}  // namespace engine
