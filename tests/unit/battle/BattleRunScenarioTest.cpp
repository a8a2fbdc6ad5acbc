// The real program in battle: --stage goes through the loading scene, the
// report sums each battle up, and the built-in player wins stage 1 by pressing
// the build bar's buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/unit/host/TestFiles.h"

namespace {

nlohmann::json runBattle(const std::string& flags) {
    auto dir = testfiles::scratchDir();
    auto run = testfiles::runProgram("--headless " + flags + " --data-dir " + dir.string() +
                                         " --report " + (dir / "r.json").string(),
                                     dir);
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
}

TEST(BattleRun, StageThreeReportsItsWavesWithinTheCap) {
    auto report = runBattle("--stage 3 --seed 1 --frames 3000");
    EXPECT_EQ(report["scenes"], nlohmann::json({"LoadingScene", "BattleScene"}));
    ASSERT_EQ(report["battles"].size(), 1u);
    const auto& battle = report["battles"][0];
    EXPECT_EQ(battle["stage"], 3);
    EXPECT_EQ(battle["outcome"], "running");
    EXPECT_GE(battle["wavesBegun"].get<int>(), 2);
    EXPECT_GT(battle["enemiesCreated"].get<int>(), 0);
    EXPECT_EQ(battle["peak"]["plainList"], 0);  // nobody ordered a tank
}

TEST(BattleRun, AutoplayWinsStageOneByPressingButtons) {
    auto report = runBattle("--stage 1 --autoplay --seed 7 --frames 9000");
    ASSERT_EQ(report["battles"].size(), 1u);
    const auto& battle = report["battles"][0];
    EXPECT_EQ(battle["outcome"], "won");
    EXPECT_GT(battle["kills"].get<int>(), 0);
    EXPECT_GT(report["autoplay"]["tanksOrdered"].get<int>(), 0);
    EXPECT_GT(battle["peak"]["plainList"].get<int>(), 0);
}

}  // namespace
