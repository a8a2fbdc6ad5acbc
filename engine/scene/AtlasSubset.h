#pragma once
// Copies chosen frames of an atlas image into a smaller image of their own, so
// a screen that shows a few frames of a large atlas keeps only those. The
// copy draws exactly like the original: every frame keeps its pixels and a
// transparent margin of the atlas's padding, and the image's sides are powers
// of two, so texture coordinates land on the same texels.

#include <vector>

#include "engine/backend/Image.h"
#include "engine/base/Geometry.h"

namespace engine {

struct AtlasSubset {
    Image image;
    // Where each box of the request now starts, in the same order.
    std::vector<Vec2> origins;
};

// `boxes` are pixel rectangles of `atlas` (a rotated frame's box is its
// stored, turned size). Boxes that reach outside the atlas copy only what lies
// inside. Empty image when there are no boxes or they cannot fit in `maxSide`.
AtlasSubset copyAtlasBoxes(const Image& atlas, const std::vector<Rect>& boxes, int padding = 2,
                           int maxSide = 4096);

}  // namespace engine
