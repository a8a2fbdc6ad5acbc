/*
 * Checks the desktop program's command line at two levels: parseCommandLine is called directly on
 * word lists, and the real program is run through testfiles::runProgram to see its status, stdout
 * and stderr. The parser hands back options plus an error text, and the program is expected to
 * print that problem on one stderr line and exit with status 2. Bad input is kept in a table that
 * feeds both levels, so the two cannot drift apart. Each test that starts the program does so from
 * a scratch folder.
 */
#include "host/desktop/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "TestFiles.h"

namespace {

using host::parseCommandLine;

// Two defaults also work as "not given" marks: --frames 0 and --speed 0 are refused as input, so a
// 0 in those options can only mean that the flag was absent. A seed of 0 is valid, which is why
// the seed is an optional instead.
TEST(CommandLine, ReadsEveryFlagAndDefaults) {
    auto defaults = parseCommandLine(std::vector<std::string>{});
    ASSERT_TRUE(defaults.ok());
    EXPECT_FALSE(defaults.options.headless);
    EXPECT_EQ(defaults.options.frames, 0u);
    EXPECT_FALSE(defaults.options.seed.has_value());
    EXPECT_EQ(defaults.options.frameSize, engine::Size(640, 960));
    EXPECT_FALSE(defaults.options.frameSizeGiven);
    EXPECT_EQ(defaults.options.speed, 0);

    auto all = parseCommandLine({"--data-dir", "/tmp/d", "--headless", "--frames", "90", "--seed",
                                 "0", "--size", "1080x1920", "--script", "s.txt", "--report",
                                 "r.json", "--speed", "4", "--help", "--version"});
    ASSERT_TRUE(all.ok()) << all.error;
    const host::CommandLine& c = all.options;
    EXPECT_EQ(c.dataDir, "/tmp/d");
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.frames, 90u);
    // The seed is optional, and an empty optional never equals a number, so this fails both for a
    // wrong seed and for a 0 taken as "no seed".
    EXPECT_EQ(c.seed, 0u);
    EXPECT_EQ(c.frameSize, engine::Size(1080, 1920));
    EXPECT_TRUE(c.frameSizeGiven);
    EXPECT_EQ(c.speed, 4);
    EXPECT_EQ(c.scriptPath, "s.txt");
    EXPECT_EQ(c.reportPath, "r.json");
    EXPECT_TRUE(c.help && c.version);

    // The short spellings, and a value attached with '=' (the first one splits).
    auto joined =
        parseCommandLine({"-h", "-V", "--size=800x600", "--data-dir=/tmp/a=b", "--lang=zh"});
    ASSERT_TRUE(joined.ok()) << joined.error;
    EXPECT_TRUE(joined.options.help && joined.options.version);
    EXPECT_EQ(joined.options.frameSize, engine::Size(800, 600));
    EXPECT_TRUE(joined.options.frameSizeGiven);
    EXPECT_EQ(joined.options.dataDir, "/tmp/a=b");
    EXPECT_EQ(joined.options.language, "zh");
}

// One bad command line and a piece of the message it must cause. The fragment need not be the
// whole message, so a case pins down only the part that matters.
struct BadCase {
    const char* args;
    const char* fragment;
};

