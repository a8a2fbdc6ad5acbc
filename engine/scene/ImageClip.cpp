/*
 * Solves for the part of a quad the image covers, treating texture coordinates as linear along the
 * quad's two sides. Each side gets a Span of fractions from 0 to 1, keepInside narrows it per
 * texture axis, and clipToImage rebuilds both arrays from what is left. A quad already inside, or
 * wholly outside, is left untouched.
 */
#include "engine/scene/ImageClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Span {
    float from = 0, to = 1;
    bool empty() const { return from >= to; }
};

// Narrows `span` to where start + step * p stays within [0, 1].
void keepInside(Span& span, float start, float step) {
    // The coordinate is constant along this side, so it either allows the whole span or empties
    // it.
    if (step == 0) {
        if (start < 0 || start > 1) span = {1, 0};
        return;
    }
    // With start -0.5 and step 2, a is 0.25 and b 0.75; a negative step swaps their order, hence
    // min and max.
    const float a = -start / step, b = (1 - start) / step;
    span.from = std::max(span.from, std::min(a, b));
    span.to = std::min(span.to, std::max(a, b));
}

bool inside(Vec2 uv) {
    return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
}

Vec2 clampToImage(Vec2 uv) {
    return {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)};
}

}  // namespace

bool clipToImage(Vec2 corners[4], Vec2 texCoords[4]) {
    if (std::all_of(texCoords, texCoords + 4, inside)) return true;
    const Vec2 origin = texCoords[0];
    const Vec2 alongS = texCoords[1] - texCoords[0];  // bottom edge
    const Vec2 alongT = texCoords[3] - texCoords[0];  // left edge
    Span s, t;
    // Each texture axis runs along one pair of sides: the longer step is that side.
    for (auto axis : {&Vec2::x, &Vec2::y}) {
        const float ds = alongS.*axis, dt = alongT.*axis;
        if (std::fabs(ds) >= std::fabs(dt)) {
            keepInside(s, origin.*axis, ds);
        } else {
            keepInside(t, origin.*axis, dt);
        }
    }
    if (s.empty() || t.empty()) return false;

    const Vec2 corner = corners[0];
    const Vec2 sideS = corners[1] - corners[0];
    const Vec2 sideT = corners[3] - corners[0];
    const float ps[4] = {s.from, s.to, s.to, s.from};
    const float pt[4] = {t.from, t.from, t.to, t.to};
    for (int i = 0; i < 4; ++i) {
        corners[i] = corner + sideS * ps[i] + sideT * pt[i];
        // Rounding can land just past 0 or 1, so the result is clamped.
        texCoords[i] = clampToImage(origin + alongS * ps[i] + alongT * pt[i]);
    }
    return true;
}

}  // namespace engine
