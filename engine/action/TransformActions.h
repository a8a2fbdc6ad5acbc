#pragma once
// Actions that scale or turn a node. Scales are factors per axis; rotations
// are degrees clockwise, like Node::setRotation. RotateTo turns the short way
// round and ends on the angle given (not reduced modulo 360).

#include "engine/action/Action.h"

namespace engine {

class ScaleTo : public IntervalAction {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    ScaleBy(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

  private:
    float factorX_, factorY_;
};

class RotateTo : public IntervalAction {
  public:
    static RotateTo* create(float duration, float degrees);
    RotateTo(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float end_;
    float start_ = 0;
    float turn_ = 0;  // signed, at most half a turn
};

class RotateBy : public IntervalAction {
  public:
    static RotateBy* create(float duration, float degrees);
    RotateBy(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float delta_;
    float start_ = 0;
    float end_ = 0;
};

}  // namespace engine
