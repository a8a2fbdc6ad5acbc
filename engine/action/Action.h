#pragma once
// Base classes of everything that changes a node over time. An action is
// started on one target by the action manager, stepped once a frame and
// stopped when done. Interval actions map elapsed time to a progress t in
// [0, 1] and apply it in update(t); instant actions do their work on the first
// step. Actions are Refs so that sequences and repeats can share them.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
  public:
    static constexpr int kNoTag = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const { return true; }
    // dt in seconds since the last step.
    virtual void step(float dt) {}
    // t in [0, 1].
    virtual void update(float t) {}

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;  // not retained: the node outlives its actions

  private:
    int tag_ = kNoTag;
};

class FiniteTimeAction : public Action {
  public:
    float duration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

  protected:
    float duration_ = 0;
};

class IntervalAction : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    float elapsed() const { return elapsed_; }

  protected:
    explicit IntervalAction(float duration);

  private:
    float elapsed_ = 0;
    bool firstTick_ = true;
};

class InstantAction : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;

  private:
    bool done_ = false;
};

}  // namespace engine
