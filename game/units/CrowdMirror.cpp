#include "game/units/CrowdMirror.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TA_CROWD_WIDE 1
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>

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
// kMostPushes nudges of where it started on each axis (each push rounds by
// at most half a step of 2^-7 while it stands within kWalkRange), so within
// kMostPushes * nudge * sqrt 2 of it. A slot farther than the reach plus
// that from where the unit started cannot push it sooner: the walk tests
// only the slots within that wider reach, one by one, as long as there are
// no more of them than pushes allowed for. The wider reach gets a whole
// point more, far beyond what rounding can take from a float distance at
// the reaches the walk takes on (each sum rounds by parts in 2^24).
constexpr unsigned kMostPushes = 16;
constexpr float kWalkRange = 65536;
constexpr float kLargestReach2 = 1e8f;

// The squared reach beyond which no slot can push the unit within its first
// kMostPushes pushes, or 0 when p, the reach or the nudge lie outside what
// that was worked out for (then every block is walked in full).
inline float widerReach2(engine::Vec2 p, float r2, float nudge) {
    if (!(std::fabs(p.x) < kWalkRange && std::fabs(p.y) < kWalkRange)) return 0;
    if (!(r2 >= 0 && r2 < kLargestReach2 && nudge >= 0 && nudge <= 1)) return 0;
    const float reach = std::sqrt(r2) + static_cast<float>(kMostPushes) * nudge * 1.4142136f + 1.0f;
    return reach * reach;
}

#ifdef TA_CROWD_WIDE
// The walk of pushedClear with a whole block in one eight-lane register. The
// same subtractions, products and sums as four lanes, so the same results; no
// fused multiply-add is allowed here, which would round differently.
__attribute__((target("avx"))) engine::Vec2 pushedClearWide(const float* xs, const float* ys,
                                                            size_t padded, engine::Vec2 p,
                                                            size_t self, float r2, float nudge) {
    // Which of the block at `base` stand closer than sqrt(within) to (x, y).
    const auto measure = [&](size_t base, __m256 x, __m256 y, __m256 within)
        __attribute__((target("avx"))) {
        const __m256 dx = _mm256_sub_ps(_mm256_loadu_ps(xs + base), x);
        const __m256 dy = _mm256_sub_ps(_mm256_loadu_ps(ys + base), y);
        const __m256 d = _mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy));
        return static_cast<unsigned>(_mm256_movemask_ps(_mm256_cmp_ps(d, within, _CMP_LT_OQ)));
    };
    const __m256 reach = _mm256_set1_ps(r2);
    const __m256 startX = _mm256_set1_ps(p.x), startY = _mm256_set1_ps(p.y);
    const float wider2 = widerReach2(p, r2, nudge);
    const __m256 wider = _mm256_set1_ps(wider2);
    unsigned pushesLeft = wider2 > 0 ? kMostPushes : 0;
    size_t from = 0;
    // Eight blocks at a time: the slots that may come within reach, as one
    // mask, then each of them in turn. The unit is moved or kept by a select
    // rather than a branch (which slots push it is hard to foresee), with
    // the same sums and the same comparisons as pushIfNear.
    while (pushesLeft > 0 && from < padded) {
        const size_t blocks = std::min<size_t>(8, (padded - from) / CrowdMirror::kBlock);
        uint64_t maybe = 0;
        for (size_t k = 0; k < blocks; ++k) {
            const uint64_t mask = measure(from + k * CrowdMirror::kBlock, startX, startY, wider);
            maybe |= mask << (k * CrowdMirror::kBlock);
        }
        if (self - from < 64) maybe &= ~(uint64_t{1} << (self - from));
        const unsigned count = static_cast<unsigned>(__builtin_popcountll(maybe));
        // Too crowded for the wider reach: from here on every block in full.
        if (count > pushesLeft) break;
        pushesLeft -= count;
        __m128 at = _mm_setr_ps(p.x, p.y, 0, 0);
        const __m128 away = _mm_set1_ps(nudge), toward = _mm_set1_ps(-nudge);
        const __m128 within = _mm_set1_ps(r2);
        for (; maybe; maybe &= maybe - 1) {
            const size_t i = from + static_cast<size_t>(__builtin_ctzll(maybe));
            const __m128 other = _mm_setr_ps(xs[i], ys[i], 0, 0);
            const __m128 d = _mm_sub_ps(other, at);
            const __m128 squares = _mm_mul_ps(d, d);
            const __m128 sum = _mm_add_ss(squares, _mm_shuffle_ps(squares, squares, 0x55));
            const __m128 inReach = _mm_cmplt_ss(sum, within);
            const __m128 step = _mm_blendv_ps(toward, away, _mm_cmpgt_ps(at, other));
            at = _mm_blendv_ps(at, _mm_add_ps(at, step), _mm_shuffle_ps(inReach, inReach, 0));
        }
        p = {_mm_cvtss_f32(at), _mm_cvtss_f32(_mm_shuffle_ps(at, at, 0x55))};
        from += blocks * CrowdMirror::kBlock;
    }
    for (size_t base = from; base < padded; base += CrowdMirror::kBlock) {
        const auto measureHere = [&](size_t at) __attribute__((target("avx"))) {
            return measure(at, _mm256_set1_ps(p.x), _mm256_set1_ps(p.y), reach);
        };
        unsigned near = measureHere(base);
        while (near) {
            const unsigned lane = static_cast<unsigned>(__builtin_ctz(near));
            const size_t i = base + lane;
            near &= near - 1;
            if (i == self) continue;
            pushAway(p, xs[i], ys[i], nudge);
            near = measureHere(base) & (~0u << (lane + 1));
        }
    }
    return p;
}

