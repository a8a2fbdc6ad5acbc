#include "core/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace gen {

static int nextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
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
    r.height = nextPow2(y + shelf + padding_);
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
    for (int width = 64; width <= max_; width <<= 1) {
        PackResult r = tryWidth(items, order, width);
        if (!r.ok) continue;
        long area = long(r.width) * r.height, bestArea = long(best.width) * best.height;
        bool squarer = std::max(r.width, r.height) < std::max(best.width, best.height);
        if (!best.ok || area < bestArea || (area == bestArea && squarer)) best = r;
    }
    return best;
}

}  // namespace gen
