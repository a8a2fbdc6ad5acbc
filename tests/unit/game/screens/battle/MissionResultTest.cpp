// The mission result's rules: what a victory writes and hands out, that a
// defeat writes nothing, the reward tables, the time text and the energy a
// replay costs.
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/data/Data.h"
#include "game/screens/battle/MissionResult.h"
#include "game/shell/EnergyManager.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "tests/unit/game/shell/ShellFixture.h"

namespace {

// Tests run against the saved store that the base fixture manages. Each one starts with 50 energy,
// the first tutorial key set and tank 1 owned, so the expectations below are differences from that
// state.
class MissionResultTest : public shell_test::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Later tests compare exact energy values, so no restore may be left running when the
        // starting 50 is written.
        EnergyManager::getInstance()->cancelRestore();
        setKey(KEY_ENERGY, 50);
        setKey(KEY_TUTORIAL_1, 1);
        Data::SET_HAVE_PLAIN(1, true);
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile("img/allBt.plist");
    }
    void TearDown() override {
        EnergyManager::getInstance()->cancelRestore();
        ShellFixture::TearDown();
    }
    static void setKey(KEYS key, int v) { Data::SAVE(key, Data::i2s(v)); }
    static int key(KEYS k) { return Data::LOAD(k); }
    // Starts at 2 because SetUp already grants tank 1, so ownTanks(1) adds nothing. Owning all six
    // keeps a tank grant from mixing with the reward under test.
    static void ownTanks(int upTo) {
        for (int kind = 2; kind <= upTo; ++kind) Data::SET_HAVE_PLAIN(kind, true);
    }
    // Plays mission `m` having cleared `h`, all tanks owned unless said.
    static VictoryReward win(int m, int h, uint64_t seed = 7) {
        setKey(KEY_MISSION, m);
        setKey(KEY_MISSION_DONE, h);
        engine::Random rng(seed);
        return MissionResult::applyVictory(rng);
    }
};

TEST(MissionResultTablesTest, RewardTablesAtTheirEnds) {
    EXPECT_EQ(MissionResult::baseGemBonus(1), 300);
    EXPECT_EQ(MissionResult::baseGemBonus(22), 12100);
    EXPECT_EQ(MissionResult::baseGemBonus(50), 90000);
    // Missions run from 1 to 50, and a number just outside either end pays 0.
    EXPECT_EQ(MissionResult::baseGemBonus(0), 0);
    EXPECT_EQ(MissionResult::baseGemBonus(51), 0);
    // Rows are weapon kinds 1 to 3 and columns follow the levels array, so caps[1][2] = 6 is kind
    // 2 at level 6. Level 0 holds nothing for any kind.
    const int caps[3][4] = {{0, 5, 15, 20}, {0, 1, 6, 10}, {0, 1, 2, 4}};  // levels 0, 1, 6, 10
    for (int kind = 1; kind <= 3; ++kind) {
        const int levels[4] = {0, 1, 6, 10};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(MissionResult::bombCapacity(kind, levels[i]), caps[kind - 1][i])
                << kind << " " << levels[i];
        }
    }
    // A kind that no mission grants answers 0: tank 1, which the fixture owns from the start, and
    // the out-of-range kinds 0 and 7.
    const int from[] = {0, 0, 1, 5, 10, 20, 30, 0};  // kinds 0..7
    for (int kind = 0; kind <= 7; ++kind) EXPECT_EQ(MissionResult::tankMission(kind), from[kind]);
}

TEST(MissionResultTablesTest, BattleTimeAsMinutesAndSeconds) {
    EXPECT_EQ(MissionResult::battleTime(0), "00' 00''");
    EXPECT_EQ(MissionResult::battleTime(59), "00' 59''");
    // 125 seconds is 2 * 60 + 5, and both parts are padded to two digits.
    EXPECT_EQ(MissionResult::battleTime(125), "02' 05''");
    EXPECT_EQ(MissionResult::battleTime(600), "10' 00''");
}

TEST_F(MissionResultTest, FirstClearWritesProgressEnergyDoubleGemsAndTheFirstTank) {
    setKey(KEY_GEMS, 1000);
    const VictoryReward r = win(1, 0);
    EXPECT_TRUE(r.firstClear);
    EXPECT_EQ(key(KEY_MISSION_DONE), 1);
    EXPECT_EQ(key(KEY_MISSION), 2);
    EXPECT_EQ(key(KEY_ENERGY), 60);
    // The base of 300 is doubled to 600 on a first clear, then varied by up to a tenth either way,
    // giving 540 up to but not including 660.
    EXPECT_GE(r.gems, 540);
    EXPECT_LT(r.gems, 660);
    EXPECT_EQ(key(KEY_GEMS), 1000 + r.gems);
    // Tank 2 is due from mission 1 and is the first kind not yet owned.
    EXPECT_EQ(r.newTank, 2);
    EXPECT_TRUE(Data::GET_HAVE_PLAIN(2));
}

