/*
 * Checks text lookup against the saved language. Each lookup reads the language that Data holds at
 * that moment, so a test writes the key first and then asks Texts for a string. The last test
 * walks the whole table, so a new row without a translation fails there.
 */
#include "game/ui/Texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/unit/game/data/SaveFixture.h"

namespace {

class TextsTest : public SaveFixture {};

TEST_F(TextsTest, ChineseOnlyWhenTheLanguageKeyLoadsAsOne) {
    // The stored text is read as a whole number: "1.9" counts as 1 and gives Chinese, while "abc",
    // "-1" and the empty string give English.
    struct Case {
        const char* stored;  // nullptr: never written
        const char* play;
    } cases[] = {
        {nullptr, "PLAY"}, {"0", "PLAY"},   {"1", "开始"},   {"2", "PLAY"},
        {"-1", "PLAY"},    {"abc", "PLAY"}, {"1.9", "开始"}, {"", "PLAY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        freshStore();
        if (c.stored) Data::SAVE(KEY_LANGUAGE, c.stored);
        EXPECT_STREQ(Texts::get(TEXT_PLAY), c.play);
    }
}

TEST_F(TextsTest, ALanguageChangeShowsAtTheNextLookup) {
    Data::SET_LANGUAGE(LAN_CHINESE);
    EXPECT_EQ(Texts::language(), LAN_CHINESE);
    EXPECT_STREQ(Texts::get(TEXT_PAUSE), "暂停");
    EXPECT_STREQ(Texts::get(TEXT_MAINTENANCE_TITLE), "提示");
    Data::SET_LANGUAGE(LAN_ENGLISH);
    EXPECT_EQ(Texts::language(), LAN_ENGLISH);
    EXPECT_STREQ(Texts::get(TEXT_PAUSE), "PAUSE");
    EXPECT_STREQ(Texts::get(TEXT_MAINTENANCE),
                 "Sorry, our game is now out of service for maintenance.\nPlease try later.");
}

TEST_F(TextsTest, EveryRowHasBothLanguagesAndEmptySpareSlots) {
    for (int id = 0; id < TEXT_COUNT; ++id) {
        SCOPED_TRACE(id);
        const TextRow& row = Texts::row(static_cast<TextId>(id));
        EXPECT_GT(std::strlen(row[LAN_ENGLISH]), 0u);
        EXPECT_GT(std::strlen(row[LAN_CHINESE]), 0u);
        EXPECT_STRNE(row[LAN_ENGLISH], row[LAN_CHINESE]);
        // Slots from 2 up must hold an empty string, not null, since they are compared as C
        // strings.
        for (int slot = 2; slot < kTextSlots; ++slot) EXPECT_STREQ(row[slot], "");
    }
    // Loading tips are found by number from the first one.
    EXPECT_STREQ(Texts::row(static_cast<TextId>(TEXT_LOADING_TIP_1 + 10))[LAN_CHINESE],
                 "提升金币容量或恢复速度时，基地的生命值也会提高。");
    // TEXT_COUNT is one past the last id, and looking it up must still give a readable row.
    EXPECT_STREQ(Texts::row(TEXT_COUNT)[LAN_ENGLISH], "");
}

}  // namespace
