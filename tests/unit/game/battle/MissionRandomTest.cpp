/*
 * Samples the mission draws thousands of times and checks which values come out and how often.
 * Each test seeds the process-wide source before it draws. The float draw is judged by the
 * extremes it reaches, the integer draws by the count per value that tally collects.
 */
#include "game/battle/MissionRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/base/Random.h"

namespace {

TEST(MissionRandom, RandomRangeCoversTheIntervalInEitherOrder) {
    engine::Random::game().setSeed(11);
    const struct { float a, b; } cases[] = {{2, 4}, {40, 60}, {0, 1}, {5, -5}};
    for (const auto& c : cases) {
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        float seenMin = hi, seenMax = lo;
        for (int i = 0; i < 5000; ++i) {
            const float v = randomRange(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenMin = std::min(seenMin, v);
            seenMax = std::max(seenMax, v);
        }
        // Staying inside the interval is not enough: samples must come within one percent of both
        // ends. For 5 and -5 that means below -4.9 and above 4.9.
        EXPECT_LT(seenMin, lo + 0.01f * (hi - lo)) << c.a << ".." << c.b;
        EXPECT_GT(seenMax, hi - 0.01f * (hi - lo)) << c.a << ".." << c.b;
    }
}

// A value that never came up has no entry, so the size of the result is the number of distinct
// values drawn.
std::map<int, int> tally(int (*draw)(int, int), int a, int b, int n) {
    std::map<int, int> seen;
    for (int i = 0; i < n; ++i) ++seen[draw(a, b)];
    return seen;
}

TEST(MissionRandom, RmPicksEitherWithEqualChance) {
    engine::Random::game().setSeed(12);
    const auto seen = tally(RM, 3, 8, 20000);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen.at(3), 10000, 500);
    EXPECT_NEAR(seen.at(8), 10000, 500);
}

// Rounding halves away from zero gives each end half the share of an inner
// value, below zero as well as above; two neighbours share evenly.
TEST(MissionRandom, Rm2EndsComeHalfAsOftenAsInnerValues) {
    engine::Random::game().setSeed(13);
    const int n = 40000;
    // For 1 to 3, [1, 1.5) rounds to 1, [1.5, 2.5) to 2 and [2.5, 3] to 3, hence 1/4, 1/2, 1/4.
    const struct {
        int a, b;
        std::map<int, double> share;
    } cases[] = {
        {1, 3, {{1, 0.25}, {2, 0.5}, {3, 0.25}}},
        {8, 11, {{8, 1 / 6.0}, {9, 1 / 3.0}, {10, 1 / 3.0}, {11, 1 / 6.0}}},
        {-3, -1, {{-3, 0.25}, {-2, 0.5}, {-1, 0.25}}},
        {-1, 1, {{-1, 0.25}, {0, 0.5}, {1, 0.25}}},
        {4, 5, {{4, 0.5}, {5, 0.5}}},
        {6, 6, {{6, 1.0}}},
    };
    for (const auto& c : cases) {
        const auto seen = tally(RM2, c.a, c.b, n);
        // The loop below looks up expected values alone; the size check catches an extra one.
        EXPECT_EQ(seen.size(), c.share.size()) << c.a << "~" << c.b;
        for (const auto& [value, share] : c.share) {
            const auto it = seen.find(value);
            ASSERT_NE(it, seen.end()) << c.a << "~" << c.b << " never gave " << value;
            EXPECT_NEAR(it->second, share * n, 0.02 * n) << c.a << "~" << c.b << " -> " << value;
        }
    }
}

}  // namespace
