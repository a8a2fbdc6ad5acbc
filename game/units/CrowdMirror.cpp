#include "game/units/CrowdMirror.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TA_CROWD_WIDE 1
#endif

#include <cmath>

namespace {

// One push away from (x, y), by the same comparisons on both axes.
inline void pushAway(engine::Vec2& p, float x, float y, float nudge) {
    p.x += p.x > x ? nudge : -nudge;
    p.y += p.y > y ? nudge : -nudge;
}

// Pushes the unit away from slot i if it stands within reach of it, by the
// same sum the lanes compare.
inline void pushIfNear(engine::Vec2& p, const float* xs, const float* ys, size_t i, float r2,
                       float nudge) {
    const float dx = xs[i] - p.x, dy = ys[i] - p.y;
    if (dx * dx + dy * dy < r2) pushAway(p, xs[i], ys[i], nudge);
}

// The bit of `self` in the block at `base`, if it is there.
inline unsigned selfBit(size_t base, size_t self) {
    return self - base < CrowdMirror::kBlock ? 1u << (self - base) : 0u;
}

// Until it has been pushed kMostPushes times, a unit stands within
// kMostPushes nudges of where it started on each axis (plus what rounding
// adds to each push, well under kRoundingSlack while it stands within
// kBoxedRange). A slot out of reach of every point of that square can push
// it no sooner, so the walk tests only the slots that may come within reach,
// one by one, as long as there are no more of them than pushes allowed for.
// Rounding is monotonic: the distance to the square's nearest edge, worked
// out in floats, is never longer than the distance to any point inside it.
constexpr unsigned kMostPushes = 16;
constexpr float kBoxedRange = 65536;
constexpr float kRoundingSlack = 0.25f;  // 17 half steps of 2^-7, the spacing below 2^17

struct Square {
    float lx, hx, ly, hy;
};

// The square around p, or false when p or the nudge fall outside what it is
// worked out for (then every block is walked in full).
inline bool squareAround(engine::Vec2 p, float nudge, Square& square) {
    if (!(std::fabs(p.x) < kBoxedRange && std::fabs(p.y) < kBoxedRange)) return false;
    if (!(nudge >= 0 && nudge <= 1)) return false;
    const float drift = static_cast<float>(kMostPushes) * nudge + kRoundingSlack;
    square = {p.x - drift, p.x + drift, p.y - drift, p.y + drift};
    return true;
}

#ifdef TA_CROWD_WIDE
// The walk of pushedClear with a whole block in one eight-lane register. The
// same subtractions, products and sums as four lanes, so the same results; no
// fused multiply-add is allowed here, which would round differently.
__attribute__((target("avx"))) engine::Vec2 pushedClearWide(const float* xs, const float* ys,
                                                            size_t padded, engine::Vec2 p,
                                                            size_t self, float r2, float nudge) {
    const __m256 reach = _mm256_set1_ps(r2);
    const auto measure = [&](size_t base) __attribute__((target("avx"))) {
        const __m256 dx = _mm256_sub_ps(_mm256_loadu_ps(xs + base), _mm256_set1_ps(p.x));
        const __m256 dy = _mm256_sub_ps(_mm256_loadu_ps(ys + base), _mm256_set1_ps(p.y));
        const __m256 d = _mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy));
        return static_cast<unsigned>(_mm256_movemask_ps(_mm256_cmp_ps(d, reach, _CMP_LT_OQ)));
    };
    Square sq{};
    bool boxed = squareAround(p, nudge, sq);
    unsigned pushesLeft = kMostPushes;
    const __m256 lx = _mm256_set1_ps(sq.lx), hx = _mm256_set1_ps(sq.hx);
    const __m256 ly = _mm256_set1_ps(sq.ly), hy = _mm256_set1_ps(sq.hy);
    // The slots of a block that some point of the square is within reach of.
    const auto mayReach = [&](size_t base) __attribute__((target("avx"))) {
        const __m256 x = _mm256_loadu_ps(xs + base), y = _mm256_loadu_ps(ys + base);
        const __m256 zero = _mm256_setzero_ps();
        const __m256 gx =
            _mm256_max_ps(_mm256_max_ps(_mm256_sub_ps(x, hx), _mm256_sub_ps(lx, x)), zero);
        const __m256 gy =
            _mm256_max_ps(_mm256_max_ps(_mm256_sub_ps(y, hy), _mm256_sub_ps(ly, y)), zero);
        const __m256 d = _mm256_add_ps(_mm256_mul_ps(gx, gx), _mm256_mul_ps(gy, gy));
        return static_cast<unsigned>(_mm256_movemask_ps(_mm256_cmp_ps(d, reach, _CMP_LT_OQ)));
    };
    for (size_t base = 0; base < padded; base += CrowdMirror::kBlock) {
        if (boxed) {
            unsigned maybe = mayReach(base) & ~selfBit(base, self);
            const unsigned count = static_cast<unsigned>(__builtin_popcount(maybe));
            if (count <= pushesLeft) {
                pushesLeft -= count;
                for (; maybe; maybe &= maybe - 1) {
                    pushIfNear(p, xs, ys, base + static_cast<size_t>(__builtin_ctz(maybe)), r2,
                               nudge);
                }
                continue;
            }
            // Too crowded for the square: from here on every block in full.
            boxed = false;
        }
        unsigned near = measure(base);
        while (near) {
            const unsigned lane = static_cast<unsigned>(__builtin_ctz(near));
            const size_t i = base + lane;
            near &= near - 1;
            if (i == self) continue;
            pushAway(p, xs[i], ys[i], nudge);
            near = measure(base) & (~0u << (lane + 1));
        }
    }
    return p;
}

