/*
 * Derives the node's visibility from progress alone, and puts back the visibility saved at the
 * start on finishing or stopping.
 */
#include "engine/action/Blink.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, int times) {
    return makeAutoreleased<Blink>(duration, times);
}

Blink::Blink(float duration, int times) : IntervalAction(duration), times_(std::max(times, 1)) {}

void Blink::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::stop() {
    if (target_) target_->setVisible(wasVisible_);
    IntervalAction::stop();
}

void Blink::update(float t) {
    if (!target_) return;
    // At t = 1 the fmod below would give 0 and leave the node hidden.
    if (t >= 1.0f) {
        target_->setVisible(wasVisible_);
        return;
    }
    // Hidden in the first half of each round, shown in the second.
    float round = std::fmod(std::max(t, 0.0f) * static_cast<float>(times_), 1.0f);
    // With 3 rounds, t = 0.25 gives 0.75: shown, late in the first.
    target_->setVisible(round >= 0.5f);
}

}  // namespace engine
