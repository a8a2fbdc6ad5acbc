#pragma once
// Repeat runs an action a given number of times, restarting it on the node as
// it is at each round (so a repeated MoveBy keeps going); RepeatForever never
// ends. Both hand the time left over at the end of a round to the next one,
// so a loop keeps its period over any number of frames. A zero-length action
// repeated for ever runs once a step.

#include "engine/action/Action.h"

namespace engine {

class Repeat : public IntervalAction {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    unsigned roundsDone() const { return done_; }

  private:
    Ptr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned done_ = 0;
    bool innerRunning_ = false;
};

class RepeatForever : public Action {
  public:
    static RepeatForever* create(FiniteTimeAction* action);
    explicit RepeatForever(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;

  private:
    bool finishRound();

    Ptr<FiniteTimeAction> inner_;
    double elapsed_ = 0;  // into the current round
};

}  // namespace engine
