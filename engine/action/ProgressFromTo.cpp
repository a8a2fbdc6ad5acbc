/*
 * Moves a ProgressTimer's percentage linearly between two values, looking the timer up when the
 * action starts.
 */
#include "engine/action/ProgressFromTo.h"

#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return makeAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

ProgressFromTo::ProgressFromTo(float duration, float fromPercentage, float toPercentage)
    : IntervalAction(duration), from_(fromPercentage), to_(toPercentage) {}

void ProgressFromTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Null for any other kind of node; update then does nothing while the action runs out its
    // time.
    timer_ = dynamic_cast<ProgressTimer*>(target);
}

void ProgressFromTo::update(float t) {
    // From 20 to 80, t = 0.25 sets 35.
    if (timer_) timer_->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
    return makeAutoreleased<ProgressTo>(duration, toPercentage);
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Must follow the base call, which sets timer_. Replaces the 0 given to the constructor.
    if (timer_) from_ = timer_->percentage();
}

}  // namespace engine
