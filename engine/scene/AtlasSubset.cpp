/*
 * Packs the requested boxes into rows at each power-of-two width from 32 to `maxSide`, keeps the
 * smallest sheet and copies the pixels across. A sorted order decides who is placed first, but
 * origins are stored under the box's index in the request, so the result lines up with the input.
 */
#include "engine/scene/AtlasSubset.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace engine {

namespace {

struct Box {
    int x, y, w, h;
};

int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

struct Shelves {
    int width = 0;
    int height = 0;
    std::vector<Vec2> origins;
};

// Rows left to right, tallest boxes first; the height is rounded up to a
// power of two. Zero width when a box is wider than `width`.
Shelves shelve(const std::vector<Box>& boxes, const std::vector<size_t>& order, int width,
               int padding) {
    Shelves s;
    s.origins.resize(boxes.size());
    int x = padding, y = padding, shelf = 0;
    for (size_t i : order) {
        const Box& b = boxes[i];
        // Padding is needed on both sides: with padding 2, a box 30 wide needs 34 and cannot go
        // into width 32.
        if (b.w + 2 * padding > width) return {};
        if (x + b.w + padding > width) {
            y += shelf + padding;
            x = padding;
            shelf = 0;
        }
        s.origins[i] = {static_cast<float>(x), static_cast<float>(y)};
        x += b.w + padding;
        shelf = std::max(shelf, b.h);
    }
    s.width = width;
    // One row 20 high with padding 2 needs 2 + 20 + 2 = 24, which becomes 32.
    s.height = nextPowerOfTwo(y + shelf + padding);
    return s;
}

}  // namespace

AtlasSubset copyAtlasBoxes(const Image& atlas, const std::vector<Rect>& rects, int padding,
                           int maxSide) {
    std::vector<Box> boxes;
    for (const Rect& r : rects) {
        boxes.push_back({static_cast<int>(std::lround(r.origin.x)),
                         static_cast<int>(std::lround(r.origin.y)),
                         std::max(0, static_cast<int>(std::lround(r.size.width))),
                         std::max(0, static_cast<int>(std::lround(r.size.height)))});
    }
    if (boxes.empty()) return {};
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    // Similar heights side by side waste less of each row. The stable sort keeps equal boxes in
    // request order, so the same request packs the same way.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return boxes[a].h != boxes[b].h ? boxes[a].h > boxes[b].h : boxes[a].w > boxes[b].w;
    });
    Shelves best;
    for (int width = 32; width <= maxSide; width <<= 1) {
        Shelves s = shelve(boxes, order, width, padding);
        if (s.width == 0 || s.height > maxSide) continue;
        const long area = long(s.width) * s.height, bestArea = long(best.width) * best.height;
        // On equal area the squarer sheet wins: 64x64 beats 32x128.
        if (best.width == 0 || area < bestArea ||
            (area == bestArea && std::max(s.width, s.height) < std::max(best.width, best.height)))
            best = std::move(s);
    }
    if (best.width == 0) return {};

    AtlasSubset out{Image(best.width, best.height), std::move(best.origins)};
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        // Only the part of the box that lies inside the atlas has pixels to copy.
        const int x0 = std::clamp(b.x, 0, atlas.width), x1 = std::clamp(b.x + b.w, 0, atlas.width);
        const int y0 = std::clamp(b.y, 0, atlas.height);
        const int y1 = std::clamp(b.y + b.h, 0, atlas.height);
        // Without this, a negative width would turn into a huge size_t in memcpy. An empty range
        // of rows just skips the loop.
        if (x1 <= x0) continue;
        // A part cut off at the left still takes its place: a box at x = -3 starts copying 3
        // pixels in.
        const int toX = static_cast<int>(out.origins[i].x) + (x0 - b.x);
        // `y` below is an atlas row, so b.y is taken off here: with origin 2 and b.y 10, row 10
        // lands on row 2.
        const int toY = static_cast<int>(out.origins[i].y) - b.y;
        for (int y = y0; y < y1; ++y) {
            std::memcpy(&out.image.rgba[(static_cast<size_t>(toY + y) * out.image.width + toX) * 4],
                        &atlas.rgba[(static_cast<size_t>(y) * atlas.width + x0) * 4],
                        static_cast<size_t>(x1 - x0) * 4);
        }
    }
    return out;
}

}  // namespace engine
