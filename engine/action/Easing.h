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
// the elastic ones. The default comes in a type holding it (`Default::value`):
// a float template argument is C++20, and clang accepts it only from 18.
template <float (*Curve)(float, float), typename Default>
class ParamEase final : public EaseAction {
  public:
    static ParamEase* create(FiniteTimeAction* inner, float param = Default::value) {
        return inner ? makeAutoreleased<ParamEase>(inner, param) : nullptr;
    }
    ParamEase(FiniteTimeAction* inner, float param) : EaseAction(inner), param_(param) {}

  protected:
    float ease(float t) const override { return Curve(t, param_); }

  private:
    float param_;
};

namespace easing {
struct DefaultRate {
    static constexpr float value = 2.0f;
};
struct DefaultPeriod {
    static constexpr float value = 0.3f;
};
}  // namespace easing

using EaseIn = ParamEase<easing::rateIn, easing::DefaultRate>;
using EaseOut = ParamEase<easing::rateOut, easing::DefaultRate>;
using EaseInOut = ParamEase<easing::rateInOut, easing::DefaultRate>;
using EaseSineIn = CurveEase<easing::sineIn>;
using EaseSineOut = CurveEase<easing::sineOut>;
using EaseSineInOut = CurveEase<easing::sineInOut>;
using EaseExponentialIn = CurveEase<easing::exponentialIn>;
using EaseExponentialOut = CurveEase<easing::exponentialOut>;
using EaseExponentialInOut = CurveEase<easing::exponentialInOut>;
using EaseBackIn = CurveEase<easing::backIn>;
using EaseBackOut = CurveEase<easing::backOut>;
using EaseBackInOut = CurveEase<easing::backInOut>;
using EaseElasticIn = ParamEase<easing::elasticIn, easing::DefaultPeriod>;
using EaseElasticOut = ParamEase<easing::elasticOut, easing::DefaultPeriod>;
using EaseElasticInOut = ParamEase<easing::elasticInOut, easing::DefaultPeriod>;
using EaseBounceIn = CurveEase<easing::bounceIn>;
using EaseBounceOut = CurveEase<easing::bounceOut>;
using EaseBounceInOut = CurveEase<easing::bounceInOut>;

}  // namespace engine
