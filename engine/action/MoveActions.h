#pragma once
// Actions that change a node's position: straight moves, jumps (hops along a
// line, e.g. an icon bouncing in place or the map shaking) and cubic bezier
// paths (the vortex halves flying apart). "By" actions are relative to where
// the node is when the action starts; "To" actions end on a given point.

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveBy : public IntervalAction {
  public:
    static MoveBy* create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 end_;
};

class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, Vec2 position);
    MoveTo(float duration, Vec2 position);
    void startWithTarget(Node* target) override;

  private:
    Vec2 position_;
};

// `jumps` hops of `height` while travelling `delta`; the node is back on the
// line between hops and ends exactly at start + delta.
class JumpBy : public IntervalAction {
  public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    JumpBy(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 end_;
    float height_;
    int jumps_;
};

class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    JumpTo(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;

  private:
    Vec2 position_;
};

// Two control points and an end point of a cubic curve starting at the node.
struct BezierPath {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

// The path's points are offsets from the start position.
class BezierBy : public IntervalAction {
  public:
    static BezierBy* create(float duration, const BezierPath& path);
    BezierBy(float duration, const BezierPath& path);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    BezierPath path_;
    BezierPath relative_;
    Vec2 start_;
    Vec2 end_;
};

// The path's points are positions in the parent's space.
class BezierTo : public BezierBy {
  public:
    static BezierTo* create(float duration, const BezierPath& path);
    BezierTo(float duration, const BezierPath& path);
    void startWithTarget(Node* target) override;
};

}  // namespace engine
