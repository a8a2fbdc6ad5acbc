#include "core/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace gen {

namespace {

// Sides on which every whole texel x survives the trip through a float
// texture coordinate: (x / side) * side gives x back exactly. Powers of two
// do, and so do sums of two of them and a few more; on any other side some
// frame edge would land a hair off its texel and a renderer could pick the
// one beside it.
const std::vector<int>& exactSides() {
    static const std::vector<int> sides = [] {
        std::vector<int> found;
        for (int side = 1; side <= 4096; ++side) {
            bool exact = true;
            for (int x = 0; x <= side && exact; ++x) {
                volatile float u = static_cast<float>(x) / static_cast<float>(side);
                volatile float back = u * static_cast<float>(side);
                exact = back == static_cast<float>(x);
            }
            if (exact) found.push_back(side);
        }
        return found;
    }();
    return sides;
}

const std::vector<int>& powersOfTwo() {
    static const std::vector<int> sides = [] {
        std::vector<int> found;
        for (int side = 1; side <= 4096; side <<= 1) found.push_back(side);
        return found;
    }();
    return sides;
}

}  // namespace

const std::vector<int>& AtlasPacker::sides() const {
    return tight_ ? exactSides() : powersOfTwo();
}

PackResult AtlasPacker::tryWidth(const std::vector<PackItem>& items,
                                 const std::vector<size_t>& order, int width) const {
    PackResult r;
    r.rects.resize(items.size());
    int x = padding_, y = padding_, shelf = 0;
    for (size_t idx : order) {
        const PackItem& it = items[idx];
        if (it.w + 2 * padding_ > width) return r;
        if (x + it.w + padding_ > width) {
            y += shelf + padding_;
            x = padding_;
            shelf = 0;
        }
        r.rects[idx] = {x, y, it.w, it.h};
        x += it.w + padding_;
        shelf = std::max(shelf, it.h);
    }
    r.width = width;
    const std::vector<int>& sides = this->sides();
    auto fit = std::lower_bound(sides.begin(), sides.end(), y + shelf + padding_);
    if (fit == sides.end()) return r;
    r.height = *fit;
    r.ok = r.height <= max_;
    return r;
}

PackResult AtlasPacker::pack(const std::vector<PackItem>& items) const {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (items[a].h != items[b].h) return items[a].h > items[b].h;
        if (items[a].w != items[b].w) return items[a].w > items[b].w;
        return items[a].name < items[b].name;
    });
    PackResult best;
    for (int width : sides()) {
        if (width < kMinSide || width > max_) continue;
        PackResult r = tryWidth(items, order, width);
        if (!r.ok) continue;
        long area = long(r.width) * r.height, bestArea = long(best.width) * best.height;
        bool squarer = std::max(r.width, r.height) < std::max(best.width, best.height);
        if (!best.ok || area < bestArea || (area == bestArea && squarer)) best = r;
    }
    return best;
}

}  // namespace gen
