/*
 * Runs guards and bosses inside a live battle and checks how they behave while idling, firing,
 * being hit and dying. Units are placed through the fixture and time advances only through run or
 * runWatching. A Shots object gathers the bullets or pickups that appear in the director, so a
 * test can examine them after the event that made them. Expected loot comes from the guard and
 * boss table rows, so the checks follow those tables when they change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/units/Boos.h"
#include "game/units/BossStats.h"
#include "game/units/DropItem.h"
#include "game/units/GuardStats.h"
#include "tests/unit/game/units/UnitFixture.h"

namespace {

using engine::Vec2;

class GuardAndBossTest : public UnitFixture {
  protected:
    Plains* toughTankAt(Vec2 p) {
        Plains* t = plainAt(p, 1, 1, true);
        // 1 << 28 is 268,435,456 hit points, so the guard's fire cannot end the tank while the gun
        // is being measured.
        t->life = t->maxLife = 1 << 28;
        return t;
    }
};

TEST_F(GuardAndBossTest, GuardGunSpinsWhileIdleKicksOnEachShotAndDriftsHome) {
    FixedEnemy* guard = guardAt({320, 1500}, 1);
    ASSERT_NE(guard->gunSprite, nullptr);
    EXPECT_TRUE(b.director->enemyList.contains(guard));
    // Standing 40 points beyond the guard's range, the tank is picked as a target but not yet
    // fired at, which leaves the gun idling.
    Plains* tank = toughTankAt({320, 1500 - guard->range - 40});
    run(12);  // long enough to have picked the tank as its target
    ASSERT_EQ(guard->target.get(), tank);
    for (int i = 0; i < 5; ++i) {
        const float before = guard->gunSprite->rotation();
        run(1);
        // Adding 360 before fmod keeps the difference positive when the angle wraps: from 359 to 1
        // gives -358 + 360 = 2.
        EXPECT_NEAR(std::fmod(guard->gunSprite->rotation() - before + 360, 360), 2, 1e-3);
    }
    // Half the range brings the tank within reach. The loop below stops on the frame of the first
    // bullet, and its frame limit turns a silent gun into a failure, not a hang.
    tank->setPosition(320, 1500 - 0.5f * guard->range);
    Shots shots(*b.director);
    while (shots.of<Bullets>().empty() && b.director->frameCount() < 2000) runWatching(shots, 1);
    ASSERT_EQ(shots.of<Bullets>().size(), 1u);
    // Kicked 4 points back from the tank and already drifting home 0.3 a frame.
    Vec2 offset = guard->gunSprite->position() - guard->position();
    EXPECT_NEAR(offset.length(), 4 - 0.3f, 1e-3);
    // The tank is below the guard, so a kick away from it points up.
    EXPECT_GT(offset.y, 0);
    run(5);
    offset = guard->gunSprite->position() - guard->position();
    // Five more frames make six drift steps: 4 - 1.8 = 2.2.
    EXPECT_NEAR(offset.length(), 4 - 6 * 0.3f, 1e-3);
    run(10);
    EXPECT_LE((guard->gunSprite->position() - guard->position()).length(), 1);
    // Hits do not push a guard.
    guard->hitAnm({320, 1400}, 10);
    run(10);
    EXPECT_EQ(guard->position(), (Vec2{320, 1500}));
}

// Loot of the units that drop several piles: how many pickups of each kind,
// what each holds and when it leaves for the build bar.
TEST_F(GuardAndBossTest, GuardAndBossLootPilesAndTheirDelays) {
    struct Case {
        const char* what;
        int fewestPiles;
        int goldTotal;
        int gemBase;
    };
    const auto guardRow = *guardTableRow(9);
    const auto bossRow = *bossTableRow(4);
    const Case cases[] = {{"guard kind 9", 2, guardRow.goldDropTotal, guardRow.gemDropBase},
                          {"boss kind 4", 3, bossRow.goldDropTotal, bossRow.gemDropBase}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int> pileCounts;
        for (int round = 0; round < 12; ++round) {
            // The smallest pile count doubles as the unit's marker: 3 means the boss, 2 the guard.
            const bool boss = c.fewestPiles == 3;
            const int craters = b.map->craters();
            const int kills = b.director->killCount();
            Elements* unit = boss ? static_cast<Elements*>(
                                        place(Boos::initWithCode(b.director, 4), {320, 1500}, true))
                                  : guardAt({320, 1500}, 9, true);
            Shots loot(*b.director);
            unit->die();
            // Polled before another frame runs, so the delays are still at their starting values.
            loot.poll(*b.director);
            // A boss is a big kill as well; only a boss leaves a crater.
            EXPECT_EQ(b.director->killCount(), kills + (boss ? 2 : 1));
            EXPECT_EQ(b.map->craters(), craters + (boss ? 1 : 0));
            for (int type : {kDropGold, kDropGem}) {
                std::vector<DropItem*> piles;
                for (DropItem* d : loot.of<DropItem>()) {
                    if (d->type() == type) piles.push_back(d);
                }
                const int n = static_cast<int>(piles.size());
                ASSERT_GE(n, c.fewestPiles);
                ASSERT_LE(n, c.fewestPiles + 1);
                pileCounts.insert(n);
                // Both divisions drop remainders, and gems are halved once more: a base of 100 in
                // 3 piles gives 33, then 16. The tolerance below is a tenth, here 1.
                const int each = type == kDropGold ? c.goldTotal / n : c.gemBase / n / 2;
                for (int i = 0; i < n; ++i) {
                    EXPECT_EQ(piles[static_cast<size_t>(i)]->delay(), 40 + 12 * i);
                    EXPECT_LE(std::abs(piles[static_cast<size_t>(i)]->amount() - each), each / 10);
                }
            }
            run(10);
        }
        // With n held to two values above, a size of 2 means both turned up during the rounds.
        EXPECT_EQ(pileCounts.size(), 2u);
    }
}

}  // namespace
