#pragma once
// Actions that move a progress timer's percentage over time: from one value
// to another, or (ProgressTo) from wherever it is when started.

#include "engine/action/Action.h"

namespace engine {

class ProgressTimer;

class ProgressFromTo : public IntervalAction {
  public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo(float duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    ProgressTimer* timer_ = nullptr;
    float from_;
    float to_;
};

class ProgressTo : public ProgressFromTo {
  public:
    static ProgressTo* create(float duration, float toPercentage);
    ProgressTo(float duration, float toPercentage) : ProgressFromTo(duration, 0, toPercentage) {}

    void startWithTarget(Node* target) override;
};

}  // namespace engine
