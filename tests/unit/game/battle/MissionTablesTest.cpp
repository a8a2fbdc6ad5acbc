/*
 * Checks the per-mission numbers of a battle: enemy cap, start time, boss timer and the wave
 * cells. Drawn values are sampled many times and compared with ranges or value sets written out
 * here. The wave cells are tested from two sides: getCodeAndLv is compared with hand-written sets
 * for chosen cells, and then with the notation that waveCell returns for every cell. A last pair
 * of tests checks the progression across missions and the record kept when a wave number is out of
 * range.
 */
#include "game/battle/MissionTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/base/Random.h"
#include "game/battle/MissionWaves.h"

namespace {

// The cases follow mission + 3 up to mission 3 and mission + 5 from mission 4, so 12 gives 17,
// until 25 is reached at mission 20. Numbers outside the campaign, such as 0, -3 and 51, give 25
// as well.
TEST(MissionTables, EnemyCap) {
    const struct {
        int mission, cap;
    } cases[] = {{1, 4},   {2, 5},   {3, 6},   {4, 9},  {12, 17}, {20, 25},
                 {21, 25}, {50, 25}, {51, 25}, {0, 25}, {-3, 25}};
    for (const auto& c : cases) EXPECT_EQ(MISSION_MAX_ENEMYS(c.mission), c.cap) << c.mission;
}

TEST(MissionTables, StartTimeRanges) {
    engine::Random::game().setSeed(21);
    const struct {
        int mission;
        float lo, hi;
    } cases[] = {{1, 2, 4}, {2, 6, 12}, {3, 10, 20}, {50, 10, 20}, {0, 10, 20}, {77, 10, 20}};
    for (const auto& c : cases) {
        // The extremes start at the opposite ends, so they move only if draws really spread out.
        float seenMin = c.hi, seenMax = c.lo;
        for (int i = 0; i < 2000; ++i) {
            const float t = MISSION_START_TIME(c.mission);
            ASSERT_GE(t, c.lo) << c.mission;
            ASSERT_LE(t, c.hi) << c.mission;
            seenMin = std::min(seenMin, t);
            seenMax = std::max(seenMax, t);
        }
        // Both ends must be approached to within five percent of the width: for mission 2, below
        // 6.3 and above 11.7.
        EXPECT_LT(seenMin, c.lo + 0.05f * (c.hi - c.lo)) << c.mission;
        EXPECT_GT(seenMax, c.hi - 0.05f * (c.hi - c.lo)) << c.mission;
    }
}

// In these cases the boss kind is mission / 5 for multiples of five from 5 to 50, so 45 gives 9.
// Multiples outside that range, 0, 55 and -5, give kind 0 like the missions in between.
TEST(MissionTables, BossEveryFifthMission) {
    engine::Random::game().setSeed(22);
    const struct {
        int mission, kind;
        float lo, hi;
    } cases[] = {
        {5, 1, 40, 60},   {10, 2, 40, 60}, {15, 3, 40, 60}, {45, 9, 40, 60},
        {50, 10, 50, 65}, {1, 0, 0, 0},    {3, 0, 0, 0},    {49, 0, 0, 0},
        {0, 0, 0, 0},     {55, 0, 0, 0},   {51, 0, 0, 0},   {-5, 0, 0, 0},
    };
    for (const auto& c : cases) {
        float seenMin = 1e9f, seenMax = -1e9f;
        for (int i = 0; i < 1000; ++i) {
            const BossTimer boss = MISSION_BOOS_TIMER(c.mission);
            ASSERT_EQ(boss.kind, c.kind) << c.mission;
            seenMin = std::min(seenMin, boss.time);
            seenMax = std::max(seenMax, boss.time);
        }
        // With kind 0 both bounds are 0, so these two checks force the time to be exactly 0.
        EXPECT_GE(seenMin, c.lo) << c.mission;
        EXPECT_LE(seenMax, c.hi) << c.mission;
        if (c.kind != 0) {
            EXPECT_LT(seenMin, c.lo + 1) << c.mission;
            EXPECT_GT(seenMax, c.hi - 1) << c.mission;
        }
    }
}

// What a cell can give, written out value by value.
struct CellValues {
    int mission, wave;
    // The sets are compared for equality, so a value that never turns up fails just like one that
    // should not.
    std::set<int> kinds, levels, counts;
    int delayLo, delayHi;  // the delay is lo..hi - 1
};

// Both ends are included, and the set is empty when hi is below lo.
std::set<int> span(int lo, int hi) {
    std::set<int> s;
    for (int v = lo; v <= hi; ++v) s.insert(v);
    return s;
}

TEST(MissionTables, WaveCellsGiveExactlyTheirValues) {
    engine::Random::game().setSeed(23);
    const CellValues cells[] = {
        {1, 1, {1}, {1, 2}, {1}, 10, 15},
        {1, 3, {1}, {1}, {2}, 15, 18},
        {2, 7, {1}, {1, 2}, {2, 3, 4}, 15, 30},
        {3, 4, {1}, {1, 3}, {1, 2}, 20, 25},
        {4, 7, {1}, {2, 3, 4}, {3, 4, 5, 6}, 15, 20},
        {5, 2, {2, 3}, {1}, {3, 4, 5}, 15, 20},
        {6, 1, {2, 3}, {2}, {1, 2, 3}, 15, 25},
        {10, 6, {2}, {10}, {2, 3}, 20, 25},
        {13, 10, {4}, {3}, {3, 4}, 15, 20},
        {17, 4, {4}, {5}, {3}, 15, 25},
        {21, 7, {3, 4}, {9, 10}, {3, 4}, 10, 18},
        {29, 9, {8}, {1}, {6, 7}, 10, 18},
        {30, 2, {6}, {9, 10}, {7, 8}, 15, 20},
        {32, 6, {6, 7}, {10}, {4, 5}, 10, 18},
        {33, 2, {8}, {4}, {4}, 15, 20},
        {41, 1, {10}, {1}, {6, 7}, 10, 15},
        {45, 10, {9}, {7, 8}, {6, 7}, 15, 20},
        {50, 3, {9, 10}, {10}, {7, 8}, 15, 25},
        {50, 10, {9, 10}, {10}, {7, 8}, 15, 20},
        // Mission numbers past the last (or before the first) share one row.
        {51, 1, {10}, span(6, 8), span(5, 7), 10, 20},
        {0, 3, {8, 9}, span(8, 10), span(8, 11), 15, 20},
        {-1, 10, {9, 10}, {9, 10}, span(7, 10), 10, 15},
        {100, 9, {8, 9}, {9, 10}, span(7, 9), 20, 25},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << " wave " << c.wave);
        std::set<int> kinds, levels, counts, delays;
        // The draws must be many enough to show every value of the widest cell, the 15 delays from
        // 15 to 29 in mission 2, wave 7.
        for (int i = 0; i < 600; ++i) {
            const WaveRecord r = getCodeAndLv(c.mission, c.wave);
            kinds.insert(r.kind);
            levels.insert(r.level);
            counts.insert(r.count);
            delays.insert(r.delay);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(counts, c.counts);
        // delayHi is exclusive while span includes its upper end, hence the - 1: 10 and 15 expect
        // 10 to 14.
        EXPECT_EQ(delays, span(c.delayLo, c.delayHi - 1));
    }
}

// Smallest and largest value a draw can give, and whether `v` is one of them.
int lowest(const WaveDraw& d) {
    return d.a;
}
int highest(const WaveDraw& d) {
    // A Span stops short of b, so 10..15 has 14 as its highest value. The other rules reach b,
    // which means a Fixed draw has to hold the same number in a and b.
    return d.rule == WaveRule::Span ? d.b - 1 : d.b;
}
bool canGive(const WaveDraw& d, int v) {
    // Either gives its two ends and nothing between them: 1 or 3 rejects 2.
    if (d.rule == WaveRule::Either) return v == d.a || v == d.b;
    if (d.rule == WaveRule::Span) return v >= d.a && v <= d.b;  // the top only by rounding
    return v >= d.a && v <= d.b;
}

TEST(MissionTables, EveryCellDrawsInsideItsNotation) {
    engine::Random::game().setSeed(24);
    // Going one past the last mission takes in the row that out-of-range missions share.
    for (int mission = 1; mission <= kMissions + 1; ++mission) {
        for (int wave = 1; wave <= kWavesPerMission; ++wave) {
            SCOPED_TRACE(testing::Message() << "mission " << mission << " wave " << wave);
            const WaveCell* cell = waveCell(mission, wave);
            ASSERT_NE(cell, nullptr);
            std::set<int> kinds, levels, counts, delays;
            for (int i = 0; i < 300; ++i) {
                const WaveRecord r = getCodeAndLv(mission, wave);
                ASSERT_TRUE(canGive(cell->kind, r.kind)) << r.kind;
                ASSERT_TRUE(canGive(cell->level, r.level)) << r.level;
                ASSERT_TRUE(canGive(cell->count, r.count)) << r.count;
                ASSERT_TRUE(canGive(cell->delay, r.delay)) << r.delay;
                kinds.insert(r.kind);
                levels.insert(r.level);
                counts.insert(r.count);
                delays.insert(r.delay);
            }
            // Every end of every notation turns up.
            for (const auto& [draw, seen] : {std::pair{cell->kind, kinds},
                                             {cell->level, levels},
                                             {cell->count, counts},
                                             {cell->delay, delays}}) {
                // The checks inside the loop would also pass for a draw stuck on one value; seeing
                // both ends rules that out.
                EXPECT_TRUE(seen.count(lowest(draw)) && seen.count(highest(draw)));
            }
        }
    }
}

// The shape of the campaign: when each kind enters and leaves, the level and
// delay bounds, and the all-out last mission. A mistyped cell breaks one.
TEST(MissionTables, CampaignProgression) {
    // Both arrays are indexed by kind - 1: kind 3 enters in mission 4 and is last seen in mission
    // 21.
    const int firstMission[] = {1, 2, 4, 11, 16, 21, 24, 29, 36, 41};
    const int lastMission[] = {12, 20, 21, 24, 29, 32, 38, 45, 50, 50};
    // Zero stands for "not seen yet", which works because missions count from 1.
    int seenFirst[10] = {}, seenLast[10] = {};
    for (int mission = 1; mission <= kMissions; ++mission) {
        for (int wave = 1; wave <= kWavesPerMission; ++wave) {
            SCOPED_TRACE(testing::Message() << "mission " << mission << " wave " << wave);
            const WaveCell& c = *waveCell(mission, wave);
            for (int kind = 1; kind <= 10; ++kind) {
                if (!canGive(c.kind, kind)) continue;
                // Missions are visited in rising order, so the first hit is kept here while
                // seenLast is overwritten until the final one.
                if (!seenFirst[kind - 1]) seenFirst[kind - 1] = mission;
                seenLast[kind - 1] = mission;
            }
            EXPECT_GE(lowest(c.kind), 1);
            EXPECT_LE(highest(c.kind), 10);
            EXPECT_GE(lowest(c.level), 1);
            EXPECT_LE(highest(c.level), 10);
            EXPECT_GE(lowest(c.count), 1);
            EXPECT_GE(c.delay.a, 10);
            // This is the raw upper bound of the notation, which is exclusive for a Span: a bound
            // of 30 allows delays up to 29.
            EXPECT_LE(c.delay.b, mission <= 12 ? 30 : 25);
            if (mission == kMissions) {
                EXPECT_EQ(c.kind.rule, WaveRule::Spread);
                EXPECT_EQ(lowest(c.kind), 9);
                EXPECT_EQ(highest(c.kind), 10);
                EXPECT_EQ(c.level.rule, WaveRule::Fixed);
                EXPECT_EQ(c.level.a, 10);
            }
        }
    }
    for (int kind = 1; kind <= 10; ++kind) {
        EXPECT_EQ(seenFirst[kind - 1], firstMission[kind - 1]) << "kind " << kind;
        EXPECT_EQ(seenLast[kind - 1], lastMission[kind - 1]) << "kind " << kind;
    }
}

TEST(MissionTables, WaveOutsideTheTenChangesNothing) {
    engine::Random::game().setSeed(25);
    EXPECT_EQ(waveCell(1, 0), nullptr);
    EXPECT_EQ(waveCell(1, 11), nullptr);
    // This draw must come first, because it leaves behind the record that the calls below are
    // expected to return. Kind, level and count have a single value in this cell, so they can be
    // checked exactly.
    const WaveRecord last = getCodeAndLv(17, 4);  // "4 / 5 / 3 / 15..25"
    ASSERT_EQ(last.kind, 4);
    ASSERT_EQ(last.level, 5);
    ASSERT_EQ(last.count, 3);
    // The mission varies too, even past the last one: a bad wave number alone decides that nothing
    // is drawn.
    for (const auto& [mission, wave] : {std::pair{17, 0}, {17, 11}, {60, -1}, {1, 12}}) {
        const WaveRecord r = getCodeAndLv(mission, wave);
        EXPECT_EQ(r.kind, last.kind);
        EXPECT_EQ(r.level, last.level);
        EXPECT_EQ(r.count, last.count);
        // The delay is the telling field for mission 17, since a fresh draw from the same cell
        // would repeat the other three.
        EXPECT_EQ(r.delay, last.delay);
    }
}

}  // namespace
