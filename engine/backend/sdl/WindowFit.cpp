/*
 * Pure arithmetic on rectangles in window units, with no state kept between calls. A remembered
 * place is tested for size first, then position, and falls back to the first-window calculation
 * only when its size fails. Results are returned for the caller to apply.
 */
#include "engine/backend/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

WindowPlace centred(int width, int height, const WindowPlace& usable) {
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width,
            height};
}

bool sizeFits(const WindowPlace& place, const WindowPlace& usable) {
    return place.width <= usable.width && place.height <= usable.height;
}

bool liesWithin(const WindowPlace& place, const WindowPlace& usable) {
    return place.x >= usable.x && place.y >= usable.y &&
           place.x + place.width <= usable.x + usable.width &&
           place.y + place.height <= usable.y + usable.height;
}

}  // namespace

WindowPlace firstWindowPlace(Size design, const WindowPlace& usable) {
    const float aspect = design.width / design.height;
    float height = kFirstWindowShare * static_cast<float>(usable.height);
    float width = height * aspect;
    // Height leads unless the width it implies is too wide: a 640x960 design on 600x1000 gives
    // 600x900, over the 540 limit, so it becomes 540x810.
    if (width > kFirstWindowShare * static_cast<float>(usable.width)) {
        width = kFirstWindowShare * static_cast<float>(usable.width);
        height = width / aspect;
    }
    return centred(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)),
                   usable);
}

WindowPlace rememberedWindowPlace(const WindowPlace& remembered, Size design,
                                  const WindowPlace& usable) {
    WindowPlace place = remembered;
    if (!sizeFits(remembered, usable)) {
        place = firstWindowPlace(design, usable);
    } else if (!liesWithin(remembered, usable)) {
        place = centred(remembered.width, remembered.height, usable);
    }
    // Both fallbacks build a place whose fullscreen flag is false, so the remembered flag is put
    // back here.
    place.fullscreen = remembered.fullscreen;
    return place;
}

WindowPlace smallestWindowSize(const WindowPlace& usable) {
    // Capping at the usable size keeps the minimum from exceeding a small display.
    return {0, 0, std::min(kSmallestWindowWidth, usable.width),
            std::min(kSmallestWindowHeight, usable.height)};
}

}  // namespace engine
