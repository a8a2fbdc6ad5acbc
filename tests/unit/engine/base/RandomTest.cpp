/*
 * Checks that equal seeds give equal sequences, and that the uniform and integer draws keep to
 * their ranges.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, SameSeedSameSequenceAndValuesStayInRange) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        uint32_t va = a.next32();
        EXPECT_EQ(va, b.next32());
        differs |= va != c.next32();
    }
    EXPECT_TRUE(differs);

    engine::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        double u = r.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        int n = r.intInRange(-2, 2);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
        seen.insert(n);
    }
    // Both ends count: -2 to 2 makes five values, and 10000 draws should meet them all.
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
