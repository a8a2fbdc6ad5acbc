// The director's fire supports on a stage-1 field: the super tank, the
// missile barrage's rhythm and its wait for a target, and the freeze that
// holds every enemy and the wave clock for 40 ticks.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/units/Bombs.h"
#include "tests/unit/game/units/UnitFixture.h"

namespace {

using engine::Vec2;

class FireSupportTest : public UnitFixture {
  protected:
    // Runs `frames` frames and gives the frames (counted from 1) on which a
    // new support missile joined the weapon list.
    std::vector<int> missileFrames(int frames) {
        std::vector<int> at;
        std::set<const engine::Node*> seen;
        std::vector<engine::Ptr<engine::Node>> keep;
        for (int f = 1; f <= frames; ++f) {
            run(1);
            for (const auto& n : b.director->bombList) {
                if (!dynamic_cast<Bombs*>(n.get()) || !seen.insert(n.get()).second) continue;
                keep.push_back(n);
                at.push_back(f);
            }
        }
        return at;
    }
    Enemys* target(Vec2 p) {
        Enemys* e = enemyAt(p, 1, 1, true);
        e->life = e->maxLife = 1000000000;
        return e;
    }
};

TEST_F(FireSupportTest, SuperTankArrivesPausedAtLevelFifteenAndAgainOnASecondCall) {
    EXPECT_FALSE(b.director->doSupportPlain(0));
    EXPECT_TRUE(b.director->doSupportPlain(1));
    EXPECT_TRUE(b.director->doSupportPlain(1));
    ASSERT_EQ(b.director->plainList.size(), 2);
    Elements* tank = b.director->plainList.at(0);
    EXPECT_EQ(tank->kind, 6);
    EXPECT_EQ(tank->level, 15);
    EXPECT_NEAR(tank->position().y, 0.12f * 960, 0.01f);
    EXPECT_FALSE(b.director->isSupportStarted(GameAi::kSupportPlain));
    const Vec2 at = tank->position();
    target({320, 900});
    run(30);
    EXPECT_EQ(tank->position(), at);
    b.director->resumeGame();
    run(30);
    EXPECT_NE(tank->position(), at);
}

TEST_F(FireSupportTest, MissilesFlyHalfASecondAfterTheCallThenEverySevenSeconds) {
    Elements* far = target({500, 2500});
    Elements* near = target({100, 600});
    ASSERT_TRUE(b.director->doSupportMissile());
    EXPECT_FALSE(b.director->doSupportMissile());
    EXPECT_TRUE(b.director->isSupportStarted(GameAi::kSupportMissile));
    // The call pauses the director until the battle resumes (the panel closes).
    EXPECT_TRUE(missileFrames(60).empty());
    b.director->resumeGame();
    const std::vector<int> at = missileFrames(80 * 30);
    ASSERT_EQ(at.size(), 10u);
    EXPECT_EQ(at[0], 15);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 7 * 30) << i;
    EXPECT_FALSE(b.director->isSupportStarted(GameAi::kSupportMissile));
    EXPECT_LT(near->life, near->maxLife);  // each went for the one nearest the bottom centre
    EXPECT_EQ(far->life, far->maxLife);
    EXPECT_TRUE(b.director->doSupportMissile());
}

TEST_F(FireSupportTest, AMissileWithoutATargetWaitsForTheFirstSecondThatHasOne) {
    ASSERT_TRUE(b.director->doSupportMissile());
    b.director->resumeGame();
    EXPECT_TRUE(missileFrames(100).empty());
    EXPECT_TRUE(b.director->isMissileWaiting());
    target({320, 700});
    const std::vector<int> at = missileFrames(8 * 30 + 5);
    ASSERT_EQ(at.size(), 2u);
    // Calls fall on frames 15, 45, 75, ...: the one after frame 100 is 105.
    EXPECT_EQ(at[0], 105 - 100);
    EXPECT_EQ(at[1] - at[0], 7 * 30);
    EXPECT_EQ(b.director->support(GameAi::kSupportMissile).remaining, 8);
}

TEST_F(FireSupportTest, FreezeHoldsEnemiesAndWavesFortyTicksThenThaws) {
    // The wave clock runs here: the freeze must hold it.
    b.director->scheduleUpdate();
    Elements* enemy = target({320, 900});
    Elements* dead = target({100, 900});
    dead->dead = true;
    ASSERT_TRUE(b.director->doSupportFreeze());
    EXPECT_FALSE(b.director->doSupportFreeze());
    b.director->resumeGame();
    run(14);
    EXPECT_FALSE(enemy->frozen);
    run(1);
    EXPECT_TRUE(enemy->frozen);
    EXPECT_FALSE(dead->frozen);
    EXPECT_TRUE(b.director->waveClock().wavesPaused);
    const float battleTime = b.director->battleTime();
    const int created = b.director->enemiesCreated();
    run(39 * 30 - 1);
    EXPECT_TRUE(enemy->frozen);
    EXPECT_TRUE(b.director->isSupportStarted(GameAi::kSupportFreeze));
    EXPECT_EQ(b.director->battleTime(), battleTime);
    EXPECT_EQ(b.director->enemiesCreated(), created);
    run(1);  // the fortieth tick, 39 s after the first
    EXPECT_FALSE(enemy->frozen);
    EXPECT_FALSE(b.director->waveClock().wavesPaused);
    EXPECT_FALSE(b.director->isSupportStarted(GameAi::kSupportFreeze));
    run(60);
    EXPECT_GT(b.director->battleTime(), battleTime);
    EXPECT_TRUE(b.director->doSupportFreeze());
}

TEST_F(FireSupportTest, PausingTheBattleStopsTheFreezeCountWhereItIs) {
    target({320, 900});
    ASSERT_TRUE(b.director->doSupportFreeze());
    b.director->resumeGame();
    run(15 + 30 * 5);
    const float left = b.director->support(GameAi::kSupportFreeze).remaining;
    b.director->pauseGame();
    run(30 * 60);
    EXPECT_EQ(b.director->support(GameAi::kSupportFreeze).remaining, left);
    b.director->resumeGame();
    run(30);
    EXPECT_EQ(b.director->support(GameAi::kSupportFreeze).remaining, left - 1);
}

TEST_F(FireSupportTest, NearestAliveEnemyIgnoresTheDeadAndKeepsTheFirstOfEquals) {
    EXPECT_EQ(b.director->findNearestAliveEnemy({0, 0}), nullptr);
    Elements* dead = target({10, 0});
    dead->dead = true;
    Elements* first = target({0, 50});
    target({50, 0});
    target({300, 300});
    EXPECT_EQ(b.director->findNearestAliveEnemy({0, 0}), first);
}

}  // namespace
