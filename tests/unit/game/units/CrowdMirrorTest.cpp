// The crowd push walked over the mirror, four or eight lanes at a time,
// against the plain walk over each neighbour in turn: the same point, to the
// bit, in crowds packed enough that a unit is pushed many times.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/base/Random.h"
#include "game/units/CrowdMirror.h"

namespace {

using engine::Vec2;

constexpr float kNudge = 0.2f;

Vec2 walkOneByOne(const std::vector<Vec2>& crowd, size_t self, float r2, int* pushes = nullptr) {
    Vec2 p = crowd[self];
    for (size_t i = 0; i < crowd.size(); ++i) {
        if (i == self) continue;
        const float dx = crowd[i].x - p.x, dy = crowd[i].y - p.y;
        if (dx * dx + dy * dy >= r2) continue;
        if (pushes) ++*pushes;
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
    // loose one (not checked for pushes), a long list packed enough to run
    // out of quick pushes in either run of 64 slots, and a radius no one is
    // within.
    const Case cases[] = {{1, 10, 80},   {5, 60, 80},   {8, 60, 80},    {13, 100, 80},
                          {64, 200, 80}, {70, 600, 40}, {130, 500, 70}, {64, 300, 0}};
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

// A unit pushed one way by the slots that come first, towards slots that
// stand just out of its reach when the walk starts: it must still be pushed
// by each one it has come within reach of by the time the walk gets there,
// however many slots the walk may test one by one before it has to measure
// every block.
TEST(CrowdMirrorTest, PushWalkReachesSlotsItDriftsTowards) {
    struct Case {
        size_t pushers;  // below and left of the unit, within reach
        size_t rim;      // above and right, just out of reach at the start
        float farthest;  // how far past the reach the last of the rim stands
    };
    // Within what the walk tests one by one, past it, and a rim farther than
    // the pushers can bring the unit.
    const Case cases[] = {{6, 6, 1.6f}, {10, 5, 2.8f}, {20, 12, 5.5f}, {4, 8, 6}};
    constexpr float kRadius = 80;
    const Vec2 start{320, 1000};
    for (bool wide : {true, false}) {
        CrowdMirror::allowWideLanes(wide);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (wide ? "wide " : "narrow ") << c.pushers
                                            << " pushers, " << c.rim << " on the rim");
            std::vector<Vec2> crowd{start};
            for (size_t i = 0; i < c.pushers; ++i) {
                crowd.push_back({start.x - 10 - static_cast<float>(i), start.y - 12});
            }
            for (size_t i = 0; i < c.rim; ++i) {
                const float past =
                    c.farthest * static_cast<float>(i + 1) / static_cast<float>(c.rim);
                const float along = (kRadius + past) / std::sqrt(2.0f);
                crowd.push_back({start.x + along, start.y + along});
            }
            CrowdMirror mirror;
            for (const Vec2& v : crowd) mirror.append(v);
            const float r2 = kRadius * kRadius;
            int pushes = 0;
            const Vec2 expected = walkOneByOne(crowd, 0, r2, &pushes);
            EXPECT_TRUE(sameBits(expected, mirror.pushedClear(start, 0, r2, kNudge)));
            // The fixture is only worth something if some of the rim was
            // reached: more pushes than slots in reach at the start.
            EXPECT_GT(pushes, static_cast<int>(c.pushers));
        }
    }
    CrowdMirror::allowWideLanes(true);
}

// The nearest slot in the band against a walk in slot order that keeps each
// one strictly nearer than the best so far: ties keep the first slot, the
// band's edges are outside it, and a slot no nearer than the starting best
// is never taken.
TEST(CrowdMirrorTest, NearestInTheBandIsTheOneTheWalkSettlesOn) {
    constexpr float kLow = 240, kHigh = 2976;
    const auto walk = [](const std::vector<Vec2>& crowd, Vec2 p, float best) {
        int nearest = -1;
        for (size_t i = 0; i < crowd.size(); ++i) {
            const float y = crowd[i].y;
            if (!(y > kLow && y < kHigh)) continue;
            const float d = (crowd[i] - p).lengthSquared();
            if (d < best) {
                best = d;
                nearest = static_cast<int>(i);
            }
        }
        return nearest;
    };
    struct Case {
        const char* what;
        size_t units;
        float best;
    };
    const Case cases[] = {{"none", 0, INFINITY},        {"one", 1, INFINITY},
                          {"short block", 7, INFINITY}, {"whole block", 8, INFINITY},
                          {"one over", 9, INFINITY},    {"full side", 64, INFINITY},
                          {"long list", 70, INFINITY},  {"a near fallback", 64, 900}};
    engine::Random random(5);
    for (bool wide : {true, false}) {
        CrowdMirror::allowWideLanes(wide);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (wide ? "wide, " : "narrow, ") << c.what);
            std::vector<Vec2> crowd;
            for (size_t i = 0; i < c.units; ++i) {
                // Coarse steps, so that many stand at the same distance.
                crowd.push_back({static_cast<float>(random.intInRange(0, 8) * 40),
                                 static_cast<float>(random.intInRange(0, 12) * 240)});
            }
            // Twins of earlier slots further on, in other lanes and blocks.
            for (size_t i = 0; i + 9 < crowd.size(); i += 9) crowd[i + 9] = crowd[i];
            if (crowd.size() > 20) crowd[20] = {320, kLow};  // on an edge: outside
            if (crowd.size() > 21) crowd[21] = {320, kHigh};
            if (crowd.size() > 22) crowd[22] = {NAN, 900};
            CrowdMirror mirror;
            for (const Vec2& v : crowd) mirror.append(v);
            for (int k = 0; k < 40; ++k) {
                const Vec2 p{static_cast<float>(random.intInRange(0, 16) * 20),
                             static_cast<float>(random.intInRange(0, 24) * 120)};
                EXPECT_EQ(mirror.nearestBetween(p, c.best, kLow, kHigh), walk(crowd, p, c.best))
                    << "from " << p.x << "," << p.y;
            }
        }
    }
    CrowdMirror::allowWideLanes(true);
}

}  // namespace