TEST_F(MissionResultTest, GemBonusShrinksWithTheAgeOfTheMissionReplayed) {
    ownTanks(6);
    setKey(KEY_BOMBS_UNLOCKED, 1);
    struct Case {
        int m, h;
        double factor;
        bool first;
    };
    // The last case is a save past the next mission: paid as a first clear, no crash.
    const Case cases[] = {{20, 19, 2, true},
                          {20, 20, 1, false},
                          {20, 22, 0.5, false},
                          {20, 30, 1.0 / 6, false},
                          {20, 10, 2, false},
                          // The largest count a save may hold: no overflow, next to nothing paid.
                          {20, INT_MAX, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        setKey(KEY_ENERGY, 50);
        const VictoryReward r = win(c.m, c.h);
        const double b = int(9500 * c.factor);
        // The extra 1 allows for rounding down to whole gems. At factor 0.5, b is 4750, so the
        // reward must lie between 4274 and 5225.
        EXPECT_GE(r.gems, 0.9 * b - 1);
        EXPECT_LE(r.gems, 1.1 * b);
        EXPECT_EQ(r.firstClear, c.first);
        EXPECT_EQ(key(KEY_ENERGY), c.first ? 60 : 50);
        EXPECT_EQ(key(KEY_MISSION_DONE), c.first ? 20 : c.h);
    }
}

TEST_F(MissionResultTest, NewTankIsTheFirstMissingKindDueByTheMission) {
    struct Case {
        int m, ownedUpTo, granted;
    };
    // Tanks 3, 4 and 6 are due from missions 5, 10 and 30. Mission 12 with tanks up to 3 therefore
    // grants 4, while mission 4 with tanks up to 2 grants none.
    const Case cases[] = {{12, 3, 4}, {4, 2, 0}, {5, 2, 3}, {30, 5, 6}, {50, 6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        freshStore();
        setKey(KEY_TUTORIAL_1, 1);
        ownTanks(c.ownedUpTo);
        // Mission and cleared count are equal, so these are replays: a missing tank is granted
        // without a first clear.
        EXPECT_EQ(win(c.m, c.m).newTank, c.granted);
        if (c.granted != 0) {
            EXPECT_TRUE(Data::GET_HAVE_PLAIN(c.granted));
            // One tank a victory, even when a later one is also due.
            if (c.granted < 6) {
                EXPECT_FALSE(Data::GET_HAVE_PLAIN(c.granted + 1));
            }
        }
    }
}

TEST_F(MissionResultTest, LastMissionStaysTheCurrentOne) {
    ownTanks(6);
    // A first clear normally moves the current mission on by one, as 1 to 2 above, but there is no
    // mission 51 to move to.
    win(50, 49);
    EXPECT_EQ(key(KEY_MISSION), 50);
    EXPECT_EQ(key(KEY_MISSION_DONE), 50);
}

TEST_F(MissionResultTest, MissionTwoUnlocksWeaponsInsteadOfGivingOne) {
    ownTanks(6);
    // This check must come before the mission 2 win, because the unlock stays in the store for the
    // rest of the test.
    EXPECT_FALSE(win(3, 3).featureUnlocked);
    EXPECT_EQ(key(KEY_BOMBS_UNLOCKED), 0);
    const VictoryReward r = win(2, 1);
    EXPECT_TRUE(r.featureUnlocked);
    EXPECT_EQ(r.bomb, 0);
    EXPECT_EQ(key(KEY_BOMBS_UNLOCKED), 1);
}

TEST_F(MissionResultTest, WeaponRewardNeverPassesTheCapacity) {
    ownTanks(6);
    setKey(KEY_BOMBS_UNLOCKED, 1);
    setKey(KEY_BOMB_LEVEL_1, 1);
    int given = 0;
    for (uint64_t seed = 1; seed < 200; ++seed) {
        for (int start : {0, 4, 5}) {
            // The count is reset for each draw since a win adds to it. Level 1 holds 5, so the
            // starts cover empty, one free place and full.
            setKey(KEY_BOMB_COUNT_1, start);
            const VictoryReward r = win(10, 10, seed);
            if (r.bomb == 0) {
                EXPECT_EQ(key(KEY_BOMB_COUNT_1), start);
                continue;
            }
            ++given;
            EXPECT_EQ(r.bomb, 1);  // missions to 15 give weapon 1 only
            EXPECT_GE(r.bombCount, 1);
            EXPECT_LE(r.bombCount, 5);
            // The reported count may exceed the free room, and the stored one is clipped: 4 held
            // plus 3 given leaves 5.
            EXPECT_EQ(key(KEY_BOMB_COUNT_1), std::min(start + r.bombCount, 5));
        }
    }
    // Without this the test would pass even if no seed ever gave a weapon.
    EXPECT_GT(given, 0);
}

TEST_F(MissionResultTest, DefeatWritesNothingAndOffersRetry) {
    setKey(KEY_MISSION, 7);
    setKey(KEY_MISSION_DONE, 7);
    setKey(KEY_GEMS, 123);
    // The snapshot is taken before the layer exists, so a write during its creation or its first
    // run would show up as a difference.
    const auto before = saved();
    engine::Scene* scene = engine::Scene::create();
    MissionResult* result = MissionResult::layer(nullptr, 1);
    scene->addChild(result);
    run(scene);
    EXPECT_EQ(saved(), before);
    ASSERT_NE(result->retryItem(), nullptr);
    ASSERT_NE(result->homeItem(), nullptr);
    EXPECT_EQ(result->nextItem(), nullptr);
    EXPECT_EQ(result->retryItem()->label(0)->string(), "RETRY");
}

TEST_F(MissionResultTest, ReplayCostsTenEnergyAndRefusesBelowTen) {
    // 9 is refused and left untouched, while 10 is just enough and drops to 0.
    for (int energy : {9, 10, 50}) {
        SCOPED_TRACE(energy);
        setKey(KEY_ENERGY, energy);
        EXPECT_EQ(MissionResult::payReplay(), energy >= 10);
        EXPECT_EQ(key(KEY_ENERGY), energy >= 10 ? energy - 10 : energy);
        EnergyManager::getInstance()->cancelRestore();
    }
}

TEST_F(MissionResultTest, ButtonsBelowTenEnergyOnlyShowTheTip) {
    setKey(KEY_MISSION, 4);
    engine::Scene* scene = engine::Scene::create();
    MissionResult* result = MissionResult::layer(nullptr, 1);
    scene->addChild(result);
    run(scene);
    setKey(KEY_ENERGY, 9);
    // Counted after the scene is running, so the two extra children can only come from the two
    // presses, one tip each.
    const size_t children = scene->children().size();
    result->retryMission(nullptr);
    result->nextMission(nullptr);
    tick();
    EXPECT_EQ(running(), scene);
    EXPECT_EQ(key(KEY_ENERGY), 9);
    EXPECT_EQ(scene->children().size(), children + 2);
}

TEST_F(MissionResultTest, RetryChargesOnceHoweverOftenPressed) {
    setKey(KEY_MISSION, 4);
    engine::Scene* scene = engine::Scene::create();
    MissionResult* result = MissionResult::layer(nullptr, 1);
    scene->addChild(result);
    run(scene);
    setKey(KEY_ENERGY, 30);
    result->retryMission(nullptr);
    result->retryMission(nullptr);
    result->nextMission(nullptr);
    // Three presses cost 10 once, 30 to 20. The retry also blocks the later next press, so the
    // current mission stays 4.
    EXPECT_EQ(key(KEY_ENERGY), 20);
    EXPECT_EQ(key(KEY_MISSION), 4);
}

TEST_F(MissionResultTest, VictoryButtonsFollowWhatWasGranted) {
    struct Case {
        int m, h, ownedUpTo;
        const char* home;
        const char* second;  // "" when home is the only button
        bool homeAd;
    };
    const Case cases[] = {
        {7, 7, 6, "BACK TO BASE", "NEXT STAGE", true},
        {50, 50, 6, "BACK TO BASE", "PLAY AGAIN", true},
        {2, 1, 6, "CHECK IT", "", false},  // weapons unlocked
        {1, 0, 1, "CHECK IT", "", false},  // tank 2 granted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        // Clears grants left by the previous case, so the tutorial key, energy and tanks must be
        // written again before the layer is made.
        freshStore();
        setKey(KEY_TUTORIAL_1, 1);
        setKey(KEY_ENERGY, 50);
        ownTanks(c.ownedUpTo);
        setKey(KEY_MISSION, c.m);
        setKey(KEY_MISSION_DONE, c.h);
        engine::Scene* scene = engine::Scene::create();
        MissionResult* result = MissionResult::layer(nullptr, 0);
        scene->addChild(result);
        run(scene);
        ASSERT_NE(result->homeItem(), nullptr);
        EXPECT_EQ(result->homeItem()->label(0)->string(), c.home);
        // The second button may be either item, and the label tells which action is offered. Both
        // are null when something was granted and home stands alone.
        MenuItemSpriteEx* second = result->nextItem() ? result->nextItem() : result->retryItem();
        EXPECT_EQ(second ? second->label(0)->string() : "", c.second);
        EXPECT_EQ(result->homeAd(), c.homeAd);
        engine::Director::instance().reset();
    }
}

}  // namespace
