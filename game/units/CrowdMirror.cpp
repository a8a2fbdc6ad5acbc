#include "game/units/CrowdMirror.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TA_CROWD_WIDE 1
#endif

namespace {

// One push away from (x, y), by the same comparisons on both axes.
inline void pushAway(engine::Vec2& p, float x, float y, float nudge) {
    p.x += p.x > x ? nudge : -nudge;
    p.y += p.y > y ? nudge : -nudge;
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
    for (size_t base = 0; base < padded; base += CrowdMirror::kBlock) {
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
    for (size_t base = 0; base < paddedSize(); base += kBlock) {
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
