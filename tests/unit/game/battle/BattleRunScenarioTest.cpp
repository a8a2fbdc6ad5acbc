// The real program in battle: --stage goes through the loading scene, the
// report sums each battle up, and the built-in player follows the first-battle
// tutorial and wins stage 1 by pressing the build bar's buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"
#include "tests/unit/host/desktop/TestFiles.h"

namespace {

// A save whose first battle is won, so no tutorial holds the battle.
void pastTheFirstBattle(const std::filesystem::path& dir) {
    auto first = testfiles::runProgram("--headless --frames 1 --data-dir " + dir.string(), dir);
    ASSERT_EQ(first.status, 0) << first.err;
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.open((dir / engine::SettingsStore::kFileName).string());
    Data::SAVE(KEY_FIRST_BATTLE_DONE, "1");
    Data::SET_HAVE_TUTORIAL(1, true);
    store.flush();
}

std::string battleReportText(const std::string& flags, bool fresh = true) {
    auto dir = testfiles::scratchDir();
    if (!fresh) pastTheFirstBattle(dir);
    auto run = testfiles::runProgram("--headless " + flags + " --data-dir " + dir.string() +
                                         " --report " + (dir / "r.json").string(),
                                     dir);
    EXPECT_EQ(run.status, 0) << run.err;
    return testfiles::readFile(dir / "r.json");
}

nlohmann::json runBattle(const std::string& flags, bool fresh = true) {
    return nlohmann::json::parse(battleReportText(flags, fresh));
}

// Jumping straight into stage 3 leaves the first battle's guided tips out,
// so a fresh save fights as one past its first battle does.
TEST(BattleRun, StageThreeReportsItsWavesWithinTheCap) {
    for (bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "fresh save" : "past the first battle");
        auto report = runBattle("--stage 3 --seed 1 --frames 3000", fresh);
        EXPECT_EQ(report["scenes"], nlohmann::json({"LoadingScene", "BattleScene"}));
        ASSERT_EQ(report["battles"].size(), 1u);
        const auto& battle = report["battles"][0];
        EXPECT_EQ(battle["stage"], 3);
        EXPECT_EQ(battle["outcome"], "running");
        EXPECT_GE(battle["wavesBegun"].get<int>(), 2);
        EXPECT_GT(battle["enemiesCreated"].get<int>(), 0);
        EXPECT_EQ(battle["peak"]["plainList"], 0);  // nobody ordered a tank
    }
}

TEST(BattleRun, AutoplayWinsStageOneByPressingButtons) {
    auto report = runBattle("--stage 1 --autoplay --seed 7 --frames 9000");
    ASSERT_EQ(report["battles"].size(), 1u);
    const auto& battle = report["battles"][0];
    EXPECT_EQ(battle["outcome"], "won");
    EXPECT_GT(battle["kills"].get<int>(), 0);
    EXPECT_GT(report["autoplay"]["tanksOrdered"].get<int>(), 0);
    EXPECT_GT(battle["peak"]["plainList"].get<int>(), 0);
    // A fresh save plays the first-battle tutorial: the base, the enemy side
    // and the three build tips each take a tap.
    EXPECT_EQ(report["autoplay"]["tutorialTaps"], 5);
}

// Headless runs skip the scene walk on frames nobody looks at; walking it
// every frame, as a window does, must not change a byte of what the run did.
TEST(BattleRun, DrawingEveryFrameLeavesTheReportAsItIs) {
    for (const char* flags : {"--stage 1 --autoplay --seed 7 --frames 2500",
                              "--stage 50 --autoplay --seed 3 --frames 2800"}) {
        SCOPED_TRACE(flags);
        const std::string skipped = battleReportText(flags);
        EXPECT_EQ(battleReportText(std::string(flags) + " --draw-every-frame"), skipped);
        EXPECT_NE(skipped.find("\"kills\""), std::string::npos);
    }
}

// A save holding the largest count in every counter wins a battle, with its
// kills, drops and rewards, and every counter stays at the top: none wraps.
TEST(BattleRun, CountersAtTheirLimitStayThereThroughAWonBattle) {
    const KEYS counters[] = {
        KEY_GEMS,         KEY_KILLS,        KEY_BOSS_KILLS,      KEY_BOMBS_USED,  KEY_BOMB_COUNT_1,
        KEY_BOMB_COUNT_2, KEY_BOMB_COUNT_3, KEY_AID_SUPER_PLAIN, KEY_AID_MISSILE, KEY_AID_FREEZE};
    auto dir = testfiles::scratchDir();
    pastTheFirstBattle(dir);
    engine::SettingsStore& store = engine::SettingsStore::shared();
    for (KEYS key : counters) Data::SAVE(key, "2147483647");
    Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
    ASSERT_TRUE(store.flush());

    auto run = testfiles::runProgram("--headless --stage 1 --autoplay --seed 7 --frames 9000" +
                                         std::string(" --data-dir ") + dir.string() + " --report " +
                                         (dir / "r.json").string(),
                                     dir);
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    ASSERT_EQ(report["battles"].size(), 1u);
    EXPECT_EQ(report["battles"][0]["outcome"], "won");
    EXPECT_GT(report["battles"][0]["kills"].get<int>(), 0);

    store.open((dir / engine::SettingsStore::kFileName).string());
    for (KEYS key : counters) EXPECT_EQ(Data::LOAD(key), 2147483647) << "key " << key;
}

}  // namespace
