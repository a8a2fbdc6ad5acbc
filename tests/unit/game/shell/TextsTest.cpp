/*
 * Checks the table of game texts from three sides: which language a lookup picks, whether the rows
 * are complete, and where Chinese lines may break. The language comes from the save store at each
 * lookup, so the first tests write the key and then read a text. The later ones read rows directly
 * by language slot and need no saved language. The line test feeds the table's Chinese texts
 * through the engine's LineBreaker and compares the breaks with the list from
 * Texts::chineseWords().
 */
#include "game/ui/Texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/LineBreaker.h"

#include "tests/unit/game/data/SaveFixture.h"

namespace {

class TextsTest : public SaveFixture {};

TEST_F(TextsTest, ChineseOnlyWhenTheLanguageKeyLoadsAsOne) {
    struct Case {
        // The stored text is read as a whole number: "1.9" loads as 1 and gives Chinese, while
        // "abc" does not. Numbers without a language of their own, such as 2 and -1, fall back to
        // English.
        const char* stored;  // nullptr: never written
        const char* play;
    } cases[] = {
        {nullptr, "PLAY"}, {"0", "PLAY"},   {"1", "开始"},   {"2", "PLAY"},
        {"-1", "PLAY"},    {"abc", "PLAY"}, {"1.9", "开始"}, {"", "PLAY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // Starts each row from an empty store, so that no language is left over from the row
        // before.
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
        // Slots past the two languages must hold an empty string, not a null pointer, since they
        // are compared as C strings.
        for (int slot = 2; slot < kTextSlots; ++slot) EXPECT_STREQ(row[slot], "");
    }
    // Loading tips are found by number from the first one.
    EXPECT_STREQ(Texts::row(static_cast<TextId>(TEXT_LOADING_TIP_1 + 10))[LAN_CHINESE],
                 "提升金币容量或恢复速度时，基地的生命值也会提高。");
    // One past the last text is a permitted index and gives an empty row.
    EXPECT_STREQ(Texts::row(TEXT_COUNT)[LAN_ENGLISH], "");
}

}  // namespace

// Every Chinese text, wrapped at many box widths, breaks its lines only
// between the listed words, never inside one ("坦/克" reads as two words).
TEST_F(TextsTest, ChineseLinesKeepTheListedWordsWhole) {
    // A stand-in font: wide characters 24 pixels, the rest 12.
    const engine::LineBreaker::Measure measure = [](std::string_view s) {
        // Counts by the first byte of each UTF-8 character: 0xE0 and up starts one of three or
        // four bytes, below 0x80 is ASCII, and the bytes between add nothing. "坦克 A" measures 24 +
        // 24 + 12 + 12 = 72.
        int width = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0xE0)
                width += 24;
            else if (c < 0x80)
                width += 12;
        }
        return width;
    };
    const std::vector<std::string> words = Texts::chineseWords();
    // Counts the comparisons made, so that the test can't pass by having compared nothing.
    int checked = 0;
    for (int id = 0; id < TEXT_COUNT; ++id) {
        const std::string text = Texts::row(static_cast<TextId>(id))[LAN_CHINESE];
        // The table's own line breaks split no word either.
        std::string unbroken = text;
        // With the line breaks gone, a word that one of them had split appears again: "坦\n克" holds
        // "坦克" zero times, "坦克" once, and the counts differ.
        std::erase(unbroken, '\n');
        const auto count = [](const std::string& in, const std::string& word) {
            int n = 0;
            for (size_t at = in.find(word); at != std::string::npos; at = in.find(word, at + 1))
                ++n;
            return n;
        };
        for (const std::string& word : words)
            EXPECT_EQ(count(text, word), count(unbroken, word)) << "\"" << word << "\" in " << text;
        for (int width = 160; width <= 520; width += 8) {
            const std::vector<std::string> lines = engine::LineBreaker::lines(text, width, measure);
            // Each line boundary as a place in its paragraph, skipping the text's own breaks.
            std::string joined;
            std::vector<size_t> breaks;
            for (size_t i = 0; i < lines.size(); ++i) {
                // A boundary that falls on the text's own line break is copied and not judged. The
                // others are noted as byte offsets into the text: "ABCD" cut into "AB" and "CD"
                // gives 2.
                if (i > 0 && text.compare(joined.size(), 1, "\n") == 0) {
                    joined += "\n";
                } else if (i > 0) {
                    breaks.push_back(joined.size());
                }
                joined += lines[i];
            }
            // The offsets fit the text only if the joined lines reproduce it exactly.
            if (joined != text) continue;  // spaces trimmed at a break: no Chinese there
            for (const std::string& word : words) {
                for (size_t at = text.find(word); at != std::string::npos;
                     at = text.find(word, at + 1)) {
                    for (size_t cut : breaks) {
                        ++checked;
                        // A cut at either edge of the word is fine. For a word of 6 bytes at
                        // offset 12, cuts at 12 and 18 pass and one at 15 fails.
                        EXPECT_FALSE(cut > at && cut < at + word.size())
                            << "\"" << word << "\" split at width " << width << " in " << text;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}
