#pragma once
// Interpolation shared by the actions. At t = 1 the end value comes back
// untouched, so an action lands exactly where it was told to, whatever
// rounding start + (end - start) * t would do.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine::lerp {

inline float value(float from, float to, float t) {
    return t == 1.0f ? to : from + (to - from) * t;
}

inline Vec2 point(Vec2 from, Vec2 to, float t) {
    return {value(from.x, to.x, t), value(from.y, to.y, t)};
}

// Colour and opacity channels; easings may overshoot, so clamp.
inline uint8_t channel(int from, int to, float t) {
    long v = std::lround(value(static_cast<float>(from), static_cast<float>(to), t));
    return static_cast<uint8_t>(std::clamp(v, 0L, 255L));
}

}  // namespace engine::lerp
