/*
 * Holds the firing tables of the four unit families and finds the row for a kind and level. Small
 * constexpr builders assemble the rows, and an index of row positions is computed from them at
 * compile time. firePattern reads that index for the usual kinds and levels and falls back to
 * walking the table for others. Both routes end in patternAt, so a missing row gives the same
 * plain single shot either way. The returned references point at constants, so callers may hold
 * them.
 */
#include "game/units/FirePatterns.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>

namespace {

// A row's level range sits inside its pattern, and both ends are included.
struct Row {
    int kind;
    FirePattern pattern;
};

constexpr Shot at(int offsetX, float push) {
    return {offsetX, push, true, 0, true};
}
constexpr Shot turned(int offsetX, float push, float turn) {
    return {offsetX, push, true, turn, true};
}
// Fired where the shooter stands, without a push.
constexpr Shot unpushed(float turn) {
    return {0, 1.0f, false, turn, true};
}

constexpr AttackShare whole{1, 1};
// The two ways of sharing round differently: an attack of 250 gives 82 under times(0.33), cut from
// 82.5, but 83 under over(3). Swapping one for the other changes the balance.
constexpr AttackShare times(double f) {
    return {f, 1};
}
constexpr AttackShare over(int n) {
    return {1, n};
}

// Leaves count at 0, which together with no burst and no mirrored pair is what makes
// FirePattern::single() true. The other builders start from this one.
constexpr FirePattern single(int first, int last, AttackShare share = whole) {
    FirePattern p;
    p.firstLevel = first;
    p.lastLevel = last;
    p.share = share;
    return p;
}

// The list is copied into a fixed array of five, so a row can name at most five projectiles. The
// tables are constexpr, so a longer list stops the build instead of writing past the end.
constexpr FirePattern volley(int first, int last, std::initializer_list<Shot> shots,
                             AttackShare share) {
    FirePattern p = single(first, last, share);
    p.count = static_cast<int>(shots.size());
    std::copy(shots.begin(), shots.end(), p.shots.begin());
    return p;
}

// Adds follow-up shots to a finished pattern and leaves its immediate shots and share alone. A
// burst has room for two projectiles per run. With repeat 2 and interval 0.2 the runs come 0.2,
// 0.4 and 0.6 seconds after the shot.
constexpr FirePattern withBurst(FirePattern p, float interval, unsigned repeat,
                                std::initializer_list<Shot> shots) {
    p.burst.interval = interval;
    p.burst.repeat = repeat;
    p.burst.count = static_cast<int>(shots.size());
    std::copy(shots.begin(), shots.end(), p.burst.shots.begin());
    return p;
}

constexpr FirePattern withoutRangeTest(FirePattern p) {
    p.rangeTest = false;
    return p;
}

// Keeps count at 0 and sets only the flag, so the firing code must look at mirroredPair to know
// that this is not a single shot.
constexpr FirePattern mirroredPair(int first, int last, AttackShare share) {
    FirePattern p = single(first, last, share);
    p.mirroredPair = true;
    return p;
}

// clang-format off
constexpr Row kTankRows[] = {
    {1, single(1, 2, times(0.25))},
    {1, withBurst(single(3, 5, times(0.5)), 0.2f, 1, {at(0, 15)})},
    {1, withBurst(single(6, 8, times(0.33)), 0.2f, 2, {at(0, 15)})},
    {1, withBurst(single(9, 15, times(0.25)), 0.2f, 1, {at(-3, 10), at(3, 10)})},
    {3, single(1, 7)},
    {3, mirroredPair(8, 15, times(0.5))},
};

// Kind 1 with an attack of 50 shows the sharing: one projectile of 50 up to level 3, two of 25 at
// levels 4 to 6, and three of 16 from level 7, since 16.5 is cut.
constexpr Row kEnemyRows[] = {
    {1, single(1, 3)},
    {1, volley(4, 6, {at(3, 10), at(-3, 10)}, times(0.5))},
    {1, volley(7, 10, {at(0, 18), at(-3, 10), at(3, 10)}, times(0.33))},
    {2, single(1, 5)},
    {2, volley(6, 10, {at(3, 12), at(-3, 12)}, times(0.5))},
    {3, single(1, 6)},
    {3, volley(7, 10, {at(6, 12), at(-6, 12)}, over(2))},
    {4, single(1, 10)},
    {5, single(1, 4)},
    {5, volley(5, 7, {at(5, 10), at(-5, 10)}, over(2))},
    {5, volley(8, 10, {at(0, 15), at(7, 0), at(-7, 0)}, over(3))},
    {6, volley(1, 4, {at(5, 0), at(-5, 0)}, over(2))},
    {6, volley(5, 7, {at(0, 10), at(6, 0), at(-6, 0)}, over(3))},
    {6, volley(8, 10, {at(6, 20), at(-6, 20), at(6, -3), at(-6, -3)}, over(4))},
    {7, volley(1, 2, {at(5, 0), at(-5, 0)}, over(2))},
    {7, volley(3, 6, {at(0, 10), at(6, 0), at(-6, 0)}, over(3))},
    {7, volley(7, 10, {at(4, 20), at(-4, 20), at(8, -3), at(-8, -3)}, over(4))},
    {8, single(1, 10)},
    {9, single(1, 10)},
    {10, volley(1, 2, {unpushed(-100), unpushed(100)}, over(2))},
    {10, volley(3, 6, {unpushed(0), unpushed(-100), unpushed(100)}, over(3))},
    {10, volley(7, 10, {turned(5, 12, -50), turned(5, 12, 50), turned(5, -20, -100),
                        turned(5, -20, 100)}, over(4))},
};

// Guards fire at whatever level they were placed with.
constexpr Row kGuardRows[] = {
    {1, single(1, 99)},
    {2, volley(1, 99, {at(3, 10), at(-3, 10)}, over(2))},
    {3, volley(1, 99, {at(3, 10), at(-3, 10)}, over(2))},
    {4, single(1, 99)},
    {5, single(1, 99)},
    {6, volley(1, 99, {at(6, 10), at(-6, 10)}, over(2))},
    {7, single(1, 99)},
    {8, single(1, 99)},
    {9, single(1, 99)},
    {10, volley(1, 99, {at(6, 10), at(-6, 10)}, over(2))},
    {11, withBurst(single(1, 99, over(5)), 0.13f, 5, {Shot{0, 5.0f, false, 0, false}})},
};

// Bosses always fight at level 10.
constexpr Row kBossRows[] = {
    {1, volley(10, 10, {at(7, 10), at(-7, 10)}, times(0.5))},
    {2, volley(10, 10, {at(5, 10), at(-5, 10)}, times(0.5))},
    {3, withBurst(volley(10, 10, {at(3, 10), at(-3, 10)}, over(6)), 0.4f, 1,
                  {at(9, 10), at(-9, 10)})},
    {4, single(10, 10)},
    {5, withoutRangeTest(volley(10, 10, {at(0, 10), at(10, -6), at(-10, -6)}, over(3)))},
    {6, single(10, 10)},
    {7, volley(10, 10, {at(0, 10), at(12, -5), at(-12, -5)}, over(3))},
    {8, volley(10, 10, {at(0, 5), at(0, -25)}, over(2))},
    {9, single(10, 10)},
    {10, volley(10, 10, {at(1, 20), turned(5, 12, -50), turned(5, 12, 50), turned(5, -20, -100),
                         turned(5, -20, 100)}, over(5))},
};
// clang-format on

constexpr FirePattern kSingle = single(1, 99);

// A family outside the enum gets an empty table, and so the single-shot fallback.
constexpr std::span<const Row> rowsOf(PatternFamily family) {
    switch (family) {
        case PatternFamily::Tank:
            return kTankRows;
        case PatternFamily::Enemy:
            return kEnemyRows;
        case PatternFamily::Guard:
            return kGuardRows;
        case PatternFamily::Boss:
            return kBossRows;
    }
    return {};
}

// The first row of `kind` covering `level`, or -1.
constexpr int firstRow(std::span<const Row> rows, int kind, int level) {
    // The level ranges of one kind do not overlap in these tables, so row order does not matter
    // now. An overlapping row added later would be hidden by the earlier one.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (row.kind == kind && level >= row.pattern.firstLevel && level <= row.pattern.lastLevel) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Units ask for their row on every frame they may fire, so the rows of the
// kinds and levels that take the field are found once, here, not walked for
// each call. Others (guards placed above level 15) still walk.
constexpr int kIndexedKinds = 12;
// Each size is one past the highest value covered: kinds 0 to 11 and levels 0 to 15. A kind 12
// would still be found, by the walk.
constexpr int kIndexedLevels = 16;
using RowIndex = std::array<std::array<std::int8_t, kIndexedLevels>, kIndexedKinds>;

// Stores positions, not patterns. For enemies, kind 7 at level 5 holds 15, the row of three
// projectiles; kind 0 and level 0 hold -1 throughout.
constexpr RowIndex indexOf(PatternFamily family) {
    RowIndex index{};
    for (int kind = 0; kind < kIndexedKinds; ++kind) {
        for (int level = 0; level < kIndexedLevels; ++level) {
            index[kind][level] = static_cast<std::int8_t>(firstRow(rowsOf(family), kind, level));
        }
    }
    return index;
}

// Must stay in the order of the PatternFamily enumerators, because firePattern uses the enum value
// as the index.
constexpr RowIndex kRowIndex[] = {indexOf(PatternFamily::Tank), indexOf(PatternFamily::Enemy),
                                  indexOf(PatternFamily::Guard), indexOf(PatternFamily::Boss)};
// Positions are kept in a signed byte, which ends at 127; a longer table would wrap into wrong or
// negative positions.
static_assert(std::size(kTankRows) < 128 && std::size(kEnemyRows) < 128 &&
              std::size(kGuardRows) < 128 && std::size(kBossRows) < 128);

const FirePattern& patternAt(std::span<const Row> rows, int row) {
    return row < 0 ? kSingle : rows[static_cast<std::size_t>(row)].pattern;
}

}  // namespace

const FirePattern& firePattern(PatternFamily family, int kind, int level) {
    // The cast turns a negative kind or level into a huge number, so one comparison rejects both
    // ends.
    if (static_cast<unsigned>(kind) < kIndexedKinds &&
        static_cast<unsigned>(level) < kIndexedLevels) {
        return patternAt(rowsOf(family), kRowIndex[static_cast<int>(family)][kind][level]);
    }
    return firePatternByWalk(family, kind, level);
}

// A guard at level 20 comes here and still finds its row, which runs to 99, while a tank at level
// 20 finds none and fires singly with its whole attack.
const FirePattern& firePatternByWalk(PatternFamily family, int kind, int level) {
    return patternAt(rowsOf(family), firstRow(rowsOf(family), kind, level));
}
