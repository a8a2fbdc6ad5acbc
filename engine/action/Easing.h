#pragma once
// Easings: wrappers that run an action through a curve of its progress, so a
// move or scale starts slowly, ends slowly, overshoots or bounces. Every curve
// maps 0 to 0 and 1 to 1 exactly, so the wrapped action still lands on its end
// values; back and elastic curves pass beyond 0 or 1 on the way.
//
//   EaseSineOut::create(MoveTo::create(0.4f, p))
//   EaseElasticOut::create(ScaleTo::create(0.6f, 1), 0.3f)
//   EaseIn::create(action, 3)   // t^3

#include "engine/action/Action.h"

namespace engine {

// The curves themselves, t in [0, 1].
namespace easing {
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
}  // namespace easing

class EaseAction : public IntervalAction {
  public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* inner() const { return inner_.get(); }

  protected:
    explicit EaseAction(FiniteTimeAction* inner);
    virtual float ease(float t) const = 0;

  private:
    Ptr<FiniteTimeAction> inner_;
};

template <float (*Curve)(float)>
class CurveEase final : public EaseAction {
  public:
    static CurveEase* create(FiniteTimeAction* inner) {
        return inner ? makeAutoreleased<CurveEase>(inner) : nullptr;
    }
    explicit CurveEase(FiniteTimeAction* inner) : EaseAction(inner) {}

  protected:
    float ease(float t) const override { return Curve(t); }
};

// Curves with one parameter: the exponent of the rate easings, the period of
// the elastic ones.
template <float (*Curve)(float, float), float kDefault>
class ParamEase final : public EaseAction {
  public:
    static ParamEase* create(FiniteTimeAction* inner, float param = kDefault) {
        return inner ? makeAutoreleased<ParamEase>(inner, param) : nullptr;
    }
    ParamEase(FiniteTimeAction* inner, float param) : EaseAction(inner), param_(param) {}

  protected:
    float ease(float t) const override { return Curve(t, param_); }

  private:
    float param_;
};

using EaseIn = ParamEase<easing::rateIn, 2.0f>;
using EaseOut = ParamEase<easing::rateOut, 2.0f>;
using EaseInOut = ParamEase<easing::rateInOut, 2.0f>;
using EaseSineIn = CurveEase<easing::sineIn>;
using EaseSineOut = CurveEase<easing::sineOut>;
using EaseSineInOut = CurveEase<easing::sineInOut>;
using EaseExponentialIn = CurveEase<easing::exponentialIn>;
using EaseExponentialOut = CurveEase<easing::exponentialOut>;
using EaseExponentialInOut = CurveEase<easing::exponentialInOut>;
using EaseBackIn = CurveEase<easing::backIn>;
using EaseBackOut = CurveEase<easing::backOut>;
using EaseBackInOut = CurveEase<easing::backInOut>;
using EaseElasticIn = ParamEase<easing::elasticIn, 0.3f>;
using EaseElasticOut = ParamEase<easing::elasticOut, 0.3f>;
using EaseElasticInOut = ParamEase<easing::elasticInOut, 0.3f>;
using EaseBounceIn = CurveEase<easing::bounceIn>;
using EaseBounceOut = CurveEase<easing::bounceOut>;
using EaseBounceInOut = CurveEase<easing::bounceInOut>;

}  // namespace engine
