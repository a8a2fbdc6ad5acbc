#pragma once
// The largest frame the program draws, in a window or offscreen: what the
// biggest displays show (7680 x 4320, either way up). A frame costs four bytes
// a pixel, and more than once while it is read back for a screenshot, so a
// size from the command line or from window.txt past this is refused, not
// allocated.

#include <cstdint>

namespace host {

constexpr uint64_t kMaxFrameSide = 7680;
constexpr uint64_t kMaxFramePixels = uint64_t{7680} * 4320;

constexpr bool frameFits(uint64_t width, uint64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxFrameSide && height <= kMaxFrameSide &&
           width * height <= kMaxFramePixels;
}

}  // namespace host
