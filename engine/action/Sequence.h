#pragma once
// Runs actions one after the other; its duration is the sum of theirs. Each
// part starts when the one before ends, inside the same step, with the time
// left over from that step (see Action.h), so chains keep their frame count.
// A part is started when it is reached, reading the node as it is by then.
// Progress only moves forward: when an easing swings t back, the running part
// follows but parts already finished are not undone.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Sequence : public IntervalAction {
  public:
    // Null entries are skipped.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    Sequence(FiniteTimeAction* const* actions, std::size_t count);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    void startPart();

    struct Part {
        Ptr<FiniteTimeAction> action;
        double end;  // when it ends, from the sequence's start
    };
    std::vector<Part> parts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
