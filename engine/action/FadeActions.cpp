/*
 * The three fades share FadeTo::update, which interpolates from start_ to end_; they differ only
 * in how those two are set.
 */
#include "engine/action/FadeActions.h"

#include "engine/action/Lerp.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return makeAutoreleased<FadeTo>(duration, opacity);
}

FadeTo::FadeTo(float duration, uint8_t opacity) : IntervalAction(duration), end_(opacity) {}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->opacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerp::channel(start_, end_, t));
}

FadeIn* FadeIn::create(float duration) {
    return makeAutoreleased<FadeIn>(duration);
}

FadeIn::FadeIn(float duration) : FadeTo(duration, 255) {}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Has to follow the base call, which stores the node's current opacity in start_ and would
    // overwrite this.
    start_ = 0;
}

FadeOut* FadeOut::create(float duration) {
    return makeAutoreleased<FadeOut>(duration);
}

FadeOut::FadeOut(float duration) : FadeTo(duration, 0) {}

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Running from 255 to 0, t = 0.25 gives 191.25, set as 191.
    start_ = 255;
}

}  // namespace engine
