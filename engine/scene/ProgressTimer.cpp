/*
 * Cuts a polygon out of a sprite's unit square and draws it as one batch of triangles. draw()
 * works the shape out afresh each time, from barRect() or radialFan(), both in fractions of the
 * sprite, and quadPoint() turns each fraction into a vertex. The held sprite also supplies the
 * texture, blend function, tint and opacity.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {

namespace {
constexpr float kTwoPi = 2 * kPi;

// Clockwise angle from twelve o'clock of direction d, in [0, 2π).
float clockAngle(Vec2 d) {
    // With x and y swapped, zero lies on +y and angles grow towards +x: (1, 0) gives π/2, while
    // (-1, 0) gives -π/2, wrapped to 3π/2.
    float a = std::atan2(d.x, d.y);
    return a < 0 ? a + kTwoPi : a;
}

// Where a ray from m inside the unit square leaves it.
Vec2 exitPoint(Vec2 m, Vec2 d) {
    // t ends as the smallest multiple of d that reaches a side d heads for; near-zero components
    // are skipped, as they would divide by almost nothing. From (0.5, 0.5), d = (0, 1) gives t =
    // 0.5 and the point (0.5, 1).
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - m.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - m.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
    return m + d * t;
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* timer = makeAutoreleased<ProgressTimer>();
    timer->setAnchorPoint({0.5f, 0.5f});
    timer->setSprite(sprite);
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    if (sprite) setContentSize(sprite->contentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::barRect(Vec2& from, Vec2& to) const {
    float alpha = percentage_ / 100.0f;
    auto axis = [&](float m, float rate, bool mirror, float& lo, float& hi) {
        // A rate of 0 keeps the whole axis, a rate of 1 shrinks it to alpha. At 25% with midpoint
        // (0, 0.5) and rate (1, 0), x runs from 0 to 0.25, or from 0.75 to 1 when reversed, and y
        // stays 0 to 1.
        float share = 1 - std::clamp(rate, 0.0f, 1.0f) * (1 - alpha);
        lo = m - m * share;
        hi = m + (1 - m) * share;
        if (mirror && rate != 0) std::tie(lo, hi) = std::pair{1 - hi, 1 - lo};
    };
    axis(midpoint_.x, changeRate_.x, reverse_, from.x, to.x);
    axis(midpoint_.y, changeRate_.y, reverse_, from.y, to.y);
}

std::vector<Vec2> ProgressTimer::radialFan() const {
    float sweep = kTwoPi * percentage_ / 100.0f;
    float side = reverse_ ? -1.0f : 1.0f;  // mirror the angles to run anticlockwise
    auto direction = [side](float a) { return Vec2{side * std::sin(a), std::cos(a)}; };
    std::vector<Vec2> fan{midpoint_, exitPoint(midpoint_, direction(0))};
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 c : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        Vec2 d = c - midpoint_;
        // A corner lying on the midpoint has no direction to take an angle from.
        if (d.lengthSquared() < 1e-12f) continue;
        float a = clockAngle({side * d.x, d.y});
        // The strict bounds leave out a corner on the first or last ray, whose end exitPoint()
        // already supplies. At 25% from the centre only (1, 1), at π/4, passes, so the fan is
        // (0.5, 0.5), (0.5, 1), (1, 1), (1, 0.5).
        if (a > 0 && a < sweep) corners.emplace_back(a, c);
    }
    std::sort(corners.begin(), corners.end(),
              [](const auto& l, const auto& r) { return l.first < r.first; });
    for (auto& [a, c] : corners) fan.push_back(c);
    fan.push_back(exitPoint(midpoint_, direction(sweep)));
    return fan;
}

void ProgressTimer::draw(Renderer& renderer, const RenderState& state) {
    if (!sprite_ || !sprite_->texture() || percentage_ <= 0) return;
    // The sprite is drawn through, never as a child, so its own tint and opacity
    // (a bar turning red when low) multiply into the timer's.
    const Color3B tint = sprite_->color();
    auto mix = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    Color4B color{mix(state.color.r, tint.r), mix(state.color.g, tint.g),
                  mix(state.color.b, tint.b), mix(state.opacity, sprite_->opacity())};
    std::vector<Vec2> points;
    std::vector<int> indices;
    if (type_ == Type::Bar) {
        Vec2 a, b;
        barRect(a, b);
        points = {a, {b.x, a.y}, b, {a.x, b.y}};
        indices = {0, 1, 2, 0, 2, 3};
    } else {
        points = radialFan();
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
    }
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (Vec2 p : points) {
        Vertex v = sprite_->quadPoint(p.x, p.y);
        v.position = state.transform.apply(v.position);
        v.color = color;
        vertices.push_back(v);
    }
    renderer.drawTriangles(sprite_->texture(), vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()), sprite_->blendFunc());
}

}  // namespace engine
