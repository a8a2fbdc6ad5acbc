/*
 * Keeps the clock of timed and one-shot actions: starting rewinds it, stepping passes the progress
 * to update, and isDone tells the caller to stop. A finished action can be started again.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

IntervalAction::IntervalAction(float duration) {
    duration_ = std::max(duration, 0.0f);
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

bool IntervalAction::isDone() const {
    return elapsed_ + kTimeEpsilon >= duration_;
}

double IntervalAction::progress() const {
    // Also keeps a zero duration away from the division.
    if (isDone()) return 1.0;
    return std::clamp(elapsed_ / duration_, 0.0, 1.0);
}

void IntervalAction::step(float dt) {
    elapsed_ += dt;
    update(static_cast<float>(progress()));
}

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void InstantAction::step(float dt) {
    done_ = true;
    update(1.0f);
}

}  // namespace engine