// Each bad command line gives one line on stderr naming the problem, and status 2,
// both from the parser and from the real program.
TEST(CommandLine, BadInputGivesOneLineAndStatusTwo) {
    // Several cases mark a boundary. "--report --headless" shows that a following flag is not
    // swallowed as a value, while "--frames -3" does take "-3" and then rejects it. The long seed
    // has 23 digits, more than 64 bits can hold. With 7680x7680 neither side is above 7680, so
    // checking each side against that number alone would let it through. /dev/zero never ends, so
    // the script reader has to give up on it.
    const BadCase cases[] = {
        {"--fly", "unknown flag '--fly'"},
        {"--headless extra", "unknown flag 'extra'"},
        {"--frames", "--frames needs a value"},
        {"--report --headless", "--report needs a value"},
        {"--frames ten", "--frames wants a whole number"},
        {"--frames 0", "at least 1"},
        {"--frames -3", "--frames wants a whole number"},
        {"--frames 12x", "--frames wants a whole number"},
        {"--stage 0", "--stage wants a stage from 1 to 50"},
        {"--stage 51", "--stage wants a stage from 1 to 50"},
        {"--screenshot 30", "--screenshot wants FRAME:FILE.png"},
        {"--seed 99999999999999999999999", "--seed wants a whole number"},
        {"--size 640", "--size wants WIDTHxHEIGHT"},
        {"--size 0x960", "--size wants WIDTHxHEIGHT"},
        {"--size 640x-1", "--size wants WIDTHxHEIGHT"},
        {"--size 16384x16384", "--size wants WIDTHxHEIGHT in pixels, at most 7680"},
        {"--size 7680x7680", "--size wants WIDTHxHEIGHT in pixels, at most 7680"},
        {"--speed 3", "--speed wants 1, 2 or 4"},
        {"--speed 0", "--speed wants 1, 2 or 4"},
        {"--headless=yes", "--headless takes no value"},
        {"--size=640", "--size wants WIDTHxHEIGHT"},
        {"--fly=high", "unknown flag '--fly'"},
        {"-x", "unknown flag '-x'"},
        {"--headless --script /nonexistent/taps.txt", "cannot read the script"},
        {"--headless --frames 1 --report /nonexistent/r.json", "cannot write the report"},
        {"--headless --script /dev/zero", "cannot read the script"},
        {"--headless --frames 1 --data-dir /dev/null", "cannot create the data folder"},
        {"--headless --frames 2 --screenshot 0:/nonexistent/a.png", "cannot write the screenshot"},
        {"--headless --frames 2 --screenshot 5:a.png", "the run ended before the screenshot"},
    };
    auto dir = testfiles::scratchDir();
    // Runs without --data-dir get a folder of their own, not the user's (which
    // another test's game may hold locked at the same moment).
    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    setenv("XDG_STATE_HOME", (dir / "xdg").c_str(), 1);
    for (const BadCase& c : cases) {
        // Words are split on blanks alone, with no quoting, so a case in the table must not need
        // quotes or an empty argument; those are tested separately below.
        std::istringstream words(c.args);
        std::vector<std::string> args{std::istream_iterator<std::string>(words), {}};
        auto parsed = parseCommandLine(args);
        // Messages that start with "cannot" or "the run" concern files or the course of a run, so
        // for them only the program's output is checked and the parser's error is left alone.
        bool fileProblem = std::string(c.fragment).find("cannot") == 0 ||
                           std::string(c.fragment).find("the run") == 0;
        if (!fileProblem) {
            EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << c.args;
        }

        auto run = testfiles::runProgram(c.args, dir);
        EXPECT_EQ(run.status, 2) << c.args;
        // Exactly one newline means one complete line: a missing line end fails as surely as an
        // extra line of usage text.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find(c.fragment), std::string::npos) << c.args << ": " << run.err;
    }

    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_STATE_HOME");

    // A value holding control characters is echoed escaped, still on one line.
    auto run = testfiles::runProgram("--lang 'e\n\033[2Jn'", dir);
    EXPECT_EQ(run.status, 2);
    // The newline comes back as the two characters \n and the escape byte as \x1b, while the
    // printable "[2J" after it stays as it was. The only real newline is the one that ends the
    // message.
    EXPECT_EQ(run.err, "tankascent: --lang wants en or zh, not 'e\\n\\x1b[2Jn'\n");
}

// An empty name (an unset shell variable) is bad input, never the default place.
TEST(CommandLine, AnEmptyNameIsBadInput) {
    auto dir = testfiles::scratchDir();
    for (const char* flag : {"--data-dir", "--script", "--report"}) {
        SCOPED_TRACE(flag);
        // The empty string is passed as a word of its own, which is not the same as a missing
        // value: that gives "needs a value" instead. On the program's command line the same thing
        // is written as ''.
        auto parsed = parseCommandLine({"--headless", flag, ""});
        EXPECT_EQ(parsed.error, std::string(flag) + " wants a name, not an empty one");
        auto run = testfiles::runProgram(std::string("--headless --frames 2 ") + flag + " ''", dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "tankascent: " + parsed.error + "\n");
    }
}

TEST(CommandLine, HelpAndVersionExitZero) {
    auto dir = testfiles::scratchDir();
    auto help = testfiles::runProgram("--help", dir);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--script FILE"), std::string::npos);
    auto version = testfiles::runProgram("--version", dir);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tankascent 1.0.0\n");
    // The short flags must print exactly what the long ones do, so comparing the outputs avoids a
    // second copy of the expected text.
    EXPECT_EQ(testfiles::runProgram("-h", dir).out, help.out);
    EXPECT_EQ(testfiles::runProgram("-V", dir).out, version.out);
}

}  // namespace
