/*
 * Plays an inner action round after round, turning elapsed time into progress within the current
 * round. A round ends with update(1), then stop, then a fresh start if another follows. target_ is
 * checked right after that final update, because the inner action may have ended the outer one.
 * Repeat derives its time from t, while RepeatForever keeps its own clock in step.
 */
#include "engine/action/Repeat.h"

#include <algorithm>

namespace engine {

// -------------------------------------------------------------- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return makeAutoreleased<Repeat>(action, times);
}

// A null action gives zero duration and zero rounds, so inner_ is not used.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : IntervalAction(action ? action->duration() * static_cast<float>(times) : 0),
      inner_(action),
      times_(action ? times : 0) {}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    done_ = 0;
    innerRunning_ = times_ > 0;
    if (innerRunning_) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // Skips an inner action that update has already stopped after the last round.
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    IntervalAction::stop();
}

// May finish several rounds in one call. With 3 rounds of 1 s, t = 0.5 is 1.5 s: round one ends,
// and round two gets 0.5.
void Repeat::update(float t) {
    double now = static_cast<double>(t) * duration_;
    double round = inner_ ? inner_->duration() : 0;
    while (target_ && done_ < times_) {
        double roundEnd = (done_ + 1) * round;
        if (now + kTimeEpsilon < roundEnd) {
            double local = (now - done_ * round) / round;
            // Only the first round may receive negative progress; later ones are held at their
            // start.
            inner_->update(static_cast<float>(done_ > 0 ? std::max(local, 0.0) : local));
            return;
        }
        inner_->update(1.0f);
        if (!target_) return;  // the round removed the node
        inner_->stop();
        innerRunning_ = false;
        if (++done_ < times_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
    }
}

// ------------------------------------------------------- RepeatForever

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return makeAutoreleased<RepeatForever>(action);
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : inner_(action) {}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_ && target_) inner_->stop();
    Action::stop();
}

// Ends the round and starts the next; false when that ended this action too.
bool RepeatForever::finishRound() {
    inner_->update(1.0f);
    if (!target_) return false;
    inner_->stop();
    inner_->startWithTarget(target_);
    return true;
}

void RepeatForever::step(float dt) {
    if (!inner_ || !target_) return;
    double round = inner_->duration();
    // Without this branch the loop below would never end, as subtracting a zero round leaves
    // elapsed_ unchanged.
    if (round <= kTimeEpsilon) {
        finishRound();
        return;
    }
    // With a 1 s round, 0.9 s elapsed and a step of 1.3 s, two rounds finish and the third gets
    // 0.2.
    elapsed_ += dt;
    while (elapsed_ + kTimeEpsilon >= round) {
        if (!finishRound()) return;
        // Frame sums miss round numbers by a hair; don't let that pile up.
        elapsed_ = std::max(elapsed_ - round, 0.0);
        if (elapsed_ < kTimeEpsilon) elapsed_ = 0;
    }
    inner_->update(static_cast<float>(elapsed_ / round));
}

}  // namespace engine
