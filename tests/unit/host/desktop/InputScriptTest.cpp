/*
 * Tests how InputScript turns lines of "FRAME EVENT values" into two lists: input events sorted by
 * frame, and screenshots with the line that asked for them. Parsing either yields a script or
 * fills an error string that starts with file name and line number, so the tests compare those
 * texts closely. load adds reading from disk to the same parsing, and addShot adds a screenshot
 * from outside the script under the same limits.
 */
#include "host/desktop/InputScript.h"

#include <gtest/gtest.h>

#include "TestFiles.h"

namespace {

using host::InputScript;
using Kind = host::ScriptEvent::Kind;

TEST(InputScript, ReadsEveryEventInFrameOrderWithTapsSplitOverTwoFrames) {
    std::string error;
    // The lines are out of order on purpose. The tap on frame 30 becomes a Down on 30 and an Up on
    // 31 at the same point, and that Up comes before the "31 up 7 8" written further down. Ten
    // event lines thus give ten events: the tap adds one, and the shot goes to its own list.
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
    const Expect expected[] = {
        {10, Kind::Down, 1.5f, -2}, {11, Kind::Move, 5, 6},       {12, Kind::Up, 5, 6},
        {30, Kind::Down, 320, 480}, {31, Kind::Up, 320, 480},     {31, Kind::Up, 7, 8},
        {40, Kind::Back, 0, 0},     {46, Kind::Background, 0, 0}, {47, Kind::Foreground, 0, 0},
        {50, Kind::Quit, 0, 0},
    };
    ASSERT_EQ(script->events().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = script->events()[i];
        EXPECT_EQ(e.frame, expected[i].frame) << i;
        EXPECT_EQ(e.kind, expected[i].kind) << i;
        // Events without a position, such as back and quit, must carry the point 0,0.
        EXPECT_EQ(e.point, engine::Vec2(expected[i].x, expected[i].y)) << i;
    }
    ASSERT_EQ(script->shots().size(), 1u);
    EXPECT_EQ(script->shots()[0].frame, 45u);
    EXPECT_EQ(script->shots()[0].file, "title.png");
    EXPECT_EQ(script->shots()[0].line, 9u);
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
        {"5 back now and then and again", "taps.txt:2: too many values after back"},
        // A script's screenshot stays inside its folder, as a PNG.
        {"5 shot ../up.png", "taps.txt:2: a screenshot stays inside its folder: no '..'"},
        {"5 shot a/../../up.png", "taps.txt:2: a screenshot stays inside its folder"},
        {"5 shot /tmp/x.png", "taps.txt:2: a screenshot is named inside its folder, not by an"},
        {"5 shot settings.dat", "taps.txt:2: a screenshot's name ends in .png, not 'settings.dat'"},
        {"5 shot .png/", "taps.txt:2: a screenshot's name ends in .png"},
    };
    for (auto [line, message] : cases) {
        std::string error;
        auto script =
            InputScript::parse(std::string("1 back\n") + line + "\n3 quit\n", "taps.txt", error);
        EXPECT_FALSE(script) << line;
        // Searching backwards from position 0 can match only at the very start, so the message has
        // to begin with the expected text but may go on after it.
        EXPECT_EQ(error.rfind(message, 0), 0u) << line << " gave: " << error;
    }
}

TEST(InputScript, LoadReportsFilesItCannotRead) {
    auto dir = testfiles::scratchDir();
    std::string error;
    EXPECT_FALSE(InputScript::load((dir / "missing.txt").string(), error));
    EXPECT_NE(error.find("cannot read the script"), std::string::npos);
    // Opening a folder can succeed on some systems and fail only when reading, so this is a
    // separate case from the missing file.
    EXPECT_FALSE(InputScript::load(dir.string(), error));  // a folder
    testfiles::writeFile(dir / "bad.txt", "1 tap 1 1\n2 fly\n");
    EXPECT_FALSE(InputScript::load((dir / "bad.txt").string(), error));
    EXPECT_EQ(error, (dir / "bad.txt").string() + ":2: unknown event 'fly'");
}

// Screenshots are limited per frame and per run, each limit with one line
// naming where it was passed; the command line's count with the script's.
TEST(InputScript, ScreenshotsAreLimitedPerFrameAndPerRun) {
    std::string text, error;
    for (size_t i = 0; i < InputScript::kMaxShotsPerFrame; ++i) text += "7 shot a.png\n";
    auto script = InputScript::parse(text, "s.txt", error);
    ASSERT_TRUE(script) << error;
    // The script has already used up frame 7, so one more from outside is refused with a reason
    // but no file or line. An empty string means the shot was accepted, as for frame 8, which has
    // its own count.
    EXPECT_EQ(script->addShot(7, "b.png"), "more than 8 screenshots of frame 7");
    EXPECT_EQ(script->addShot(8, "b.png"), "");
    EXPECT_FALSE(InputScript::parse(text + "7 shot a.png\n", "s.txt", error));
    EXPECT_EQ(error, "s.txt:9: more than 8 screenshots of frame 7");

    text.clear();
    // The loop runs one past the limit, which makes 1001 lines. Each uses a frame of its own, so
    // the limit per frame cannot be the one that stops it.
    for (size_t i = 0; i <= InputScript::kMaxShots; ++i)
        text += std::to_string(i) + " shot a.png\n";
    EXPECT_FALSE(InputScript::parse(text, "s.txt", error));
    EXPECT_EQ(error, "s.txt:1001: more than 1000 screenshots in one run");
}

// A long script is kept as small fixed records: no event holds text of its own.
TEST(InputScript, EventsAreSmallFixedRecords) {
    // Checked while compiling, so a field that makes the record larger stops the build before any
    // test runs.
    static_assert(sizeof(host::ScriptEvent) <= 24);
    std::string text, error;
    for (int i = 0; i < 1000; ++i) text += std::to_string(i) + " tap 1 2\n";
    auto script = InputScript::parse(text, "s.txt", error);
    ASSERT_TRUE(script) << error;
    // Each tap is stored as a Down and an Up, so 1000 lines give 2000 events.
    EXPECT_EQ(script->events().size(), 2000u);
}

}  // namespace
