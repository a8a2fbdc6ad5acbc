#pragma once
// How big a desktop window opens, worked out from the display it opens on:
// a first window takes the design's aspect at most kFirstWindowShare of the
// display's usable height (the screen less its panels and docks), so its title
// bar and its bottom edge are both in sight; a remembered window keeps its
// size only while that still fits, and its place only while it lies within.

#include "engine/base/Geometry.h"

namespace engine {

// Where a window stands on the desktop and how big it is, in window units,
// and whether it covered the whole screen.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    bool operator==(const WindowPlace&) const = default;
};

inline constexpr float kFirstWindowShare = 0.9f;
// Below this a window's buttons are too small to hit; a smaller display gets its own size.
inline constexpr int kSmallestWindowWidth = 320;
inline constexpr int kSmallestWindowHeight = 480;

// The first window on `usable`: the aspect of `design`, as large as
// kFirstWindowShare of the usable height and width allow, centred.
WindowPlace firstWindowPlace(Size design, const WindowPlace& usable);
// `remembered` as it can stand on `usable`: kept when it fits, centred when
// only its size fits, and a first window when it is too big.
WindowPlace rememberedWindowPlace(const WindowPlace& remembered, Size design,
                                  const WindowPlace& usable);
// The smallest size the window may be dragged to on `usable`.
WindowPlace smallestWindowSize(const WindowPlace& usable);

}  // namespace engine