#endif

// mayReach of the wide walk, four lanes at a time.
unsigned mayReachNarrow(const float* xs, const float* ys, size_t base, const Square& sq, float r2) {
    using Lanes = float __attribute__((vector_size(16)));
    unsigned mask = 0;
    for (size_t half = 0; half < CrowdMirror::kBlock; half += 4) {
        Lanes x, y;
        std::memcpy(&x, xs + base + half, sizeof x);
        std::memcpy(&y, ys + base + half, sizeof y);
        const Lanes zero = {0, 0, 0, 0};
        const Lanes ax = x - sq.hx, bx = sq.lx - x, ay = y - sq.hy, by = sq.ly - y;
        Lanes gx = ax > bx ? ax : bx, gy = ay > by ? ay : by;
        gx = gx > zero ? gx : zero;
        gy = gy > zero ? gy : zero;
        const Lanes d = gx * gx + gy * gy;
        for (size_t k = 0; k < 4; ++k) mask |= (d[k] < r2 ? 1u : 0u) << (half + k);
    }
    return mask;
}

bool wideLanesAllowed = true;

bool hasWideLanes() {
#ifdef TA_CROWD_WIDE
    static const bool wide = __builtin_cpu_supports("avx");
    return wide && wideLanesAllowed;
#else
    return false;
#endif
}

}  // namespace

void CrowdMirror::allowWideLanes(bool allowed) {
    wideLanesAllowed = allowed;
}

engine::Vec2 CrowdMirror::pushedClear(engine::Vec2 p, size_t self, float r2, float nudge) const {
#ifdef TA_CROWD_WIDE
    if (hasWideLanes()) return pushedClearWide(xs(), ys(), paddedSize(), p, self, r2, nudge);
#endif
    Square sq{};
    bool boxed = squareAround(p, nudge, sq);
    unsigned pushesLeft = kMostPushes;
    for (size_t base = 0; base < paddedSize(); base += kBlock) {
        if (boxed) {
            unsigned maybe = mayReachNarrow(xs(), ys(), base, sq, r2) & ~selfBit(base, self);
            const unsigned count = static_cast<unsigned>(__builtin_popcount(maybe));
            if (count <= pushesLeft) {
                pushesLeft -= count;
                for (; maybe; maybe &= maybe - 1) {
                    pushIfNear(p, xs(), ys(), base + static_cast<size_t>(__builtin_ctz(maybe)), r2,
                               nudge);
                }
                continue;
            }
            boxed = false;
        }
        unsigned near = nearMask(base, p, r2);
        while (near) {
            const unsigned lane = static_cast<unsigned>(__builtin_ctz(near));
            const size_t i = base + lane;
            near &= near - 1;
            if (i == self) continue;
            pushAway(p, xs_[i], ys_[i], nudge);
            near = nearMask(base, p, r2) & (~0u << (lane + 1));
        }
    }
    return p;
}
