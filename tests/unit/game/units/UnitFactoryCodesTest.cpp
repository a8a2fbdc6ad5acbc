/*
 * Checks, without starting a battle, the two lookups behind a unit code: which class number it
 * stands for and which atlas frames it shows. Codes and frame names are plain values, so both
 * tests compare results directly.
 */
#include "game/units/UnitFactoryCodes.h"

#include <gtest/gtest.h>

#include "game/art/UnitArt.h"

namespace {

TEST(UnitFactoryCodes, CodesPickTheirClassOrFallBack) {
    const struct {
        const char* family;
        // The function pointer lets one loop serve all four families, each tried at both ends of
        // its range and just outside.
        int (*classFor)(int);
        int code;
        int expected;
    } cases[] = {
        {"tank", tankClassFor, 1, 1},
        {"tank", tankClassFor, 6, 6},
        {"tank", tankClassFor, 0, kBaseClass},
        {"tank", tankClassFor, 7, kBaseClass},
        {"enemy", enemyClassFor, 1, 1},
        {"enemy", enemyClassFor, 10, 10},
        {"enemy", enemyClassFor, 0, kBaseClass},
        {"enemy", enemyClassFor, 11, kBaseClass},
        // Any guard code outside 1..11 becomes the first guard class.
        {"guard", guardClassFor, 11, 11},
        {"guard", guardClassFor, 12, 1},
        {"guard", guardClassFor, 13, 1},
        {"guard", guardClassFor, 0, 1},
        {"guard", guardClassFor, -4, 1},
        {"boss", bossClassFor, 1, 1},
        {"boss", bossClassFor, 10, 10},
        {"boss", bossClassFor, 0, kBaseClass},
        {"boss", bossClassFor, 11, kBaseClass},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.classFor(c.code), c.expected) << c.family << " code " << c.code;
    }
}

// Unequal kind and level expose a swap: 3 and 12 the wrong way round would give t_12_3.png. A gun
// name is optional, and an empty one means that the unit has no separate gun picture.
TEST(UnitFrames, NamesTakeKindThenLevel) {
    EXPECT_EQ(tankBodyFrame(3, 12), "t_3_12.png");
    EXPECT_EQ(tankGunFrame(3, 12), "c_3_12.png");
    EXPECT_FALSE(tankGunFrame(2, 7).has_value());  // the Heavy tank has no turret
    EXPECT_EQ(enemyBodyFrame(10, 4), "e_10_4.png");
    EXPECT_EQ(enemyGunFrame(10, 4), "b_10_4.png");
    EXPECT_EQ(guardBodyFrame(11), "fixed_enemy_11.png");
    EXPECT_EQ(guardGunFrame(11), "fixed_enemy_11_gun.png");
    EXPECT_EQ(bossBodyFrame(7), "boss_e_7.png");
    EXPECT_EQ(bossGunFrame(7), "boss_b_7.png");
    EXPECT_FALSE(bossGunFrame(4).has_value());  // laser bosses turn their whole hull
    EXPECT_EQ(shotFrame("b", 7, 10), "b_bullet_7_10.png");
}

}  // namespace
