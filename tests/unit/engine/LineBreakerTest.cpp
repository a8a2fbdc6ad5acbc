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

TEST(LineBreaker, NoLineOpensWithAClosingMarkAndEnglishBreaksBetweenWords) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // The mark takes the character before it down.
        {"超过携带上限！", 60, {"超过携带上", "限！"}},
        {"提升武器等级可以提高容量上限！", 140, {"提升武器等级可以提高容量上", "限！"}},
        {"教学模式中，请完成游戏教学。", 50, {"教学模式", "中，请完成", "游戏教学。"}},
        {"你好。」", 30, {"你", "好。」"}},
        {"开始!", 20, {"开", "始!"}},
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

TEST(LineBreaker, KnowsTheClosingMarks) {
    for (const char* mark : {"！", "，", "。", "、", "？", "：", "；", "）", "」", "』", "】", "!",
                             ",", ".", "?", ":", ";", ")"})
        EXPECT_TRUE(LineBreaker::isClosingMark(mark)) << mark;
    for (const char* other : {"（", "「", "坦", "a", "(", " ", "-"})
        EXPECT_FALSE(LineBreaker::isClosingMark(other)) << other;
}

}  // namespace
