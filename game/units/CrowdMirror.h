#pragma once
// Where the units of one side stand, as two flat arrays in list order: the
// crowd scans that every unit runs each frame read these instead of visiting
// each unit. The arrays are padded to whole blocks with points far off the
// field, so a scan can test a block at a time without a tail.

#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/base/Geometry.h"

class CrowdMirror {
  public:
    static constexpr size_t kBlock = 8;

    void append(engine::Vec2 p) {
        if (size_ == xs_.size()) grow();
        set(size_++, p);
    }
    void erase(size_t i) {
        for (size_t j = i; j + 1 < size_; ++j) {
            xs_[j] = xs_[j + 1];
            ys_[j] = ys_[j + 1];
        }
        set(--size_, kFar);
    }
    void clear() {
        for (size_t i = 0; i < size_; ++i) set(i, kFar);
        size_ = 0;
    }
    void set(size_t i, engine::Vec2 p) {
        xs_[i] = p.x;
        ys_[i] = p.y;
    }

    size_t size() const { return size_; }
    // Whole blocks covering size(); the padding is kFar.
    size_t paddedSize() const { return (size_ + kBlock - 1) / kBlock * kBlock; }
    const float* xs() const { return xs_.data(); }
    const float* ys() const { return ys_.data(); }

    // Which of the block at `base` stand closer than sqrt(r2) to p (bit k for
    // base + k), by the same sum a unit-by-unit walk compares, four lanes at a
    // time on the machine's vector unit.
    unsigned nearMask(size_t base, engine::Vec2 p, float r2) const {
        using Lanes = float __attribute__((vector_size(16)));
        unsigned mask = 0;
        for (size_t half = 0; half < kBlock; half += 4) {
            Lanes x, y;
            std::memcpy(&x, xs_.data() + base + half, sizeof x);
            std::memcpy(&y, ys_.data() + base + half, sizeof y);
            x -= p.x;
            y -= p.y;
            const Lanes d = x * x + y * y;
#if defined(__SSE__)
            const __m128 in = _mm_cmplt_ps(reinterpret_cast<__m128>(d), _mm_set1_ps(r2));
            mask |= static_cast<unsigned>(_mm_movemask_ps(in)) << half;
#else
            for (size_t k = 0; k < 4; ++k) mask |= (d[k] < r2 ? 1u : 0u) << (half + k);
#endif
        }
        return mask;
    }

    // Where a unit standing at p (in slot `self`) is pushed by its crowd: the
    // slots are taken in order, and each one closer than sqrt(r2) to where it
    // stands by then moves it one nudge away on both axes. The walk matches
    // one that looks at each slot in turn, bit for bit: it measures one by one
    // only the slots that may come within reach while the pushes are few,
    // and in a crowd too thick for that, measures a block found near again
    // after each push. Eight slots a step where the machine's vector unit has
    // room for them, four otherwise.
    engine::Vec2 pushedClear(engine::Vec2 p, size_t self, float r2, float nudge) const;
    // Holds pushedClear to four lanes even where eight would fit, so that the
    // two walks can be compared.
    static void allowWideLanes(bool allowed);

    // The slot a walk in slot order settles on when it keeps each slot
    // standing strictly nearer to p than any before it (and than sqrt(best)),
    // among those whose y lies strictly between yLow and yHigh; -1 if none
    // does. The distances are the same sums the walk compares, and of two at
    // the same distance the first is kept.
    int nearestBetween(engine::Vec2 p, float best, float yLow, float yHigh) const;

    // Calls visit(i) for every slot i closer than sqrt(r2) to p, in slot
    // order, until it returns false. r2 is read again at each block, so a
    // visitor looking for the nearest may narrow it as it goes (the slots it
    // is shown then include some no longer closer: it measures them itself).
    template <class Visit>
    void visitWithin(engine::Vec2 p, const float& r2, Visit&& visit) const {
        for (size_t base = 0; base < size_; base += kBlock) {
            for (unsigned near = nearMask(base, p, r2); near; near &= near - 1) {
                const size_t i = base + static_cast<size_t>(__builtin_ctz(near));
                // Past the end only the padding is left.
                if (i >= size_ || !visit(i)) return;
            }
        }
    }

  private:
    static_assert(kBlock % 4 == 0, "blocks are whole sets of four lanes");
    static constexpr engine::Vec2 kFar{1e18f, 1e18f};

    void grow() {
        xs_.resize(xs_.size() + kBlock, kFar.x);
        ys_.resize(ys_.size() + kBlock, kFar.y);
    }

    std::vector<float> xs_, ys_;
    size_t size_ = 0;
};
