#pragma once
// Base classes of everything that changes a node over time. An action is
// started on one target by the action manager, stepped once a frame and
// stopped when done. Interval actions map elapsed time to a progress t in
// [0, 1] and apply it in update(t); instant actions do their work on their
// first step. Actions are Refs so that sequences and repeats can share them.
//
// Frame semantics. Game time moves in whole frames of 1/30 s.
// - An action is first stepped by the action manager's next pass after it was
//   run: the next frame when it was run from a timer, an update, a scene entry
//   or another action; the same frame when it was run before the frame's
//   updates (from a touch handler).
// - Every step advances it by one frame interval, so an action of duration d
//   completes on step ceil(d / frame): 0.2 s on the 6th, 0.35 s on the 11th,
//   0 s on the 1st. That last step applies t = 1 exactly and lands on the end
//   values; the manager drops the action in the same pass.
// - Instant actions do their work on their first step.
// - Inside sequences, spawns and repeats time is continuous: the step that
//   finishes one part hands the rest of its interval to the next part, and the
//   instant parts reached meanwhile run in that same step. Two 0.35 s parts in
//   a sequence end on step 21, not 22; a forever-repeated 0.35 s loop wraps
//   every 10.5 frames on average and never drifts.
// - An action chained from a call-function (the callback runs the next action)
//   starts on the next pass, so such a chain of 0.2 s links advances by 6
//   frames a link.
// Floating-point frame sums fall a hair short of round durations (six 1/30 s
// steps against 0.2 s); anything within kTimeEpsilon of an end counts as there.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
  public:
    static constexpr int kNoTag = -1;
    static constexpr double kTimeEpsilon = 1e-4;  // seconds; far below one frame

    virtual void startWithTarget(Node* target) { target_ = target; }
    // Also how composites learn that a part ended the whole action (its target
    // is gone): target() is null afterwards.
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const { return true; }
    // dt in seconds since the last step.
    virtual void step(float dt) {}
    // t in [0, 1]; easings may briefly go beyond either end.
    virtual void update(float t) {}

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;  // not retained: the node outlives its actions

  private:
    int tag_ = kNoTag;
};

// An action with a known length, which is what sequences, spawns, repeats and
// easings are made of.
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
    double elapsed() const { return elapsed_; }

  protected:
    explicit IntervalAction(float duration);

  private:
    double progress() const;

    double elapsed_ = 0;  // double: long actions sum thousands of frame steps
};

class InstantAction : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;
    void update(float t) final { execute(); }

  protected:
    virtual void execute() = 0;

  private:
    bool done_ = false;
};

}  // namespace engine
