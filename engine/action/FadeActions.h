#pragma once
// Actions that change a node's opacity. FadeTo starts from the opacity the
// node has; FadeIn always runs from transparent to opaque and FadeOut from
// opaque to transparent, so a node made visible at full opacity still fades in.

#include <cstdint>

#include "engine/action/Action.h"

namespace engine {

class FadeTo : public IntervalAction {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    int start_ = 255;
    int end_;
};

class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    explicit FadeIn(float duration);
    void startWithTarget(Node* target) override;
};

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    explicit FadeOut(float duration);
    void startWithTarget(Node* target) override;
};

}  // namespace engine
