/*
 * Supplies two timed actions for battle nodes: a move shaped by an easing curve and a delayed
 * callback. Both follow the progress value t passed to update(); the move bends it through
 * applyEase(), the callback waits for 1.
 */
#include "game/units/BattleTweens.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace {
constexpr float kBackOvershoot = 1.70158f;
}

float applyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::ExponentialOut:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::SineOut:
            return std::sin(t * engine::kPi / 2);
        case Ease::BackOut: {
            const float u = t - 1;
            // u runs from -1 to 0; at t = 0.5 this gives about 1.09, past the target, before it
            // settles at 1.
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
    }
    return t;
}

EasedMoveTo* EasedMoveTo::create(float duration, engine::Vec2 to, Ease ease) {
    return engine::makeAutoreleased<EasedMoveTo>(duration, to, ease);
}

EasedMoveTo::EasedMoveTo(float duration, engine::Vec2 to, Ease ease)
    : IntervalAction(duration), to_(to), ease_(ease) {}

void EasedMoveTo::startWithTarget(engine::Node* target) {
    IntervalAction::startWithTarget(target);
    // Read at the start, not at creation, so the move begins wherever the node then stands.
    from_ = target->position();
}

void EasedMoveTo::update(float t) {
    if (!target_) return;
    const float e = applyEase(ease_, t);
    target_->setPosition(from_ + (to_ - from_) * e);
}

CallAfter* CallAfter::create(float duration, std::function<void()> done) {
    return engine::makeAutoreleased<CallAfter>(duration, std::move(done));
}

CallAfter::CallAfter(float duration, std::function<void()> done)
    : IntervalAction(duration), done_(std::move(done)) {}

void CallAfter::update(float t) {
    if (t < 1 || called_) return;
    // Set before the call, so a re-entrant update cannot run it twice.
    called_ = true;
    // The callback may remove the target and so this action: keep a copy.
    auto done = done_;
    if (done) done();
}
