#include "engine/action/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace easing {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// How far the back curves pull past their ends (about 10 %).
constexpr float kBackOvershoot = 1.70158f;
// A curve's ease-in mirrored into the first half and ease-out into the second.
template <class In>
float inOut(float t, In in) {
    return t < 0.5f ? 0.5f * in(2 * t) : 1.0f - 0.5f * in(2 - 2 * t);
}
}  // namespace

float rateIn(float t, float rate) {
    return std::pow(t, rate);
}
float rateOut(float t, float rate) {
    return std::pow(t, 1.0f / rate);
}
float rateInOut(float t, float rate) {
    return inOut(t, [rate](float u) { return std::pow(u, rate); });
}

float sineIn(float t) {
    return 1.0f - std::cos(t * kPi / 2);
}
float sineOut(float t) {
    return std::sin(t * kPi / 2);
}
float sineInOut(float t) {
    return 0.5f * (1.0f - std::cos(t * kPi));
}

float exponentialIn(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}
float exponentialOut(float t) {
    return t >= 1 ? 1 : 1.0f - std::exp2(-10 * t);
}
float exponentialInOut(float t) {
    return inOut(t, exponentialIn);
}

float backIn(float t) {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
float backOut(float t) {
    return 1.0f - backIn(1.0f - t);
}
float backInOut(float t) {
    // The in-out form pulls a little further on each side.
    constexpr float s = kBackOvershoot * 1.525f;
    return inOut(t, [](float u) { return u * u * ((s + 1) * u - s); });
}

float elasticIn(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float u = t - 1;
    return -std::exp2(10 * u) * std::sin((u - period / 4) * 2 * kPi / period);
}
float elasticOut(float t, float period) {
    return 1.0f - elasticIn(1.0f - t, period);
}
float elasticInOut(float t, float period) {
    return inOut(t, [period](float u) { return elasticIn(u, period); });
}

float bounceOut(float t) {
    // Four arcs of a ball dropped at t = 0, each lower and shorter: where an
    // arc ends, its centre, and how far below 1 the top of that arc sits.
    struct Arc {
        float end, centre, dip;
    };
    static constexpr std::array<Arc, 4> kArcs{{{1 / 2.75f, 0, 1},
                                               {2 / 2.75f, 1.5f / 2.75f, 0.25f},
                                               {2.5f / 2.75f, 2.25f / 2.75f, 0.0625f},
                                               {1.0f, 2.625f / 2.75f, 0.015625f}}};
    constexpr float kSteepness = 7.5625f;  // 2.75^2: the first arc reaches 1 at its end
    for (const Arc& arc : kArcs) {
        if (t < arc.end || &arc == &kArcs.back()) {
            float d = t - arc.centre;
            return kSteepness * d * d + 1.0f - arc.dip;
        }
    }
    return 1;
}
float bounceIn(float t) {
    return 1.0f - bounceOut(1.0f - t);
}
float bounceInOut(float t) {
    return inOut(t, bounceIn);
}

}  // namespace easing

EaseAction::EaseAction(FiniteTimeAction* inner)
    : IntervalAction(inner ? inner->duration() : 0), inner_(inner) {}

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void EaseAction::stop() {
    if (inner_ && target_) inner_->stop();
    IntervalAction::stop();
}

void EaseAction::update(float t) {
    if (!inner_) return;
    // The ends are exact whatever rounding a curve does on the way.
    inner_->update(t == 0.0f || t == 1.0f ? t : ease(t));
}

}  // namespace engine
