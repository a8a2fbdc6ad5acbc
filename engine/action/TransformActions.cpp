/*
 * Animates a node's scale or rotation between a value read at the start and an end value. The
 * relative variants derive that end from the node's state at each start, so repeating them
 * compounds the change. startWithTarget must therefore run before update.
 */
#include "engine/action/TransformActions.h"

#include <cmath>

#include "engine/action/Lerp.h"
#include "engine/scene/Node.h"

namespace engine {

// -------------------------------------------------------------- scales

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : IntervalAction(duration), endX_(scaleX), endY_(scaleY) {}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(lerp::value(startX_, endX_, t), lerp::value(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return makeAutoreleased<ScaleBy>(duration, factorX, factorY);
}

// The 1, 1 end scale is a placeholder, replaced at each start.
ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ScaleTo(duration, 1, 1), factorX_(factorX), factorY_(factorY) {}

// Needs startX_ and startY_ from the base call. A factor of 2 takes 1.5 to 3, and a second run
// takes it to 6; a scale of 0 stays 0.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// ----------------------------------------------------------- rotations

RotateTo* RotateTo::create(float duration, float degrees) {
    return makeAutoreleased<RotateTo>(duration, degrees);
}

RotateTo::RotateTo(float duration, float degrees) : IntervalAction(duration), end_(degrees) {}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->rotation();
    // The difference folded into (-180, 180].
    float turn = std::fmod(end_ - start_, 360.0f);
    // fmod keeps the sign, leaving a value between -360 and 360, so one correction is enough. From
    // 350 to 10 the difference of -340 becomes 20; from 0 to 270 it becomes -90. An exact half
    // turn comes out as +180.
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    turn_ = turn;
}

void RotateTo::update(float t) {
    // start_ + turn_ may differ from end_ by whole turns: 350 + 20 is 370, so the last update sets
    // the 10 asked for.
    if (target_) target_->setRotation(t == 1.0f ? end_ : start_ + turn_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return makeAutoreleased<RotateBy>(duration, degrees);
}

RotateBy::RotateBy(float duration, float degrees) : IntervalAction(duration), delta_(degrees) {}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->rotation();
    // No folding here, so 720 makes two full turns.
    end_ = start_ + delta_;
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(lerp::value(start_, end_, t));
}

}  // namespace engine
