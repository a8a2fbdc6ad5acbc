#pragma once
// Actions that change a node's colour, e.g. a build button greying out when
// the gold runs short. TintBy adds a signed amount per channel to the colour
// the node has when it starts, clamped to 0..255.

#include <cstdint>

#include "engine/action/Action.h"
#include "engine/base/Color.h"

namespace engine {

class TintTo : public IntervalAction {
  public:
    static TintTo* create(float duration, Color3B color);
    TintTo(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Color3B start_;
    Color3B end_;
};

class TintBy : public TintTo {
  public:
    static TintBy* create(float duration, int16_t red, int16_t green, int16_t blue);
    TintBy(float duration, int16_t red, int16_t green, int16_t blue);
    void startWithTarget(Node* target) override;

  private:
    int16_t red_, green_, blue_;
};

}  // namespace engine
