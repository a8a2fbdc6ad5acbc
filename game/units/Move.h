#pragma once
// Heading and steering math shared by units and projectiles. Rotation is in
// degrees clockwise from straight up, so heading r points along (sin r, cos r).

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class Move {
  public:
    // Heading from `from` towards `to`; a vertical direction counts as dx >= 0,
    // and two identical points give 0.
    static float headingTo(engine::Vec2 from, engine::Vec2 to);
    // Turns `node` by the fraction `turn` of the shorter angle to `point`;
    // turn 0 snaps it onto the heading. A node on the point keeps its heading.
    static void pointTo(engine::Node* node, engine::Vec2 point, float turn);
    // Turns as pointTo, then drives `speed` points: along the new heading when
    // turning, straight at the point when turn is 0 (not at all when on it).
    static void Track(engine::Node* node, engine::Vec2 point, float speed, float turn);
    // Track for a caller that already holds headingTo(node's position, point).
    static void Track(engine::Node* node, engine::Vec2 point, float heading, float speed,
                      float turn);
    // Adds or subtracts 360 until the angle lies in [0, 360].
    static float wrapDegrees(float degrees);
};
