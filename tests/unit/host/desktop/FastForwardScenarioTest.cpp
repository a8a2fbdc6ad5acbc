// Fast-forward runs whole fixed steps: a seeded battle ends the same at 1x,
// 2x and 4x, left alone or played by the built-in player, only sooner; and
// since the built-in player stops once the battle is decided, the whole
// report of a run that outlasts the battle is the same at every speed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/unit/host/desktop/TestFiles.h"

namespace {

nlohmann::json reportOf(const std::filesystem::path& dir, const std::string& flags, uint64_t frames,
                        int speed) {
    const std::string name = "speed" + std::to_string(speed) + "-" + std::to_string(frames);
    const auto report = dir / (name + ".json");
    auto run = testfiles::runProgram("--headless --frames " + std::to_string(frames) + " " + flags +
                                         " --speed " + std::to_string(speed) + " --data-dir " +
                                         (dir / name).string() + " --report " + report.string(),
                                     dir);
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(testfiles::readFile(report));
}

nlohmann::json battlesOf(const std::filesystem::path& dir, const std::string& flags,
                         uint64_t frames, int speed) {
    return reportOf(dir, "--seed 3 " + flags, frames, speed)["battles"];
}

TEST(FastForwardScenario, ABattleEndsTheSameAtEverySpeed) {
    struct Case {
        const char* what;
        std::string flags;
    };
    const Case cases[] = {{"no input", "--stage 3"}, {"autoplay", "--stage 2 --autoplay"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dir = testfiles::scratchDir();
        // Long enough for the battle to be decided at 1x.
        nlohmann::json normal = battlesOf(dir, c.flags, 9000, 1);
        ASSERT_EQ(normal.size(), 1u);
        ASSERT_NE(normal[0]["outcome"], "running");
        for (int speed : {2, 4}) {
            SCOPED_TRACE(speed);
            EXPECT_EQ(battlesOf(dir, c.flags, 9000, speed).dump(), normal.dump());
        }
    }
}

// Seed 8 wins stage 1 with units still on the field: a player that went on
// dragging after the win would drag for more steps at 4x than at 1x.
TEST(FastForwardScenario, AnAutoplayedRunReportsTheSameAtEverySpeed) {
    auto dir = testfiles::scratchDir();
    const std::string flags = "--seed 8 --stage 1 --autoplay";
    const nlohmann::json normal = reportOf(dir, flags, 6000, 1);
    ASSERT_EQ(normal["battles"][0]["outcome"], "won");
    for (int speed : {2, 4}) {
        SCOPED_TRACE(speed);
        EXPECT_EQ(reportOf(dir, flags, 6000, speed).dump(), normal.dump());
    }
}

TEST(FastForwardScenario, AFasterBattleRunsMoreStepsPerShownFrame) {
    auto dir = testfiles::scratchDir();
    int normal = battlesOf(dir, "--stage 3", 600, 1)[0]["frames"];
    int fast = battlesOf(dir, "--stage 3", 600, 4)[0]["frames"];
    EXPECT_GT(fast, 3 * normal);
}

}  // namespace
