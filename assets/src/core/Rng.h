// Deterministic random numbers for the art and the sounds. Every drawing seeds its own
// generator from its name, so the output does not depend on the order in which threads
// happen to render things.
#pragma once

#include <cstdint>
#include <string_view>

namespace gen {

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed ^ 0x9E3779B97F4A7C15ull) { next(); }
    static Rng named(std::string_view name, uint64_t salt = 0) { return Rng(hash(name) ^ salt); }

    // splitmix64: small, fast and good enough for noise and jitter.
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }

    static uint64_t hash(std::string_view s) {
        uint64_t h = 1469598103934665603ull;
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
        return h;
    }

  private:
    uint64_t state_;
};

}  // namespace gen
