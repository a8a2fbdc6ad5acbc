#include "game/units/Move.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace {
constexpr double kDegreesPerRadian = 57.29578;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

float Move::headingTo(engine::Vec2 from, engine::Vec2 to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // No direction at all: atan(0 / 0) would make the heading NaN.
    if (dx == 0 && dy == 0) return 0;
    const double a = std::atan(dy / dx) * kDegreesPerRadian;
    return static_cast<float>(dx >= 0 ? 90 - a : 270 - a);
}

float Move::wrapDegrees(float degrees) {
    while (degrees < 0) degrees += 360;
    while (degrees > 360) degrees -= 360;
    return degrees;
}

namespace {
// Turns `node` by the fraction `turn` of the shorter angle to heading `f`.
void turnTowards(engine::Node* node, float f, float turn) {
    if (turn == 0) {
        node->setRotation(f);
        return;
    }
    const float g = node->rotation();
    const float diff = g - f;
    float step;
    if (std::fabs(diff) > 180) {
        step = f < g ? (360 - diff) * -turn : (360 - (f - g)) * turn;
    } else {
        step = diff * turn;
    }
    node->setRotation(Move::wrapDegrees(g - step));
}

// Drives a node that stood at `p` and has turned: see Track.
void drive(engine::Node* node, engine::Vec2 p, engine::Vec2 point, float speed, float turn) {
    if (turn != 0) {
        const double r = node->rotation() * kPi / 180.0;
        node->setPosition(static_cast<float>(p.x + std::sin(r) * speed),
                          static_cast<float>(p.y + std::cos(r) * speed));
        return;
    }
    if (point == p) return;
    const double a = std::atan2(point.y - p.y, point.x - p.x);
    node->setPosition(static_cast<float>(p.x + std::cos(a) * speed),
                      static_cast<float>(p.y + std::sin(a) * speed));
}
}  // namespace

void Move::pointTo(engine::Node* node, engine::Vec2 point, float turn) {
    // Standing on the point gives no heading: keep the one it has.
    if (point == node->position()) return;
    turnTowards(node, headingTo(node->position(), point), turn);
}

void Move::Track(engine::Node* node, engine::Vec2 point, float speed, float turn) {
    const engine::Vec2 p = node->position();
    pointTo(node, point, turn);
    drive(node, p, point, speed, turn);
}

void Move::Track(engine::Node* node, engine::Vec2 point, float heading, float speed, float turn) {
    const engine::Vec2 p = node->position();
    if (!(point == p)) turnTowards(node, heading, turn);
    drive(node, p, point, speed, turn);
}
