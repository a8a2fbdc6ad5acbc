// The crowd push walked over the mirror, four or eight lanes at a time,
// against the plain walk over each neighbour in turn: the same point, to the
// bit, in crowds packed enough that a unit is pushed many times.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/Random.h"
#include "game/units/CrowdMirror.h"

namespace {

using engine::Vec2;

constexpr float kNudge = 0.2f;

Vec2 walkOneByOne(const std::vector<Vec2>& crowd, size_t self, float r2) {
    Vec2 p = crowd[self];
    for (size_t i = 0; i < crowd.size(); ++i) {
        if (i == self) continue;
        const float dx = crowd[i].x - p.x, dy = crowd[i].y - p.y;
        if (dx * dx + dy * dy >= r2) continue;
        p.x += p.x > crowd[i].x ? kNudge : -kNudge;
        p.y += p.y > crowd[i].y ? kNudge : -kNudge;
    }
    return p;
}

bool sameBits(Vec2 a, Vec2 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(CrowdMirrorTest, PushWalkMatchesTheOneByOneWalkOnEitherWidth) {
    struct Case {
        size_t units;
        float spread;  // side of the square they stand in
        float radius;
    };
    // One unit alone, a partial last block, exact blocks, a packed crowd, a
    // loose one (not checked for pushes), and a radius no one is within.
    const Case cases[] = {{1, 10, 80},   {5, 60, 80},   {8, 60, 80}, {13, 100, 80},
                          {64, 200, 80}, {70, 600, 40}, {64, 300, 0}};
    engine::Random random(11);
    for (bool wide : {true, false}) {
        CrowdMirror::allowWideLanes(wide);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (wide ? "wide " : "narrow ") << c.units << " units");
            std::vector<Vec2> crowd;
            CrowdMirror mirror;
            for (size_t i = 0; i < c.units; ++i) {
                crowd.push_back({static_cast<float>(random.range(300, 300 + c.spread)),
                                 static_cast<float>(random.range(900, 900 + c.spread))});
                mirror.append(crowd.back());
            }
            int pushed = 0, mismatches = 0;
            for (size_t self = 0; self < c.units; ++self) {
                const Vec2 expected = walkOneByOne(crowd, self, c.radius * c.radius);
                const Vec2 got = mirror.pushedClear(crowd[self], self, c.radius * c.radius, kNudge);
                mismatches += !sameBits(expected, got);
                pushed += !sameBits(expected, crowd[self]);
                // The next unit sees this one where it was pushed to.
                crowd[self] = expected;
                mirror.set(self, expected);
            }
            EXPECT_EQ(mismatches, 0);
            if (c.units >= 13 && c.spread <= 300 && c.radius > 0) {
                EXPECT_GT(pushed, static_cast<int>(c.units) / 2);
            }
        }
    }
    CrowdMirror::allowWideLanes(true);
}

}  // namespace
