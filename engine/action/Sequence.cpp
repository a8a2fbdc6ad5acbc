#include "engine/action/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return makeAutoreleased<Sequence>(actions.begin(), actions.size());
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Sequence>(actions);
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions)
    : Sequence(actions.data(), actions.size()) {}

Sequence::Sequence(FiniteTimeAction* const* actions, std::size_t count) : IntervalAction(0) {
    parts_.reserve(count);
    double end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        FiniteTimeAction* action = actions[i];
        if (!action) continue;
        end += action->duration();
        parts_.push_back({Ptr<FiniteTimeAction>(action), end});
    }
    duration_ = static_cast<float>(end);
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    // The first part reads the node now, as it would if it ran on its own.
    if (!parts_.empty()) startPart();
}

void Sequence::startPart() {
    currentStarted_ = true;
    parts_[current_].action->startWithTarget(target_);
}

void Sequence::stop() {
    if (currentStarted_ && current_ < parts_.size()) parts_[current_].action->stop();
    currentStarted_ = false;
    IntervalAction::stop();
}

void Sequence::update(float t) {
    double now = static_cast<double>(t) * duration_;
    while (target_ && current_ < parts_.size()) {
        FiniteTimeAction* part = parts_[current_].action.get();
        if (!currentStarted_) startPart();
        double start = current_ == 0 ? 0.0 : parts_[current_ - 1].end;
        if (now + kTimeEpsilon < parts_[current_].end) {
            // Still inside this part; only the first may run before its start
            // (an easing that overshoots backwards).
            if (part->duration() <= 0) return;
            double local = (now - start) / part->duration();
            if (current_ > 0) local = std::max(local, 0.0);
            part->update(static_cast<float>(local));
            return;
        }
        part->update(1.0f);
        // A part that removed the node stopped this sequence with it.
        if (!target_) return;
        part->stop();
        currentStarted_ = false;
        ++current_;
    }
}

}  // namespace engine
