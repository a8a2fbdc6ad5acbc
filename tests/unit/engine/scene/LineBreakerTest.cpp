#include "engine/scene/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LineBreaker;

// Every character, narrow or wide, 10 pixels: widths read as character counts.
int tenPerCharacter(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return 10 * n;
}

// Runs with a word list of its own, and gives the one it found back.
class WordList {
  public:
    explicit WordList(std::vector<std::string> words) : saved_(LineBreaker::wholeWords()) {
        LineBreaker::setWholeWords(std::move(words));
    }
    ~WordList() { LineBreaker::setWholeWords(saved_); }

  private:
    std::vector<std::string> saved_;
};

TEST(LineBreaker, ListedChineseWordsStayWhole) {
    WordList words({"坦克", "建造", "合金甲坦克"});
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"建造坦克", 30, {"建造", "坦克"}},  // not "建造坦" and "克"
        {"可以建造更多坦克", 30, {"可以", "建造更", "多坦克"}},
        {"合金甲坦克很强大", 60, {"合金甲坦克很", "强大"}},  // the longer word wins
        {"合金甲坦克很强", 40, {"合金甲坦", "克很强"}},      // wider than the box: split
        {"好坦克！", 30, {"好", "坦克！"}},                  // the word goes down with the mark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LineBreaker::lines(c.text, c.width, tenPerCharacter), c.lines);
    }
}

TEST(LineBreaker, ChineseBreaksFollowTheTypesettingRules) {
    WordList none({});
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // No closing mark opens a line, nor one character alone before it:
        // the mark takes the two characters before it down.
        {"超过携带上限！", 60, {"超过携带", "上限！"}},
        {"提升武器等级可以提高容量上限！", 140, {"提升武器等级可以提高容量", "上限！"}},
        {"教学模式中，请完成游戏教学。", 50, {"教学模", "式中，请完", "成游戏", "教学。"}},
        // ... unless that would empty the line above.
        {"你好。」", 30, {"你", "好。」"}},
        {"开始!", 20, {"开", "始!"}},
        // No single character left alone after a mark at a line's end.
        {"确定，请再试一次", 40, {"确定，", "请再试", "一次"}},
        // No opening mark ends a line.
        {"获得《坦克》", 40, {"获得", "《坦克》"}},
        {"获得《坦克》", 30, {"获得", "《坦", "克》"}},
        // A paragraph never ends on one character alone, when the one before fits.
        {"呼叫总部支援", 50, {"呼叫总部", "支援"}},
        {"呼叫总部支援", 30, {"呼叫总", "部支援"}},
        // A mark that does fit stays where it is.
        {"超过携带上限！", 70, {"超过携带上限！"}},
        // One character cannot give up its line: the mark breaks as before.
        {"好！", 10, {"好", "！"}},
        {"提示：\n确定", 100, {"提示：", "确定"}},
        {"Hello world, fine day", 110, {"Hello", "world, fine", "day"}},
        {"Not enough capacity!", 100, {"Not enough", "capacity!"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"No wrap at all, ok?", 0, {"No wrap at all, ok?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LineBreaker::lines(c.text, c.width, tenPerCharacter), c.lines);
    }
}

TEST(LineBreaker, KnowsTheClosingAndOpeningMarks) {
    for (const char* mark : {"！", "，", "。", "、", "？", "：", "；", "）", "」", "』", "】", "!",
                             ",", ".", "?", ":", ";", ")"})
        EXPECT_TRUE(LineBreaker::isClosingMark(mark)) << mark;
    for (const char* other : {"（", "「", "坦", "a", "(", " ", "-"})
        EXPECT_FALSE(LineBreaker::isClosingMark(other)) << other;
    for (const char* mark : {"（", "「", "《", "“", "("})
        EXPECT_TRUE(LineBreaker::isOpeningMark(mark));
    for (const char* other : {"）", "坦", "a", "，"})
        EXPECT_FALSE(LineBreaker::isOpeningMark(other));
}

}  // namespace
