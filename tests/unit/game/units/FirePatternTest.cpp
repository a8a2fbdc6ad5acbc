#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/units/Boos.h"
#include "game/units/Bullets.h"
#include "game/units/FirePatterns.h"
#include "tests/unit/game/units/UnitFixture.h"

namespace {

using engine::Vec2;

enum class Family { Tank, Enemy, Guard, Boss };

struct Row {
    Family family;
    int kind;
    int level;
    int projectiles;  // per shot, timed follow-ups included
    double times;     // the share: trunc(attack x times) / over
    int over;
    std::vector<float> turns = {};  // of the homing shots, off the shooter's rotation
};

class FirePatternTest : public UnitFixture {
  protected:
    Elements* make(Family family, int kind, int level) {
        switch (family) {
            case Family::Tank:
                return Plains::initWithCode(b.director, kind, level);
            case Family::Enemy:
                return Enemys::initWithCode(b.director, kind, level);
            case Family::Guard:
                return FixedEnemy::initWithCode(b.director, kind, level);
            case Family::Boss:
                return Boos::initWithCode(b.director, kind);
        }
        return nullptr;
    }
    // Guns on target: a turret on its rest point, a guard's gun turned to it.
    static void aim(Elements* shooter) {
        shooter->aimed = true;
        if (auto* guard = dynamic_cast<FixedEnemy*>(shooter)) guard->gunSprite->setRotation(0);
    }
    Elements* opponentOf(Family family, Vec2 p) {
        Elements* u = family == Family::Tank ? static_cast<Elements*>(enemyAt(p, 1, 1, true))
                                             : plainAt(p, 1, 1, true);
        u->defence = 0;
        u->life = u->maxLife = 1 << 28;
        return u;
    }
};

// One shot of each kind and level range, facing a target straight ahead
// inside its range: how many projectiles leave and what each one carries.
TEST_F(FirePatternTest, ProjectilesPerShotAndTheirShareOfTheAttack) {
    const Row rows[] = {
        // Light tank: one quarter shot, then bursts that grow with level.
        {Family::Tank, 1, 1, 1, 0.25, 1},
        {Family::Tank, 1, 2, 1, 0.25, 1},
        {Family::Tank, 1, 3, 2, 0.5, 1},
        {Family::Tank, 1, 5, 2, 0.5, 1},
        {Family::Tank, 1, 6, 3, 0.33, 1},
        {Family::Tank, 1, 8, 3, 0.33, 1},
        {Family::Tank, 1, 9, 4, 0.25, 1},
        {Family::Tank, 1, 15, 4, 0.25, 1},
        {Family::Tank, 2, 4, 1, 1, 1},
        {Family::Tank, 3, 7, 1, 1, 1},
        {Family::Tank, 3, 8, 2, 0.5, 1},
        {Family::Tank, 3, 15, 2, 0.5, 1},
        {Family::Tank, 4, 9, 1, 1, 1},
        {Family::Tank, 5, 1, 1, 1, 1},
        {Family::Tank, 6, 15, 1, 1, 1},  // one volley; its missiles share it out
        // Mobile enemies.
        {Family::Enemy, 1, 3, 1, 1, 1},
        {Family::Enemy, 1, 4, 2, 0.5, 1},
        {Family::Enemy, 1, 6, 2, 0.5, 1},
        {Family::Enemy, 1, 7, 3, 0.33, 1},
        {Family::Enemy, 1, 10, 3, 0.33, 1},
        {Family::Enemy, 2, 5, 1, 1, 1},
        {Family::Enemy, 2, 6, 2, 0.5, 1},
        {Family::Enemy, 3, 6, 1, 1, 1},
        {Family::Enemy, 3, 7, 2, 1, 2},
        {Family::Enemy, 4, 10, 1, 1, 1},
        {Family::Enemy, 5, 4, 1, 1, 1},
        {Family::Enemy, 5, 5, 2, 1, 2},
        {Family::Enemy, 5, 7, 2, 1, 2},
        {Family::Enemy, 5, 8, 3, 1, 3},
        {Family::Enemy, 6, 1, 2, 1, 2},
        {Family::Enemy, 6, 4, 2, 1, 2},
        {Family::Enemy, 6, 5, 3, 1, 3},
        {Family::Enemy, 6, 8, 4, 1, 4},
        {Family::Enemy, 7, 2, 2, 1, 2},
        {Family::Enemy, 7, 3, 3, 1, 3},
        {Family::Enemy, 7, 6, 3, 1, 3},
        {Family::Enemy, 7, 7, 4, 1, 4},
        {Family::Enemy, 8, 5, 1, 1, 1},
        {Family::Enemy, 9, 1, 1, 1, 1},
        {Family::Enemy, 10, 1, 2, 1, 2, {-100, 100}},
        {Family::Enemy, 10, 2, 2, 1, 2, {-100, 100}},
        {Family::Enemy, 10, 3, 3, 1, 3, {-100, 100}},
        {Family::Enemy, 10, 7, 4, 1, 4, {-100, -50, 50, 100}},
        {Family::Enemy, 10, 10, 4, 1, 4, {-100, -50, 50, 100}},
        // Guards, at the level the map gives them.
        {Family::Guard, 1, 10, 1, 1, 1},
        {Family::Guard, 2, 10, 2, 1, 2},
        {Family::Guard, 3, 10, 2, 1, 2},
        {Family::Guard, 4, 10, 1, 1, 1},
        {Family::Guard, 5, 10, 1, 1, 1},
        {Family::Guard, 6, 10, 2, 1, 2},
        {Family::Guard, 7, 10, 1, 1, 1},
        {Family::Guard, 8, 10, 1, 1, 1},
        {Family::Guard, 9, 10, 1, 1, 1},
        {Family::Guard, 10, 10, 2, 1, 2},
        {Family::Guard, 11, 10, 6, 1, 5},
        // Bosses, always at level 10 (their attack spread is their own).
        {Family::Boss, 1, 10, 2, 0.5, 1},
        {Family::Boss, 2, 10, 2, 0.5, 1},
        {Family::Boss, 3, 10, 6, 1, 6},
        {Family::Boss, 4, 10, 1, 1, 1},
        {Family::Boss, 5, 10, 3, 1, 3},
        {Family::Boss, 6, 10, 1, 1, 1},
        {Family::Boss, 7, 10, 3, 1, 3},
        {Family::Boss, 8, 10, 2, 1, 2},
        {Family::Boss, 9, 10, 1, 1, 1},
        {Family::Boss, 10, 10, 5, 1, 5, {-100, -50, 50, 100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "family " << static_cast<int>(row.family) << " kind "
                                        << row.kind << " level " << row.level);
        restart();
        Elements* shooter = make(row.family, row.kind, row.level);
        ASSERT_NE(shooter, nullptr);
        const int tableAttack = shooter->attackPower;
        place(shooter, {320, 1200}, true);
        const int share = static_cast<int>(tableAttack * row.times) / row.over;
        EXPECT_EQ(shooter->attackPower, share);
        shooter->target = opponentOf(row.family, {320, 1200 + 0.9f * shooter->range});
        aim(shooter);
        shooter->attackCooldown = 0;
        Shots shots(*b.director);
        shooter->attack();
        EXPECT_EQ(shooter->attackCooldown, shooter->fireInterval);
        runWatching(shots, 30);
        const auto fired = shots.of<Bullets>();
        EXPECT_EQ(static_cast<int>(fired.size()), row.projectiles);
        std::vector<float> turns;
        for (Bullets* shot : fired) {
            EXPECT_EQ(shot->attackPower, share);
            const float turn = shots.launchRotation[shot] - shooter->rotation();
            if (turn != 0) turns.push_back(turn);
        }
        // Homing shots start off turned; the others head for their target anyway.
        if (!row.turns.empty()) {
            std::sort(turns.begin(), turns.end());
            std::vector<float> expected = row.turns;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(turns, expected);
        }
    }
}

TEST_F(FirePatternTest, AMultiShotAtTheRangeEdgeFiresNothingButStillWaits) {
    Enemys* shooter = enemyAt({320, 1200}, 6, 1, true);
    shooter->target = opponentOf(Family::Enemy, {320, 1200 + shooter->range});
    shooter->aimed = true;
    Shots shots(*b.director);
    shooter->attack();
    runWatching(shots, 2);
    EXPECT_TRUE(shots.of<Bullets>().empty());
    EXPECT_EQ(shooter->attackCooldown, shooter->fireInterval);
}

// The quick lookup must hand back the very row the walk finds, for every
// family, for kinds and levels on and past both edges of its index.
TEST(FirePatternLookup, AgreesWithTheWalkOverTheTable) {
    const PatternFamily families[] = {PatternFamily::Tank, PatternFamily::Enemy,
                                      PatternFamily::Guard, PatternFamily::Boss};
    for (PatternFamily family : families) {
        for (int kind = -2; kind <= 14; ++kind) {
            for (int level = -2; level <= 101; ++level) {
                EXPECT_EQ(&firePattern(family, kind, level),
                          &firePatternByWalk(family, kind, level))
                    << "family " << static_cast<int>(family) << " kind " << kind << " level "
                    << level;
            }
        }
    }
    // A row the walk finds past the index (a guard placed high) and the
    // single shot of a kind without one.
    EXPECT_EQ(firePattern(PatternFamily::Guard, 2, 40).count, 2);
    EXPECT_TRUE(firePattern(PatternFamily::Enemy, 11, 5).single());
}

}  // namespace
