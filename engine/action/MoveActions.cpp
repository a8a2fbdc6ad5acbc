/*
 * Computes a node's position from progress t, along a straight line, a line with hops or a cubic
 * curve. startWithTarget must run before update, because it reads the node's position into start_
 * and derives end_ from it. The absolute variants let their base class do this, then overwrite the
 * results and inherit update unchanged. Positions are computed from start_ and not from the
 * previous frame, so position changes made elsewhere during the run are overwritten.
 */
#include "engine/action/MoveActions.h"

#include <cmath>

#include "engine/action/Lerp.h"
#include "engine/scene/Node.h"

namespace engine {

// -------------------------------------------------------------- moves

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return makeAutoreleased<MoveBy>(duration, delta);
}

MoveBy::MoveBy(float duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->position();
    end_ = start_ + delta_;
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(lerp::point(start_, end_, t));
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return makeAutoreleased<MoveTo>(duration, position);
}

MoveTo::MoveTo(float duration, Vec2 position) : MoveBy(duration, {}), position_(position) {}

// The base call comes first because it fills start_. Starting at x = 10 with a target of x = 30
// gives a delta of 20; end_ takes the target itself, so no rounding from the subtraction gets in.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = position_ - start_;
    end_ = position_;
}

// -------------------------------------------------------------- jumps

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
}

JumpBy::JumpBy(float duration, Vec2 delta, float height, int jumps)
    : IntervalAction(duration), delta_(delta), height_(height), jumps_(jumps) {}

void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->position();
    end_ = start_ + delta_;
}

void JumpBy::update(float t) {
    if (!target_) return;
    Vec2 onLine = lerp::point(start_, end_, t);
    // Pins the landing point to end_, free of rounding in the interpolation.
    if (t == 1.0f) {
        target_->setPosition(end_);
        return;
    }
    // Each hop is a parabola over its share of the time.
    float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // phase * (1 - phase) peaks at 1/4, so the factor 4 makes the top equal height_. With 2 jumps,
    // t = 0.25 gives phase 0.5 and the full height; t = 0.5 gives phase 0, back on the line.
    float hop = 4.0f * height_ * phase * (1.0f - phase);
    target_->setPosition(onLine.x, onLine.y + hop);
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return makeAutoreleased<JumpTo>(duration, position, height, jumps);
}

JumpTo::JumpTo(float duration, Vec2 position, float height, int jumps)
    : JumpBy(duration, {}, height, jumps), position_(position) {}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = position_ - start_;
    end_ = position_;
}

// ------------------------------------------------------------ beziers

namespace {
// One coordinate of the curve. The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and
// 1/8.
float cubic(float p0, float c1, float c2, float p1, float t) {
    float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 + t * t * t * p1;
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierPath& path) {
    return makeAutoreleased<BezierBy>(duration, path);
}

BezierBy::BezierBy(float duration, const BezierPath& path)
    : IntervalAction(duration), path_(path), relative_(path) {}

void BezierBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->position();
    relative_ = path_;
    end_ = start_ + path_.end;
}

void BezierBy::update(float t) {
    if (!target_) return;
    if (t == 1.0f) {
        target_->setPosition(end_);
        return;
    }
    // The curve is evaluated from 0 because its points are offsets; start_ is added afterwards.
    Vec2 offset{cubic(0, relative_.control1.x, relative_.control2.x, relative_.end.x, t),
                cubic(0, relative_.control1.y, relative_.control2.y, relative_.end.y, t)};
    target_->setPosition(start_ + offset);
}

BezierTo* BezierTo::create(float duration, const BezierPath& path) {
    return makeAutoreleased<BezierTo>(duration, path);
}

BezierTo::BezierTo(float duration, const BezierPath& path) : BezierBy(duration, path) {}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Turns positions into the offsets update expects. path_ stays untouched, so a restart from
    // another place converts afresh.
    relative_ = {path_.control1 - start_, path_.control2 - start_, path_.end - start_};
    // Replaces the base's start_ + path_.end, which would count the start twice: from x = 10 to x
    // = 50 it would give 60.
    end_ = path_.end;
}

}  // namespace engine
