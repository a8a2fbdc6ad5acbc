/*
 * Steps a 48-bit state and derives integers from it. The two shared sources have separate states,
 * so drawing from one never moves the other.
 */
#include "engine/base/Random.h"

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask48 = (1ULL << 48) - 1;
}  // namespace

Random& Random::game() {
    static Random source(1);
    return source;
}

Random& Random::visual() {
    static Random source(2);
    return source;
}

void Random::setSeed(uint64_t seed) {
    // Only the low 48 bits of the seed count.
    state_ = (seed ^ kMultiplier) & kMask48;
}

uint32_t Random::next32() {
    state_ = (state_ * kMultiplier + kIncrement) & kMask48;
    // Drops the low 16 bits, which repeat with short periods in such a generator.
    return static_cast<uint32_t>(state_ >> 16);
}

int32_t Random::nextInt() {
    return static_cast<int32_t>(next32() >> 1);
}

int Random::intInRange(int lo, int hi) {
    // Returns without drawing, so the sequence does not advance.
    if (hi <= lo) return lo;
    auto span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo + 1);
    // For 1 to 6 the span is 6, and a draw of 13 gives 1 + 1 = 2.
    return lo + static_cast<int>(static_cast<uint64_t>(nextInt()) % span);
}

}  // namespace engine
