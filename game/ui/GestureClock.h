#pragma once
// How long a gesture took, for the drag and list rules whose limits were set
// in processor-clock ticks (microseconds). Gestures are timed in input frames,
// never by a clock, so a seed and a script flick the same on any machine, at
// any load and at any battle speed; a frame stands for 10000 ticks (a busy
// frame keeps the processor on the game for part of its 33333 only). A touch
// that ends in the frame it began counts as one frame long.

#include <algorithm>
#include <cstdint>

#include "engine/core/TouchDispatcher.h"

namespace gesture {

constexpr double kClockTicksPerFrame = 10000;

inline double clockTicks(const engine::Touch& touch) {
    return static_cast<double>(std::max<uint64_t>(touch.frames(), 1)) * kClockTicksPerFrame;
}

}  // namespace gesture
