/*
 * Pins down how the save layer names, encodes and parses its values, through the static `Data`
 * calls on the process-wide store and through a `SaveData` over a second store. The table-driven
 * tests open a fresh store for each row, so a value left by one row can't make the next one pass.
 * Setters are judged by `saved()`, which decodes every key present, so a write to a wrong or extra
 * key shows up as well as a missing one. Getters are judged the other way round: the store is
 * filled around the key they should read, then with that key alone. The last test writes to both
 * stores and checks that neither sees the other's values.
 */
#include "game/data/Data.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>

#include "tests/unit/game/data/SaveFixture.h"

namespace {

using Saved = std::map<int, std::string>;

class DataTest : public SaveFixture {};

TEST_F(DataTest, ValuesAreStoredEncodedUnderVqacAndTheKeyNumber) {
    Data::SAVE(KEY_MISSION, "12");
    Data::SAVE(KEY_FIRST_BATTLE_DONE, "1");
    Data::SAVE(KEY_ENERGY_RESTORE_TIME, "");
    // The keys come back in text order, not in the order of saving (15, 0, 104) nor by number:
    // "VQAC104" stands before "VQAC15" because '0' sorts before '5'.
    EXPECT_EQ(store().keys(), (std::vector<std::string>{"VQAC0", "VQAC104", "VQAC15"}));
    // The second argument is the length of the text in bytes: 2 for "12", 1 for "1".
    EXPECT_EQ(store().getString("VQAC15"), keloSaveData("12", 2));
    EXPECT_EQ(store().getString("VQAC0"), keloSaveData("1", 1));
    EXPECT_EQ(store().getString("VQAC104"), "");
    // The whole text is encoded, bytes after a NUL included.
    Data::SAVE(KEY_GEMS, std::string("7\0x", 3));
    // The explicit length 3 matters: built from the literal alone, the string would end at the NUL
    // and the test would compare just "7".
    EXPECT_EQ(keloLoadData(store().getString("VQAC11")), std::string("7\0x", 3));
}

// One stored text goes through two parsers, which may stop at different places: "1e3" is 1 as an
// int, since reading ends at the 'e', but 1000 as a double. Numbers too large for an int are held
// at INT_MAX or INT_MIN instead of wrapping, while the double keeps their value. Absent, empty and
// non-numeric texts all read as 0.
TEST_F(DataTest, LoadReadsLikeAtoiAndLoadDoubleLikeStrtod) {
    struct Case {
        const char* stored;  // nullptr: never written
        int asInt;
        double asDouble;
    } cases[] = {
        {nullptr, 0, 0.0},
        {"", 0, 0.0},
        {"100", 100, 100.0},
        {"-7", -7, -7.0},
        {"+3", 3, 3.0},
        {" 42", 42, 42.0},
        {"1700000000.1234567", 1700000000, 1700000000.1234567},
        {"12abc", 12, 12.0},
        {"abc", 0, 0.0},
        {"1e3", 1, 1000.0},
        {"99999999999", INT_MAX, 99999999999.0},
        {"-99999999999", INT_MIN, -99999999999.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        freshStore();
        if (c.stored) Data::SAVE(KEY_ENERGY_RESTORE_TIME, c.stored);
        EXPECT_EQ(Data::LOAD(KEY_ENERGY_RESTORE_TIME), c.asInt);
        EXPECT_DOUBLE_EQ(Data::LOAD_DOUBLE(KEY_ENERGY_RESTORE_TIME), c.asDouble);
    }
}

TEST_F(DataTest, ValueTexts) {
    EXPECT_EQ(Data::i2s(0), "0");
    EXPECT_EQ(Data::i2s(-15), "-15");
    // INT_MIN has no positive counterpart in an int, so a conversion that negates first and then
    // prints the digits would overflow here.
    EXPECT_EQ(Data::i2s(INT_MIN), "-2147483648");
    EXPECT_EQ(Data::b2s(true), "1");
    EXPECT_EQ(Data::b2s(false), "0");
    // Times are written with seven digits after the point. The fraction .25 is exact in binary, so
    // the expected text doesn't depend on rounding.
    EXPECT_EQ(Data::t2s(1700000000.25), "1700000000.2500000");
    EXPECT_EQ(Data::t2s(0), "0.0000000");
}

// The rows sit at both ends of each index range and just outside it. Medals and their bonuses each
// lie in two separate blocks of keys: medals 1 to 15 at 41 to 55 and 16 to 25 at 77 to 86, bonuses
// at 56 to 70 and 87 to 96. Rows 15 and 16 therefore guard the jump: medal 16 must land on 77, not
// on 56, which is the bonus of medal 1. A language value of 5 is stored as "1", the same as
// Chinese.
TEST_F(DataTest, SettersWriteTheirItemsKeyAndNothingOutOfRange) {
    struct Case {
        const char* call;
        std::function<void()> set;
        // The whole save after the call; an empty map means the call must write nothing.
        Saved expected;
    } cases[] = {
        {"SET_HAVE_PLAIN(1, true)", [] { Data::SET_HAVE_PLAIN(1, true); }, {{16, "1"}}},
        {"SET_HAVE_PLAIN(6, false)", [] { Data::SET_HAVE_PLAIN(6, false); }, {{21, "0"}}},
        {"SET_HAVE_PLAIN(0, true)", [] { Data::SET_HAVE_PLAIN(0, true); }, {}},
        {"SET_HAVE_PLAIN(7, true)", [] { Data::SET_HAVE_PLAIN(7, true); }, {}},
        {"SET_PLAIN_LEVEL(1, 5)", [] { Data::SET_PLAIN_LEVEL(1, 5); }, {{22, "5"}}},
        {"SET_PLAIN_LEVEL(6, 15)", [] { Data::SET_PLAIN_LEVEL(6, 15); }, {{27, "15"}}},
        {"SET_PLAIN_LEVEL(0, 3)", [] { Data::SET_PLAIN_LEVEL(0, 3); }, {}},
        {"SET_PLAIN_LEVEL(7, 3)", [] { Data::SET_PLAIN_LEVEL(7, 3); }, {}},
        {"SET_PLAIN_IS_NEW(1, true)", [] { Data::SET_PLAIN_IS_NEW(1, true); }, {{28, "1"}}},
        {"SET_PLAIN_IS_NEW(6, false)", [] { Data::SET_PLAIN_IS_NEW(6, false); }, {{33, "0"}}},
        {"SET_PLAIN_IS_NEW(7, true)", [] { Data::SET_PLAIN_IS_NEW(7, true); }, {}},
        {"SET_BOMB_COUNT(1, 4)", [] { Data::SET_BOMB_COUNT(1, 4); }, {{35, "4"}}},
        {"SET_BOMB_COUNT(3, 2)", [] { Data::SET_BOMB_COUNT(3, 2); }, {{37, "2"}}},
        {"SET_BOMB_COUNT(0, 1)", [] { Data::SET_BOMB_COUNT(0, 1); }, {}},
        {"SET_BOMB_COUNT(4, 1)", [] { Data::SET_BOMB_COUNT(4, 1); }, {}},
        {"SET_BOMB_LEVEL(1, 2)", [] { Data::SET_BOMB_LEVEL(1, 2); }, {{38, "2"}}},
        {"SET_BOMB_LEVEL(3, 9)", [] { Data::SET_BOMB_LEVEL(3, 9); }, {{40, "9"}}},
        {"SET_BOMB_LEVEL(4, 2)", [] { Data::SET_BOMB_LEVEL(4, 2); }, {}},
        {"SET_HAVE_MEDAL(1, true)", [] { Data::SET_HAVE_MEDAL(1, true); }, {{41, "1"}}},
        {"SET_HAVE_MEDAL(15, true)", [] { Data::SET_HAVE_MEDAL(15, true); }, {{55, "1"}}},
        {"SET_HAVE_MEDAL(16, true)", [] { Data::SET_HAVE_MEDAL(16, true); }, {{77, "1"}}},
        {"SET_HAVE_MEDAL(25, false)", [] { Data::SET_HAVE_MEDAL(25, false); }, {{86, "0"}}},
        {"SET_HAVE_MEDAL(0, true)", [] { Data::SET_HAVE_MEDAL(0, true); }, {}},
        {"SET_HAVE_MEDAL(26, true)", [] { Data::SET_HAVE_MEDAL(26, true); }, {}},
        {"SET_HAVE_MEDAL_BONUS(1, true)", [] { Data::SET_HAVE_MEDAL_BONUS(1, true); }, {{56, "1"}}},
        {"SET_HAVE_MEDAL_BONUS(15, true)",
         [] { Data::SET_HAVE_MEDAL_BONUS(15, true); },
         {{70, "1"}}},
        {"SET_HAVE_MEDAL_BONUS(16, true)",
         [] { Data::SET_HAVE_MEDAL_BONUS(16, true); },
         {{87, "1"}}},
        {"SET_HAVE_MEDAL_BONUS(25, true)",
         [] { Data::SET_HAVE_MEDAL_BONUS(25, true); },
         {{96, "1"}}},
        {"SET_HAVE_MEDAL_BONUS(0, true)", [] { Data::SET_HAVE_MEDAL_BONUS(0, true); }, {}},
        {"SET_HAVE_MEDAL_BONUS(26, true)", [] { Data::SET_HAVE_MEDAL_BONUS(26, true); }, {}},
        {"SET_HAVE_TUTORIAL(1, true)", [] { Data::SET_HAVE_TUTORIAL(1, true); }, {{1, "1"}}},
        {"SET_HAVE_TUTORIAL(6, false)", [] { Data::SET_HAVE_TUTORIAL(6, false); }, {{6, "0"}}},
        {"SET_HAVE_TUTORIAL(0, true)", [] { Data::SET_HAVE_TUTORIAL(0, true); }, {}},
        {"SET_HAVE_TUTORIAL(7, true)", [] { Data::SET_HAVE_TUTORIAL(7, true); }, {}},
        {"SET_AID_SUPER_PLAIN(3)", [] { Data::SET_AID_SUPER_PLAIN(3); }, {{98, "3"}}},
        {"SET_AID_MISSILE(2)", [] { Data::SET_AID_MISSILE(2); }, {{99, "2"}}},
        {"SET_AID_FREEZE(0)", [] { Data::SET_AID_FREEZE(0); }, {{100, "0"}}},
        {"SET_APP_FREEZE(1)", [] { Data::SET_APP_FREEZE(1); }, {{101, "1"}}},
        {"set_ENERGY_RESTORE_TIME",
         [] { Data::set_ENERGY_RESTORE_TIME(1700000000.5); },
         {{104, "1700000000.5000000"}}},
        {"SET_LANGUAGE(English)", [] { Data::SET_LANGUAGE(LAN_ENGLISH); }, {{8, "0"}}},
        {"SET_LANGUAGE(Chinese)", [] { Data::SET_LANGUAGE(LAN_CHINESE); }, {{8, "1"}}},
        {"SET_LANGUAGE(5)", [] { Data::SET_LANGUAGE(static_cast<Lan_Type>(5)); }, {{8, "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        freshStore();
        c.set();
        EXPECT_EQ(saved(), c.expected);
    }
}

// Each getter reads exactly its item's key: it sees a value written there, and
// nothing when every other key is set. Out of range it reads nothing at all.
TEST_F(DataTest, GettersReadOnlyTheirItemsKey) {
    struct Case {
        const char* call;
        std::function<int()> get;
        int key;      // -1: out of range
        // A 7 is stored rather than a 1 so that the two kinds of getter can be told apart: a flag
        // turns it into 1, a number passes it on.
        int sevenIs;  // what a stored "7" reads as: 1 for a flag, 7 for a number
    } cases[] = {
        {"GET_HAVE_PLAIN(1)", [] { return int(Data::GET_HAVE_PLAIN(1)); }, 16, 1},
        {"GET_HAVE_PLAIN(6)", [] { return int(Data::GET_HAVE_PLAIN(6)); }, 21, 1},
        {"GET_HAVE_PLAIN(0)", [] { return int(Data::GET_HAVE_PLAIN(0)); }, -1, 1},
        {"GET_PLAIN_LEVEL(1)", [] { return Data::GET_PLAIN_LEVEL(1); }, 22, 7},
        {"GET_PLAIN_LEVEL(6)", [] { return Data::GET_PLAIN_LEVEL(6); }, 27, 7},
        {"GET_PLAIN_LEVEL(7)", [] { return Data::GET_PLAIN_LEVEL(7); }, -1, 7},
        {"GET_PLAIN_IS_NEW(1)", [] { return int(Data::GET_PLAIN_IS_NEW(1)); }, 28, 1},
        {"GET_PLAIN_IS_NEW(6)", [] { return int(Data::GET_PLAIN_IS_NEW(6)); }, 33, 1},
        {"GET_PLAIN_IS_NEW(7)", [] { return int(Data::GET_PLAIN_IS_NEW(7)); }, -1, 1},
        {"GET_HAVE_MEDAL(15)", [] { return int(Data::GET_HAVE_MEDAL(15)); }, 55, 1},
        {"GET_HAVE_MEDAL(16)", [] { return int(Data::GET_HAVE_MEDAL(16)); }, 77, 1},
        {"GET_HAVE_MEDAL(25)", [] { return int(Data::GET_HAVE_MEDAL(25)); }, 86, 1},
        {"GET_HAVE_MEDAL(26)", [] { return int(Data::GET_HAVE_MEDAL(26)); }, -1, 1},
        {"GET_HAVE_MEDAL_BONUS(1)", [] { return int(Data::GET_HAVE_MEDAL_BONUS(1)); }, 56, 1},
        {"GET_HAVE_MEDAL_BONUS(16)", [] { return int(Data::GET_HAVE_MEDAL_BONUS(16)); }, 87, 1},
        {"GET_HAVE_MEDAL_BONUS(25)", [] { return int(Data::GET_HAVE_MEDAL_BONUS(25)); }, 96, 1},
        {"GET_HAVE_MEDAL_BONUS(0)", [] { return int(Data::GET_HAVE_MEDAL_BONUS(0)); }, -1, 1},
        {"GET_HAVE_TUTORIAL(1)", [] { return int(Data::GET_HAVE_TUTORIAL(1)); }, 1, 1},
        {"GET_HAVE_TUTORIAL(6)", [] { return int(Data::GET_HAVE_TUTORIAL(6)); }, 6, 1},
        {"GET_HAVE_TUTORIAL(0)", [] { return int(Data::GET_HAVE_TUTORIAL(0)); }, -1, 1},
        {"GET_HAVE_TUTORIAL(7)", [] { return int(Data::GET_HAVE_TUTORIAL(7)); }, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        freshStore();
        // Fills every key from 0 to 104 except the getter's own. An out-of-range row has key -1,
        // which equals none of them, so the whole range is filled and the getter must still return
        // 0.
        for (int key = 0; key <= 104; ++key)
            if (key != c.key) Data::SAVE(static_cast<KEYS>(key), "7");
        EXPECT_EQ(c.get(), 0) << "read another key";
        // An out-of-range row has no key of its own to write, so it ends before -1 could be cast
        // to a key.
        if (c.key < 0) continue;
        // Starting empty again leaves the getter's own key as the single source of the value.
        freshStore();
        Data::SAVE(static_cast<KEYS>(c.key), "7");
        EXPECT_EQ(c.get(), c.sevenIs);
        // A stored "0" must read as 0, so a flag goes by its value and not by whether its key is
        // present.
        Data::SAVE(static_cast<KEYS>(c.key), "0");
        EXPECT_EQ(c.get(), 0);
    }
}

}  // namespace

// A battle's save is a store of its own: what it writes through its SaveData
// stays there, and Data reads and writes only the process's store.
TEST_F(DataTest, ASaveOverItsOwnStoreIsKeptApartFromTheProcesssSave) {
    // This store is never opened on a file, yet it takes and returns values. It is declared before
    // `battle`, so it outlives the `SaveData` that works on it.
    engine::SettingsStore own;
    const SaveData battle(own);
    // The key is absent, so the sum starts from 0 and gives 5.
    battle.add(KEY_GEMS, 5);
    battle.setHaveMedal(16, true);
    battle.setPlainLevel(3, 9);
    EXPECT_EQ(saved(), Saved{});
    // Read from the raw store, to show that a separate save uses the same key names and encoding
    // as the shared one.
    EXPECT_EQ(keloLoadData(own.getString("VQAC11")), "5");
    EXPECT_TRUE(battle.haveMedal(16));
    EXPECT_EQ(battle.plainLevel(3), 9);

    // The shared store starts from its own 0 and ends at 2; were the two connected, one of them
    // would read 7.
    Data::ADD(KEY_GEMS, 2);
    EXPECT_EQ(battle.load(KEY_GEMS), 5);
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 2);
    EXPECT_FALSE(Data::GET_HAVE_MEDAL(16));
    // Compares addresses, so a copy with equal contents wouldn't pass.
    EXPECT_EQ(&Data::standard().store(), &engine::SettingsStore::shared());
}
