/*
 * Plays seeded battles without a screen, frame by frame, and checks the rules the battle director
 * keeps: wave timing and the enemy cap, gold income, the end of a battle, and kill counts with
 * their medal. The battle tests write the saved levels or counters they need through Data first,
 * then call start(), which builds the battle and ticks it once. From there run() advances time,
 * while direct calls on the director, the lists and the bases force situations that would take
 * long to arise in play. Results are read back from the director, its purse, the battle report and
 * the save.
 */
#include "game/battle/GameAi.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/units/Base.h"
#include "game/units/DropItem.h"
#include "game/units/Enemys.h"
#include "tests/unit/game/battle/BattleTestSupport.h"

namespace {

using GameAiTest = BattleFixture;

TEST_F(GameAiTest, Stage3HeadlessRunSpawnsWavesOnePerSecondUnderTheCap) {
    // Income has to be on for the gold check at the end: level 0 of the rate table pays 0.
    Data::SAVE(KEY_GOLD_RATE_LEVEL, "1");
    Battle b = start(3);
    std::vector<int> spawnFrames;
    std::vector<int> waveOf;
    // Records the wave number beside the frame of each spawn, so that gaps between two waves can
    // be told from gaps inside one.
    b.director->onEnemyCreated = [&](Elements&) {
        spawnFrames.push_back(b.director->frameCount());
        waveOf.push_back(b.director->wavesBegun());
    };
    int peakEnemies = 0;
    for (int i = 0; i < 3000 && !b.director->hasEnded(); ++i) {
        run(1);
        // An independent count taken after each frame, which the report's own peak must equal.
        peakEnemies = std::max(peakEnemies, b.director->enemyList.size());
    }
    const BattleReport r = reportOf(b);
    EXPECT_EQ(r.stage, 3);
    EXPECT_GE(r.wavesBegun, 2);
    ASSERT_GE(spawnFrames.size(), 2u);
    // Within a wave the enemies come one second apart: the spawn clock adds
    // 1/30 s a frame, so a gap is 30 frames give or take the float rounding.
    int sameWaveGaps = 0;
    for (size_t i = 1; i < spawnFrames.size(); ++i) {
        if (waveOf[i] != waveOf[i - 1]) continue;
        ++sameWaveGaps;
        EXPECT_GE(spawnFrames[i] - spawnFrames[i - 1], 29) << i;
        EXPECT_LE(spawnFrames[i] - spawnFrames[i - 1], 31) << i;
    }
    EXPECT_GT(sameWaveGaps, 0);
    // The cap holds back waves, never the enemies of a wave already started;
    // a wave can overshoot it by at most its own size.
    EXPECT_LE(r.peakEnemies, b.director->maxEnemies() + 10);
    EXPECT_EQ(r.peakEnemies, peakEnemies);
    EXPECT_GT(r.gold, 0);
}

TEST_F(GameAiTest, GoldComesEvery34thFrameAtTheRateLevel) {
    Data::SAVE(KEY_GOLD_MAX_LEVEL, "1");
    Data::SAVE(KEY_GOLD_RATE_LEVEL, "3");
    Battle b = start(1);
    // Counted from after start(), which has already ticked once: 33 frames pay nothing, the 34th
    // pays, and the next payment takes 34 more.
    run(33);
    EXPECT_EQ(b.bag->goldTicks(), 0);
    run(1);
    EXPECT_EQ(b.bag->goldTicks(), 1);
    EXPECT_EQ(b.bag->gold(), GOLD_RATE_TABLE[3]);
    // The purse opens with 200 at capacity level 1, so one payment at rate level 3 lands on top of
    // that.
    EXPECT_EQ(b.director->purse().gold(), 200 + GOLD_RATE_TABLE[3]);
    run(34);
    EXPECT_EQ(b.bag->goldTicks(), 2);
}

// The economy without a screen: the battle's purse starts at the capacity
// level's gold, takes a pickup's gold and payments, and holds no more than
// the level's capacity.
TEST_F(GameAiTest, ThePurseStartsAtTheCapacityLevelAndHoldsNoMoreThanItsCapacity) {
    Data::SAVE(KEY_GOLD_MAX_LEVEL, "7");
    Data::SAVE(KEY_GOLD_RATE_LEVEL, "0");  // no refill
    Battle b = start(1);
    GameAi& ai = *b.director;
    EXPECT_EQ(ai.purse().gold(), 1200);
    EXPECT_EQ(ai.purse().capacity(), 5500);
    DropItem* pickup = DropItem::dropWithCount(kDropGold, 30, &ai, 5);
    ASSERT_NE(pickup, nullptr);
    pickup->setPosition(320, 400);
    b.map->unitLayer()->addChild(pickup);
    // Time enough for the pickup to be credited. With no refill its 30 is the sole income: 1200 +
    // 30 = 1230.
    run(200);
    EXPECT_EQ(ai.purse().gold(), 1230);
    ai.addGold(-230, false);
    EXPECT_EQ(ai.purse().gold(), 1000);
    EXPECT_FALSE(ai.purse().isFull());
    ai.addGold(10000, false);
    // 1000 + 10000 would be 11000; the purse stops at 5500 and drops the rest.
    EXPECT_EQ(ai.purse().gold(), 5500);
    EXPECT_TRUE(ai.purse().isFull());
}

TEST_F(GameAiTest, FullFieldHoldsTheNextWaveAndAddsTheDelayToTheOldTime) {
    Battle b = start(1);
    GameAi& ai = *b.director;
    // Fill the field so the first wave ends with no room.
    while (ai.enemyList.size() < ai.maxEnemies()) {
        ai.enemyList.add(Enemys::initWithCode(&ai, 1, 1));
    }
    // Runs until the first wave has begun and finished spawning, or until the clock reports that
    // it is waiting for room.
    while (ai.wavesBegun() == 0 || ai.waveSpawning()) {
        run(1);
        if (ai.waveClock().waitingForRoom) break;
    }
    ASSERT_TRUE(ai.waveClock().waitingForRoom);
    const float oldNext = ai.waveClock().nextWaveTime;
    run(90);
    // Ninety frames on a full field must not begin a second wave.
    EXPECT_EQ(ai.wavesBegun(), 1);
    while (ai.enemyList.size() >= ai.maxEnemies()) ai.enemyList.remove(ai.enemyList.at(0));
    // One frame with room is enough to end the wait, and the next wave's time must then lie beyond
    // the one noted before it.
    run(1);
    EXPECT_FALSE(ai.waveClock().waitingForRoom);
    EXPECT_GT(ai.waveClock().nextWaveTime, oldNext);
}

TEST_F(GameAiTest, WaveTenIsFollowedByWaveOneAndTheBossComesOnce) {
    Battle b = start(5);
    GameAi& ai = *b.director;
    ASSERT_NE(ai.bossKind(), 0);
    int bosses = 0;
    int previousWave = 0;
    bool wrapped = false;
    // At 30 frames a second this allows 20 minutes of battle; the loop normally leaves early, once
    // both the wrap and a boss have been seen.
    for (int i = 0; i < 30 * 60 * 20 && !ai.hasEnded(); ++i) {
        run(1);
        // Comparing with the previous frame's wave proves that 1 follows 10 directly; the battle's
        // opening wave 1 doesn't count, as previousWave is then not 10.
        if (ai.wave() == 1 && previousWave == 10) wrapped = true;
        previousWave = ai.wave();
        // Keep the field clear so the waves run back to back.
        for (const auto& e : ai.enemyList.snapshot()) {
            if (e->boss) {
                ++bosses;
                e->setPosition(-5000, -5000);
                e->unscheduleUpdate();
            }
            ai.enemyList.remove(e.get());
            e->removeFromParent();
        }
        if (wrapped && bosses) break;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(bosses, 1);
    EXPECT_TRUE(ai.waveClock().bossCreated);
}

TEST_F(GameAiTest, EndGameKillsTheLosingSideAndCountsKills) {
    Battle b = start(2);
    GameAi& ai = *b.director;
    for (int i = 0; i < 3; ++i) ai.createPlain(1, 1, false);
    Enemys* e1 = Enemys::initWithCode(&ai, 1, 1);
    Enemys* e2 = Enemys::initWithCode(&ai, 2, 1);
    for (Enemys* e : {e1, e2}) {
        e->setPosition(300, 1500);
        b.map->unitLayer()->addChild(e);
        ai.enemyList.add(e);
    }
    // The saved counter outlives a battle, so the two kills are checked as a difference.
    const int killsBefore = Data::LOAD(KEY_KILLS);
    // With true the number is a hit taken off the life, not a new life. Ten more than the base has
    // left still ends the battle, within this very call and before another frame runs.
    ai.enemyBase()->setLife(ai.enemyBase()->life + 10, true);
    EXPECT_TRUE(ai.hasEnded());
    EXPECT_TRUE(ai.enemyList.empty());
    EXPECT_EQ(ai.killCount(), 2);
    EXPECT_EQ(Data::LOAD(KEY_KILLS), killsBefore + 2);
    EXPECT_EQ(ai.plainList.size(), 3);
    // The battle has ended but the winner is not yet named: -1 holds until some frames have
    // passed, then 0 stands for the player and 1 for the enemy.
    EXPECT_EQ(ai.winner(), -1);
    run(37);
    EXPECT_EQ(ai.winner(), 0);
    // A fallen headquarters ignores further hits and ends nothing again.
    ai.enemyBase()->setLife(100, true);
    EXPECT_EQ(reportOf(b).outcome, "won");
}

TEST_F(GameAiTest, PlayerLossKillsEveryTank) {
    Battle b = start(2);
    GameAi& ai = *b.director;
    for (int i = 0; i < 4; ++i) ai.createPlain(2, 1, false);
    // A hit of exactly the remaining life is enough to bring the base down.
    ai.playerBase()->setLife(ai.playerBase()->life, true);
    EXPECT_TRUE(ai.plainList.empty());
    EXPECT_EQ(ai.lossCount(), 4);
    run(40);
    EXPECT_EQ(ai.winner(), 1);
}

TEST_F(GameAiTest, KillMedalIsAwardedOnceWhenTheCounterReachesIt) {
    // Two ordinary kills short of the medal's 100: the first makes 99, the second 100.
    Data::SAVE(KEY_KILLS, "98");
    Battle b = start(1);
    b.director->setKillCount(1);
    EXPECT_FALSE(Data::GET_HAVE_MEDAL(2));
    // A boss kill goes to its own saved counter and to the battle's count, not to KEY_KILLS. That
    // is why the battle ends on 3 kills while the save moves from 98 to 100.
    b.director->setKillBigCount(1);
    b.director->setKillCount(1);
    EXPECT_TRUE(Data::GET_HAVE_MEDAL(2));
    EXPECT_EQ(Data::LOAD(KEY_KILLS), 100);
    EXPECT_EQ(Data::LOAD(KEY_BOSS_KILLS), 1);
    EXPECT_EQ(b.director->killCount(), 3);
    // The counter still stands at 100, yet a medal already held is not reported as reached again.
    EXPECT_FALSE(isMedalReached(2));
}

TEST(GameAiTables, CooldownAndGoldRateCorners) {
    EXPECT_FLOAT_EQ(BOMB_COOLDOWN(1, 1), 2.1f);
    EXPECT_FLOAT_EQ(BOMB_COOLDOWN(2, 10), 13.5f);
    EXPECT_FLOAT_EQ(BOMB_COOLDOWN(3, 10), 25);
    // A bomb kind without a cooldown of its own gives 0.
    EXPECT_EQ(BOMB_COOLDOWN(4, 1), 0);
    EXPECT_EQ(GOLD_RATE_TABLE[0], 0);
    EXPECT_EQ(GOLD_RATE_TABLE[20], 195);
    EXPECT_EQ(Base::playerLifeFor(60), 720000);
    EXPECT_EQ(Base::enemyLifeFor(51), 1400000);
}

}  // namespace
