#pragma once
// The seedable random source. Game logic draws only from `Random::game()`, so a
// seed and an input script replay a session exactly; purely visual noise
// (particles, shakes) draws from `Random::visual()` and never changes play.
//
// One 48-bit linear congruential generator (multiplier 0x5DEECE66D, increment
// 11) feeds both forms the game asks for: 32-bit values, whose quotient by 2^32
// is the uniform value in [0, 1), and non-negative 31-bit integers.

#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 0) { setSeed(seed); }

    static Random& game();
    static Random& visual();

    void setSeed(uint64_t seed);
    uint32_t next32();
    // Non-negative integer in [0, 2^31).
    int32_t nextInt();
    // Uniform in [0, 1): a 32-bit value divided by 2^32, never 1.
    double uniform() { return next32() / 4294967296.0; }
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Uniform integer in [lo, hi], both ends included.
    int intInRange(int lo, int hi);

  private:
    uint64_t state_ = 0;
};

}  // namespace engine
