// The log file: lines logged before it opens reach it only when they were
// held for it, in order and before the lines that follow.
#include "engine/base/Log.h"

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

}  // namespace
