/*
 * Fires tanks of kinds 1, 2 and 3 at an enemy too tough to die and counts what appears in the
 * battle's projectile list. Tanks and targets stand still with their own update off, so a test
 * sets the target by hand and calls attack() itself. A Shots collector has to exist before
 * attack(), because it treats whatever is listed when it is built as old.
 */
#include <gtest/gtest.h>

#include "game/units/P_Bullet_3.h"
#include "game/units/PlainKinds.h"
#include "tests/unit/game/units/UnitFixture.h"

namespace {

using engine::Vec2;

class TankTest : public UnitFixture {
  protected:
    Enemys* toughEnemyAt(Vec2 p) {
        Enemys* e = enemyAt(p, 1, 1, true);
        e->life = e->maxLife = 1 << 28;
        return e;
    }
    // Sideways travel of each missile over its leap.
    std::vector<float> leaps(Plains* tank, int shots) {
        std::vector<float> out;
        for (int i = 0; i < shots; ++i) {
            Shots fired(*b.director);
            // With the tank's own update off, the loop clears the cooldown itself before firing
            // again.
            tank->attackCooldown = 0;
            tank->attack();
            runWatching(fired, 24);
            for (P_Bullet_3* m : fired.of<P_Bullet_3>()) out.push_back(m->position().x - 320);
            // A missile still listed after these frames counts as old for the next collector, so
            // it is not measured twice.
            run(150);
        }
        return out;
    }
};

TEST_F(TankTest, MissilePairsLeapToMirroredSidesSingleMissilesToEither) {
    Plains* pairTank = plainAt({320, 400}, 3, 8, true);
    pairTank->target = toughEnemyAt({320, 700});
    pairTank->aimed = true;
    const auto pair = leaps(pairTank, 1);
    ASSERT_EQ(pair.size(), 2u);
    // The first of the pair is marked and goes right, the second left.
    EXPECT_GE(pair[0], 36 - 1);
    // The tank stands at x = 320, so a leap of 36 to 66 passes, with one unit of slack at both
    // ends.
    EXPECT_LT(pair[0], 66 + 1);
    EXPECT_LE(pair[1], -36 + 1);
    EXPECT_GT(pair[1], -66 - 1);
    EXPECT_EQ(pairTank->opacity(), 255);

    Plains* singleTank = plainAt({320, 400}, 3, 1, true);
    singleTank->target = toughEnemyAt({320, 700});
    singleTank->aimed = true;
    int left = 0, right = 0;
    for (float x : leaps(singleTank, 12)) {
        EXPECT_GE(std::fabs(x), 36 - 1);
        (x < 0 ? left : right)++;
    }
    EXPECT_EQ(left + right, 12);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

TEST_F(TankTest, LightBurstStopsWhenItsTargetLeavesRange) {
    Plains* tank = plainAt({320, 400}, 1, 6, true);
    Enemys* target = toughEnemyAt({320, 600});
    tank->target = target;
    tank->aimed = true;
    Shots fired(*b.director);
    tank->attack();
    runWatching(fired, 6);  // the first of three, 0.2 s after the decision
    EXPECT_EQ(fired.of<Bullets>().size(), 1u);
    // One unit beyond range: the rest of the burst must not come.
    target->setPosition(320, 400 + tank->range + 1);
    runWatching(fired, 20);
    EXPECT_EQ(fired.of<Bullets>().size(), 1u);
}

TEST_F(TankTest, HeavyTankAimsWithItsBody) {
    Plains* tank = plainAt({320, 400}, 2, 1, true);
    EXPECT_EQ(tank->gun, nullptr);
    tank->target = toughEnemyAt({320, 500});
    Shots fired(*b.director);
    // The target is straight up, heading 0, so the body is 6 and then 4 degrees off; only one
    // attack may fire.
    tank->setRotation(6);
    tank->attack();
    tank->setRotation(4);
    tank->attack();
    fired.poll(*b.director);
    EXPECT_EQ(fired.of<Bullets>().size(), 1u);
}

}  // namespace
