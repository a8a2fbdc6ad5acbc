#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

namespace {
// Frame intervals sum to just under whole durations; treat that as done.
constexpr float kTimeEpsilon = 1e-4f;
}  // namespace

IntervalAction::IntervalAction(float duration) {
    duration_ = std::max(duration, 0.0f);
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

bool IntervalAction::isDone() const {
    return elapsed_ + kTimeEpsilon >= duration_;
}

void IntervalAction::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    float t = duration_ <= kTimeEpsilon ? 1.0f : elapsed_ / duration_;
    if (elapsed_ + kTimeEpsilon >= duration_) t = 1.0f;
    update(std::clamp(t, 0.0f, 1.0f));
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