// a where the mask is set, else b. As bit operations: the compiler turns an
// eight-lane blend on a mask into lane-by-lane integer work where the machine
// has no eight-lane integer compare.
__attribute__((target("avx"))) inline __m256 pick(__m256 mask, __m256 a, __m256 b) {
    return _mm256_or_ps(_mm256_and_ps(mask, a), _mm256_andnot_ps(mask, b));
}

// The least of eight lanes, in every lane.
__attribute__((target("avx"))) inline __m256 leastOfLanes(__m256 v) {
    v = _mm256_min_ps(v, _mm256_permute2f128_ps(v, v, 1));
    v = _mm256_min_ps(v, _mm256_shuffle_ps(v, v, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm256_min_ps(v, _mm256_shuffle_ps(v, v, _MM_SHUFFLE(2, 3, 0, 1)));
}

// nearestBetween with each lane keeping the nearest of its own slots, the
// first on a tie (a lane takes its slots in order), and no branch on what is
// nearer (which is hard to foresee): the nearest of the lanes, and of those
// at that distance the lowest slot, is the walk's answer.
__attribute__((target("avx"))) int nearestBetweenWide(const float* xs, const float* ys, size_t size,
                                                      engine::Vec2 p, float best, float yLow,
                                                      float yHigh) {
    const __m256 px = _mm256_set1_ps(p.x), py = _mm256_set1_ps(p.y);
    const __m256 low = _mm256_set1_ps(yLow), high = _mm256_set1_ps(yHigh);
    const __m256 count = _mm256_set1_ps(static_cast<float>(size));
    const __m256 step = _mm256_set1_ps(static_cast<float>(CrowdMirror::kBlock));
    // Slot numbers as floats, exact far beyond any list's length.
    __m256 slot = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    __m256 nearest = _mm256_set1_ps(best), found = _mm256_set1_ps(INFINITY);
    for (size_t base = 0; base < size; base += CrowdMirror::kBlock) {
        const __m256 y = _mm256_loadu_ps(ys + base);
        const __m256 dx = _mm256_sub_ps(_mm256_loadu_ps(xs + base), px);
        const __m256 dy = _mm256_sub_ps(y, py);
        const __m256 d = _mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy));
        const __m256 inBand =
            _mm256_and_ps(_mm256_cmp_ps(y, low, _CMP_GT_OQ), _mm256_cmp_ps(y, high, _CMP_LT_OQ));
        const __m256 listed = _mm256_cmp_ps(slot, count, _CMP_LT_OQ);
        const __m256 nearer =
            _mm256_and_ps(_mm256_and_ps(inBand, listed), _mm256_cmp_ps(d, nearest, _CMP_LT_OQ));
        nearest = pick(nearer, d, nearest);
        found = pick(nearer, slot, found);
        slot = _mm256_add_ps(slot, step);
    }
    const __m256 atLeast = _mm256_cmp_ps(nearest, leastOfLanes(nearest), _CMP_EQ_OQ);
    const float first =
        _mm256_cvtss_f32(leastOfLanes(pick(atLeast, found, _mm256_set1_ps(INFINITY))));
    return first < INFINITY ? static_cast<int>(first) : -1;
}

#endif

bool wideLanesAllowed = true;

[[maybe_unused]] bool hasWideLanes() {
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
    const engine::Vec2 start = p;
    const float wider2 = widerReach2(p, r2, nudge);
    unsigned pushesLeft = wider2 > 0 ? kMostPushes : 0;
    for (size_t base = 0; base < paddedSize(); base += kBlock) {
        if (pushesLeft > 0) {
            unsigned maybe = nearMask(base, start, wider2) & ~selfBit(base, self);
            const unsigned count = static_cast<unsigned>(__builtin_popcount(maybe));
            if (count <= pushesLeft) {
                pushesLeft -= count;
                for (; maybe; maybe &= maybe - 1) {
                    pushIfNear(p, xs(), ys(), base + static_cast<size_t>(__builtin_ctz(maybe)), r2,
                               nudge);
                }
                continue;
            }
            pushesLeft = 0;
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

int CrowdMirror::nearestBetween(engine::Vec2 p, float best, float yLow, float yHigh) const {
#ifdef TA_CROWD_WIDE
    if (hasWideLanes()) return nearestBetweenWide(xs(), ys(), size_, p, best, yLow, yHigh);
#endif
    int nearest = -1;
    for (size_t i = 0; i < size_; ++i) {
        const float y = ys_[i];
        if (!(y > yLow && y < yHigh)) continue;
        const float dx = xs_[i] - p.x, dy = y - p.y;
        const float d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}
