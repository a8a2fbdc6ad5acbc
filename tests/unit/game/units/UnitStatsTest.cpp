/*
 * Pins chosen rows of the tank, enemy, guard and boss tables and the rules that turn a row into a
 * unit's starting stats. Loading doubles range and speed, sets life equal to maximum life, and
 * gives an empty result for a kind or level outside the table. Guards load without speed or
 * recoil. Bosses draw life and attack from a random generator, so that test seeds it first and
 * judges many draws together.
 */
#include "game/units/UnitStats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Random.h"
#include "game/units/BossStats.h"
#include "game/units/EnemyStats.h"
#include "game/units/GuardStats.h"
#include "game/units/TankStats.h"
#include "game/units/UnitKinds.h"

namespace {

// An expected tank row with its key. The row is filled by position: gold cost, life, attack,
// range, fire interval, defence, speed, build time. Reordering the fields of TankTableRow would
// therefore change what these numbers mean.
struct TankCell {
    int kind, level;
    TankTableRow row;
};

TEST(TankStats, TableCells) {
    const TankCell cells[] = {
        {1, 1, {60, 220, 95, 130, 50, 16, 1.0f, 2.4f}},
        {1, 15, {1100, 90000, 830, 225, 95, 450, 1.8f, 8.0f}},
        {6, 1, {800, 1000, 1500, 220, 78, 65, 1.15f, 8.0f}},
        {6, 15, {7900, 160000, 16000, 306, 100, 550, 1.9f, 22.0f}},
        {2, 10, {1000, 65000, 25, 110, 45, 300, 2.0f, 6.0f}},
        {3, 3, {250, 950, 290, 195, 86, 45, 0.89f, 6.0f}},
        {3, 8, {780, 6100, 690, 255, 96, 128, 1.1f, 11.0f}},
        {4, 14, {3700, 50000, 3900, 240, 109, 300, 1.85f, 18.0f}},
        {5, 11, {4400, 51000, 1360, 220, 122, 260, 1.55f, 12.5f}},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " level " << c.level);
        const auto row = tankTableRow(c.kind, c.level);
        // Stops the test here when the row is absent, since reading through an empty optional
        // below would be undefined.
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->goldCost, c.row.goldCost);
        EXPECT_EQ(row->life, c.row.life);
        EXPECT_EQ(row->attack, c.row.attack);
        EXPECT_EQ(row->range, c.row.range);
        EXPECT_EQ(row->fireInterval, c.row.fireInterval);
        EXPECT_EQ(row->defence, c.row.defence);
        EXPECT_FLOAT_EQ(row->speed, c.row.speed);
        EXPECT_FLOAT_EQ(row->buildTime, c.row.buildTime);
    }
}

TEST(TankStats, LevelOneLightTankLoads) {
    // Literal numbers keep this check independent of the table: the row's range of 130 loads as
    // 260 and its speed of 1.0 as 2.0.
    const auto s = loadTankStats(static_cast<int>(TankKind::Light), 1);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->goldCost, 60);
    EXPECT_EQ(s->life, 220);
    EXPECT_EQ(s->maxLife, 220);
    EXPECT_EQ(s->attack, 95);
    EXPECT_FLOAT_EQ(s->range, 260.0f);
    EXPECT_EQ(s->fireInterval, 50);
    EXPECT_EQ(s->defence, 16);
    EXPECT_FLOAT_EQ(s->maxSpeed, 2.0f);
}

// Reach and speed double, life fills up, and every tank and mobile enemy
// shares one recoil, whatever its kind and level.
TEST(UnitStats, TanksAndEnemiesLoadByTheSameRule) {
    // Walks all kinds and levels and compares the loaded stats with the row itself, so a changed
    // table value passes here as long as the loading rule holds. The cell tests are what pin the
    // values.
    for (int kind = 1; kind <= kTankKinds; ++kind) {
        for (int level = 1; level <= kTankLevels; ++level) {
            SCOPED_TRACE(testing::Message() << "tank " << kind << " level " << level);
            const auto row = tankTableRow(kind, level);
            const auto s = loadTankStats(kind, level);
            ASSERT_TRUE(row && s);
            EXPECT_EQ(s->goldCost, row->goldCost);
            // Life is compared with maximum life and not with the row; the enemy loop below checks
            // both against the row.
            EXPECT_EQ(s->maxLife, s->life);
            EXPECT_FLOAT_EQ(s->range, 2.0f * static_cast<float>(row->range));
            EXPECT_FLOAT_EQ(s->maxSpeed, 2.0f * row->speed);
            EXPECT_FLOAT_EQ(s->recoilDistance, 4.0f);
            EXPECT_FLOAT_EQ(s->gunReturnRate, 0.3f);
        }
    }
    for (int kind = 1; kind <= kEnemyKinds; ++kind) {
        for (int level = 1; level <= kEnemyLevels; ++level) {
            SCOPED_TRACE(testing::Message() << "enemy " << kind << " level " << level);
            const auto row = enemyTableRow(kind, level);
            const auto s = loadEnemyStats(kind, level);
            ASSERT_TRUE(row && s);
            // The enemy table has no price, so the shared stats carry a gold cost of 0.
            EXPECT_EQ(s->goldCost, 0);
            EXPECT_EQ(s->life, row->life);
            EXPECT_EQ(s->maxLife, row->life);
            EXPECT_EQ(s->attack, row->attack);
            EXPECT_EQ(s->fireInterval, row->fireInterval);
            EXPECT_EQ(s->defence, row->defence);
            EXPECT_FLOAT_EQ(s->range, 2.0f * static_cast<float>(row->range));
            EXPECT_FLOAT_EQ(s->maxSpeed, 2.0f * row->speed);
            EXPECT_FLOAT_EQ(s->recoilDistance, 4.0f);
            EXPECT_FLOAT_EQ(s->gunReturnRate, 0.3f);
        }
    }
}

