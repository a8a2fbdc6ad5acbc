#pragma once
// Eased moves the battle runs on its nodes: knock-back, the pickups' scatter,
// the build queue sliding into its slots, the missile's side leap.
//
// Stand-in: the engine's MoveTo and easing actions are still being written;
// once they land these become MoveTo wrapped in the matching ease.

#include <functional>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

enum class Ease { ExponentialOut, SineOut, BackOut };

float applyEase(Ease ease, float t);

class EasedMoveTo : public engine::IntervalAction {
  public:
    static EasedMoveTo* create(float duration, engine::Vec2 to, Ease ease);
    EasedMoveTo(float duration, engine::Vec2 to, Ease ease);
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

  private:
    engine::Vec2 from_;
    engine::Vec2 to_;
    Ease ease_;
};

// Runs `done` once `duration` seconds of (unpaused) action time have passed:
// the tail of an animation sequence.
class CallAfter : public engine::IntervalAction {
  public:
    static CallAfter* create(float duration, std::function<void()> done);
    CallAfter(float duration, std::function<void()> done);
    void update(float t) override;

  private:
    std::function<void()> done_;
    bool called_ = false;
};
