/*
 * Runs several actions on one node from a shared clock, rescaling progress to the length of each.
 * The running flags ensure that a finished part gets no further updates and is not stopped again.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Spawn>(actions);
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : IntervalAction(0) {
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        parts_.push_back({action});
        duration_ = std::max(duration_, action->duration());
    }
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    for (Part& part : parts_) {
        part.running = true;
        part.action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (Part& part : parts_) {
        if (part.running) part.action->stop();
        part.running = false;
    }
    IntervalAction::stop();
}

// With parts of 1 s and 2 s, t = 0.75 is 1.5 s: the first gets its final update and is stopped,
// the second gets 0.75.
void Spawn::update(float t) {
    double now = static_cast<double>(t) * duration_;
    for (Part& part : parts_) {
        if (!target_) return;  // a part removed the node
        if (!part.running) continue;
        FiniteTimeAction* action = part.action.get();
        if (now + kTimeEpsilon < action->duration()) {
            action->update(static_cast<float>(now / action->duration()));
            continue;
        }
        action->update(1.0f);
        if (!target_) return;
        // Cleared before the call, so a stop() of the whole group arriving from inside it skips
        // this part.
        part.running = false;
        action->stop();
    }
}

}  // namespace engine