// An expected enemy row with its key, filled by position: life, attack, range, fire interval,
// defence, speed, drop amount. Unlike the tank row it has no cost in front and ends with what the
// enemy drops.
struct EnemyCell {
    int kind, level;
    EnemyTableRow row;
};

TEST(EnemyStats, TableCells) {
    const EnemyCell cells[] = {
        {1, 1, {95, 25, 100, 75, 6, 1.0f, 8}},
        {1, 2, {130, 50, 110, 70, 12, 1.0f, 18}},
        {1, 10, {1500, 460, 190, 75, 80, 1.1f, 78}},
        {10, 1, {35000, 4600, 180, 86, 55, 0.8f, 150}},
        {2, 9, {4030, 720, 190, 102, 95, 0.8f, 140}},
        {5, 7, {13000, 2614, 200, 98, 88, 0.87f, 210}},
        {7, 2, {12375, 1375, 150, 88, 55, 0.72f, 130}},
        {8, 5, {28000, 3900, 200, 94, 72, 0.95f, 286}},
        {9, 10, {80000, 8200, 260, 104, 150, 1.1f, 630}},
        // The strongest enemy fires a little faster and is far better armoured.
        {10, 10, {100000, 9500, 270, 103, 250, 0.92f, 750}},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " level " << c.level);
        const auto row = enemyTableRow(c.kind, c.level);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->life, c.row.life);
        EXPECT_EQ(row->attack, c.row.attack);
        EXPECT_EQ(row->range, c.row.range);
        EXPECT_EQ(row->fireInterval, c.row.fireInterval);
        EXPECT_EQ(row->defence, c.row.defence);
        EXPECT_FLOAT_EQ(row->speed, c.row.speed);
        EXPECT_EQ(row->dropAmount, c.row.dropAmount);
    }
}

TEST(GuardStats, RowsLoadWithoutMovementOrRecoil) {
    // Guards have one row per kind and no level. The numbers are life, attack, range, fire
    // interval, defence, total gold drop and base gem drop.
    const struct {
        int kind;
        GuardTableRow row;
    } cells[] = {
        {1, {900, 60, 205, 80, 40, 60, 20}},
        {6, {60000, 1100, 230, 80, 80, 458, 153}},
        {11, {220000, 6000, 255, 90, 125, 3100, 830}},
        // Beyond the kinds the map places, but still in the table.
        {12, {290000, 8000, 255, 90, 140, 3450, 900}},
        {13, {370000, 10000, 255, 90, 160, 3900, 1000}},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        const auto row = guardTableRow(c.kind);
        const auto s = loadGuardStats(c.kind);
        ASSERT_TRUE(row && s);
        // The drop amounts are checked on the row, the fighting values on the loaded stats, so
        // both lookups are covered for a kind.
        EXPECT_EQ(row->goldDropTotal, c.row.goldDropTotal);
        EXPECT_EQ(row->gemDropBase, c.row.gemDropBase);
        EXPECT_EQ(s->life, c.row.life);
        EXPECT_EQ(s->maxLife, c.row.life);
        EXPECT_EQ(s->attack, c.row.attack);
        // For kind 1 the table's 205 loads as 410.
        EXPECT_FLOAT_EQ(s->range, 2.0f * static_cast<float>(c.row.range));
        EXPECT_EQ(s->fireInterval, c.row.fireInterval);
        EXPECT_EQ(s->defence, c.row.defence);
        // Exact comparison is right here: zero is stored exactly, so no rounding has to be allowed
        // for.
        EXPECT_EQ(s->maxSpeed, 0.0f);
        EXPECT_EQ(s->recoilDistance, 0.0f);
        EXPECT_EQ(s->gunReturnRate, 0.0f);
    }
}

