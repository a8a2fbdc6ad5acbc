// Every stored level is put back into its table's range, whatever the save holds.
#include "game/data/LevelRepair.h"

#include "tests/unit/game/data/SaveFixture.h"

namespace {

class LevelRepairTest : public SaveFixture {};

TEST_F(LevelRepairTest, EveryLevelIsPutBackIntoItsRange) {
    struct Case {
        KEYS key;
        const char* stored;
        int repaired;
    } cases[] = {
        {KEY_GOLD_MAX_LEVEL, "25", 20}, {KEY_GOLD_MAX_LEVEL, "-1", 1},
        {KEY_GOLD_MAX_LEVEL, "0", 1},   {KEY_GOLD_RATE_LEVEL, "21", 20},
        {KEY_GOLD_RATE_LEVEL, "-3", 0}, {KEY_PLAIN_LEVEL_1, "16", 15},
        {KEY_PLAIN_LEVEL_6, "-7", 1},   {KEY_BOMB_LEVEL_2, "11", 10},
        {KEY_BOMB_LEVEL_3, "0", 1},     {KEY_GOLD_MAX_LEVEL, "2147483647", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + "=" + c.stored);
        freshStore();
        repairStoredLevels();  // a fresh store: each missing level set to its lowest
        EXPECT_FALSE(repairStoredLevels());
        Data::SAVE(c.key, c.stored);
        // Both gold levels out at once: the one repair mends both.
        if (c.key == KEY_GOLD_MAX_LEVEL) Data::SAVE(KEY_GOLD_RATE_LEVEL, "99");
        EXPECT_TRUE(repairStoredLevels());
        EXPECT_EQ(Data::LOAD(c.key), c.repaired);
        if (c.key == KEY_GOLD_MAX_LEVEL) {
            EXPECT_EQ(Data::LOAD(KEY_GOLD_RATE_LEVEL), 20);
        }
        EXPECT_FALSE(repairStoredLevels());
    }
}

TEST_F(LevelRepairTest, LevelsInRangeAreLeftAsTheyAre) {
    Data::SAVE(KEY_GOLD_MAX_LEVEL, "20");
    Data::SAVE(KEY_GOLD_RATE_LEVEL, "0");  // no refill: the rate table's first row
    for (int kind = 1; kind <= 6; ++kind) Data::SET_PLAIN_LEVEL(kind, kind == 1 ? 15 : 1);
    for (int kind = 1; kind <= 3; ++kind) Data::SET_BOMB_LEVEL(kind, kind == 1 ? 10 : 1);
    const auto before = saved();
    EXPECT_FALSE(repairStoredLevels());
    EXPECT_EQ(saved(), before);
}

}  // namespace
