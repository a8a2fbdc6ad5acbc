/*
 * Checks how InputScript turns text into a list of events sorted by frame, and how it reports text
 * or files it cannot use. A failed parse or load returns nothing and puts one message, with the
 * file and line where there is one, into the caller's error string.
 */
#include "host/desktop/InputScript.h"

#include <gtest/gtest.h>

#include "TestFiles.h"

namespace {

using host::InputScript;
using Kind = host::ScriptEvent::Kind;

TEST(InputScript, ReadsEveryEventInFrameOrderWithTapsSplitOverTwoFrames) {
    std::string error;
    // The lines are out of order on purpose, and the comments and the blank line must yield no
    // events.
    auto script = InputScript::parse(
        "# opening taps\n"
        "\n"
        "30 tap 320 480\n"
        "10 down 1.5 -2   # off the left edge\n"
        "11 move 5 6\n"
        "31 up 7 8\n"
        "12 up 5 6\n"
        "40 back\n"
        "45 shot title.png\n"
        "46 background\n"
        "47 foreground\n"
        "50 quit\n",
        "s.txt", error);
    ASSERT_TRUE(script) << error;
    struct Expect {
        uint64_t frame;
        Kind kind;
        float x, y;
    };
    // The tap at 30 becomes a down at 30 and an up at 31. The script's own up at 31 follows it, so
    // events of the same frame keep the order of their lines. Events without a position carry 0,
    // 0.
    const Expect expected[] = {
        {10, Kind::Down, 1.5f, -2},   {11, Kind::Move, 5, 6},   {12, Kind::Up, 5, 6},
        {30, Kind::Down, 320, 480},   {31, Kind::Up, 320, 480}, {31, Kind::Up, 7, 8},
        {40, Kind::Back, 0, 0},       {45, Kind::Shot, 0, 0},   {46, Kind::Background, 0, 0},
        {47, Kind::Foreground, 0, 0}, {50, Kind::Quit, 0, 0},
    };
    ASSERT_EQ(script->events().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = script->events()[i];
        EXPECT_EQ(e.frame, expected[i].frame) << i;
        EXPECT_EQ(e.kind, expected[i].kind) << i;
        EXPECT_EQ(e.point, engine::Vec2(expected[i].x, expected[i].y)) << i;
    }
    EXPECT_EQ(script->events()[7].file, "title.png");
}

TEST(InputScript, ErrorsNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap 1 2", "taps.txt:2: 'tap' is not a frame number"},
        {"-1 back", "taps.txt:2: '-1' is not a frame number"},
        {"5", "taps.txt:2: an event must follow"},
        {"5 jump", "taps.txt:2: unknown event 'jump'"},
        {"5 tap 1", "taps.txt:2: tap needs X and Y"},
        {"5 tap 1 2 3", "taps.txt:2: too many values after tap"},
        {"5 down x 2", "taps.txt:2: X and Y must be numbers"},
        {"5 move 1 nan", "taps.txt:2: X and Y must be numbers"},
        {"5 shot", "taps.txt:2: shot needs a file name"},
        {"5 back now", "taps.txt:2: too many values after back"},
    };
    // The bad line is placed between two good ones, so the reported number must be 2. This shows
    // that lines are counted from 1 and that one bad line fails the whole script.
    for (auto [line, message] : cases) {
        std::string error;
        auto script =
            InputScript::parse(std::string("1 back\n") + line + "\n3 quit\n", "taps.txt", error);
        EXPECT_FALSE(script) << line;
        // rfind with position 0 matches just at the start, so the message must begin with the
        // expected text but may say more after it.
        EXPECT_EQ(error.rfind(message, 0), 0u) << line << " gave: " << error;
    }
}

TEST(InputScript, LoadReportsFilesItCannotRead) {
    auto dir = testfiles::scratchDir();
    std::string error;
    EXPECT_FALSE(InputScript::load((dir / "missing.txt").string(), error));
    EXPECT_NE(error.find("cannot read the script"), std::string::npos);
    // Opening a folder as a file can succeed on Linux, with the failure coming at the first read,
    // so this covers a different path from the missing file.
    EXPECT_FALSE(InputScript::load(dir.string(), error));  // a folder
    testfiles::writeFile(dir / "bad.txt", "1 tap 1 1\n2 fly\n");
    EXPECT_FALSE(InputScript::load((dir / "bad.txt").string(), error));
    EXPECT_EQ(error, (dir / "bad.txt").string() + ":2: unknown event 'fly'");
}

}  // namespace
