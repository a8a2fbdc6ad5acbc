#pragma once
// Waits: a pause between the steps of a sequence.

#include "engine/action/Action.h"

namespace engine {

class DelayTime : public IntervalAction {
  public:
    static DelayTime* create(float duration);
    explicit DelayTime(float duration) : IntervalAction(duration) {}
};

}  // namespace engine
