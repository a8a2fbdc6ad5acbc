#pragma once
// Flashes a node: `times` rounds of hidden then shown over the duration, e.g.
// the boss warning. The node ends, or is left when stopped early, with the
// visibility it had when the blinking started.

#include "engine/action/Action.h"

namespace engine {

class Blink : public IntervalAction {
  public:
    static Blink* create(float duration, int times);
    Blink(float duration, int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    int times_;
    bool wasVisible_ = true;
};

}  // namespace engine
