// The log file: lines logged before it opens reach it only when they were
// held for it, in order and before the lines that follow.
#include "engine/base/Log.h"

#include "engine/base/FileRotation.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/support/TempDir.h"

namespace {

TEST(LogTest, HeldStartUpLinesLandInTheFileBeforeTheLaterOnes) {
    struct Case {
        bool held;
        const char* expected;
    };
    const Case cases[] = {
        {true,
         "[info] window renderer: software\n[warning] audio: no audio device, sound is off\n"
         "[info] first frame\n"},
        {false, "[info] first frame\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        testing_support::TempDir dir;
        const std::string file = dir.path() + "/game.log";
        // Swallowed here, as a terminal would show them.
        engine::LogSink old = engine::setLogSink([](engine::LogLevel, const std::string&) {});
        if (c.held) engine::holdLogLinesForFile();
        ENGINE_LOG_INFO("window renderer: %s", "software");
        ENGINE_LOG_WARN("audio: no audio device, sound is off");
        engine::setLogFile(file);
        ENGINE_LOG_INFO("first frame");
        engine::setLogFile("");
        engine::setLogSink(old);
        EXPECT_EQ(testing_support::readFile(file), c.expected);
    }
}

// A full log becomes NAME.1 (the one before is dropped) when it opens and
// while it is written, so two files of about the cap are all it ever keeps.
TEST(LogTest, AFullLogMovesAsideKeepingOneOldFile) {
    testing_support::TempDir dir;
    const std::string file = dir.path() + "/game.log";
    testing_support::writeFile(file + ".1", "oldest\n");
    testing_support::writeFile(file, std::string(engine::kRotateAtBytes, 'x'));
    engine::LogSink old = engine::setLogSink([](engine::LogLevel, const std::string&) {});
    engine::setLogFile(file);
    EXPECT_EQ(testing_support::readFile(file + ".1").size(), engine::kRotateAtBytes);
    ENGINE_LOG_INFO("fresh");
    EXPECT_EQ(testing_support::readFile(file), "[info] fresh\n");

    // Within one run: the line that fills it is kept, the next starts a new file.
    const std::string line(1000, 'y');
    for (size_t written = 0; written < engine::kRotateAtBytes; written += line.size() + 8)
        ENGINE_LOG_INFO("%s", line.c_str());
    ENGINE_LOG_INFO("after");
    engine::setLogFile("");
    engine::setLogSink(old);
    EXPECT_EQ(testing_support::readFile(file), "[info] after\n");
    EXPECT_GE(testing_support::readFile(file + ".1").size(), engine::kRotateAtBytes);
    EXPECT_EQ(testing_support::readFile(file + ".1").rfind("[info] fresh\n", 0), 0u);

    // What is not a plain file is never moved.
    EXPECT_FALSE(engine::rotateWhenFull("/dev/zero", 0));
    EXPECT_FALSE(engine::rotateWhenFull(dir.path() + "/none.log", 0));
}

}  // namespace