TEST(BossStats, TableCells) {
    // Boss rows also go by kind alone. The numbers are life, attack, range, fire interval,
    // defence, speed, total gold drop and base gem drop.
    const struct {
        int kind;
        BossTableRow row;
    } cells[] = {
        {1, {4000, 110, 160, 90, 55, 0.4f, 200, 100}},
        {6, {200000, 3500, 185, 95, 80, 0.4f, 4500, 2000}},
        {7, {300000, 5500, 190, 105, 100, 0.4f, 6500, 3000}},
        {10, {2500000, 30000, 205, 120, 355, 0.4f, 15000, 10000}},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        const auto row = bossTableRow(c.kind);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->life, c.row.life);
        EXPECT_EQ(row->attack, c.row.attack);
        EXPECT_EQ(row->range, c.row.range);
        EXPECT_EQ(row->fireInterval, c.row.fireInterval);
        EXPECT_EQ(row->defence, c.row.defence);
        EXPECT_FLOAT_EQ(row->speed, c.row.speed);
        EXPECT_EQ(row->goldDropTotal, c.row.goldDropTotal);
        EXPECT_EQ(row->gemDropBase, c.row.gemDropBase);
    }
}

// Life and attack spread over ±10 % of the table, independently, both ways;
// everything else is the table's, and every boss drives at 0.8.
TEST(BossStats, LifeAndAttackSpreadTenPercent) {
    // The fixed seed makes the draws repeat from run to run, so the checks for spread in both
    // directions cannot fail now and then by chance.
    engine::Random::game().setSeed(2024);
    for (int kind = 1; kind <= kBossKinds; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        const auto row = bossTableRow(kind);
        ASSERT_TRUE(row.has_value());
        // These flags gather evidence over 300 bosses of one kind. A single draw can fall on one
        // side only, so they are judged after the loop.
        bool lifeBelow = false, lifeAbove = false, attackBelow = false, attackAbove = false;
        bool lifeAndAttackDiffer = false;
        int firstLife = 0;
        bool twoBossesDiffer = false;
        for (int i = 0; i < 300; ++i) {
            const auto s = loadBossStats(kind, engine::Random::game());
            ASSERT_TRUE(s.has_value());
            // Boss 1 has 4000 life and 110 attack in the table, so loaded life must lie within
            // 3600 to 4400 and attack within 99 to 121. A value outside ends the test at once.
            ASSERT_LE(std::abs(s->life - row->life), 0.1 * row->life);
            ASSERT_LE(std::abs(s->attack - row->attack), 0.1 * row->attack);
            // Maximum life follows the drawn value, not the table, so a boss with a low draw still
            // starts at full life.
            EXPECT_EQ(s->maxLife, s->life);
            EXPECT_FLOAT_EQ(s->maxSpeed, 0.8f);
            EXPECT_FLOAT_EQ(s->range, 2.0f * static_cast<float>(row->range));
            EXPECT_EQ(s->fireInterval, row->fireInterval);
            EXPECT_EQ(s->defence, row->defence);
            EXPECT_EQ(s->goldCost, 0);
            lifeBelow |= s->life < row->life;
            lifeAbove |= s->life > row->life;
            attackBelow |= s->attack < row->attack;
            attackAbove |= s->attack > row->attack;
            // Relative offsets differ when the two draws are independent.
            lifeAndAttackDiffer |= (s->life > row->life) != (s->attack > row->attack);
            // The first boss is the reference. A later one with different life shows that the draw
            // is made per load and not once per kind.
            if (i == 0) firstLife = s->life;
            twoBossesDiffer |= s->life != firstLife;
        }
        EXPECT_TRUE(lifeBelow && lifeAbove && attackBelow && attackAbove);
        EXPECT_TRUE(lifeAndAttackDiffer);
        EXPECT_TRUE(twoBossesDiffer);
    }
}

TEST(UnitStats, CodesOutsideTheTablesLoadNothing) {
    // EXPECT_FALSE on an optional asks whether it is empty. Tanks are tried just below and above
    // kinds 1 to 6 and levels 1 to 15, through the table and partly through the loader.
    EXPECT_FALSE(tankTableRow(0, 1));
    EXPECT_FALSE(tankTableRow(7, 1));
    EXPECT_FALSE(tankTableRow(1, 0));
    EXPECT_FALSE(tankTableRow(1, 16));
    EXPECT_FALSE(loadTankStats(7, 5));
    EXPECT_FALSE(loadTankStats(3, 16));
    EXPECT_FALSE(enemyTableRow(11, 1));
    EXPECT_FALSE(enemyTableRow(0, 1));
    EXPECT_FALSE(enemyTableRow(5, 11));
    EXPECT_FALSE(loadEnemyStats(10, 0));
    // The guard table ends at 13, two kinds beyond the last guard class, so 14 is the first kind
    // to fail.
    EXPECT_FALSE(guardTableRow(0));
    EXPECT_FALSE(guardTableRow(14));
    EXPECT_FALSE(loadGuardStats(14));
    EXPECT_FALSE(bossTableRow(0));
    EXPECT_FALSE(bossTableRow(11));
    // An unknown boss kind must give an empty result even with a working generator passed in.
    EXPECT_FALSE(loadBossStats(11, engine::Random::game()));
}

}  // namespace
