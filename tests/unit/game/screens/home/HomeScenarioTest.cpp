// The real program from the title to a battle through the stage select, and
// back into a home scene that opens on the home layer.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"
#include "tests/unit/game/screens/home/FirstStartSave.h"
#include "tests/unit/host/desktop/TestFiles.h"

namespace {

TEST(HomeScenario, PlayPickStageOneFightGoesToBattle) {
    auto dir = testfiles::scratchDir();
    // PLAY on the title; stage 1 in the list; FIGHT! below the list.
    testfiles::writeFile(dir / "fight.txt", "60 tap 320 373\n140 tap 320 599\n150 tap 320 187\n");
    auto run = testfiles::runProgram("--headless --frames 260 --seed 3 --data-dir " + dir.string() +
                                         " --script " + (dir / "fight.txt").string() +
                                         " --report " + (dir / "r.json").string(),
                                     dir);
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    EXPECT_EQ(report["scenes"],
              nlohmann::json({"MainMenuScene", "LoadingScene", "SpaceStationScene", "LoadingScene",
                              "BattleScene"}));
    engine::SettingsStore::shared().open((dir / engine::SettingsStore::kFileName).string());
    EXPECT_EQ(Data::LOAD(KEY_ENERGY), 90);
    EXPECT_EQ(Data::LOAD(KEY_MISSION), 1);
}

TEST(HomeScenario, AfterTheFirstWinHomeOpensOnTheHomeLayer) {
    auto dir = testfiles::scratchDir();
    testfiles::openFirstStartSave(dir);
    if (HasFatalFailure()) return;
    engine::SettingsStore& store = engine::SettingsStore::shared();
    Data::SAVE(KEY_FIRST_BATTLE_DONE, "1");
    Data::SAVE(KEY_OPEN_STAGE_SELECT, "0");
    store.flush();
    // BATTLE on the home layer, at (0.8 W, H - 50), once the roof is down.
    testfiles::writeFile(dir / "home.txt",
                         "60 tap 320 373\n125 shot home.png\n130 tap 512 910\n200 shot select.png\n"
                         "205 tap 320 187\n");
    auto run = testfiles::runProgram("--headless --frames 320 --report " +
                                         (dir / "r.json").string() + " --data-dir " + dir.string() +
                                         " --script " + (dir / "home.txt").string(),
                                     dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "home.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "select.png"));
    // FIGHT! on the stage select BATTLE opened leads on to the battle.
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    EXPECT_EQ(report["scene"], "BattleScene");
}

TEST(HomeScenario, BackOnTheHomeLayerAsksAndOkLeavesForTheTitle) {
    auto dir = testfiles::scratchDir();
    testfiles::openFirstStartSave(dir);
    if (HasFatalFailure()) return;
    // A returning player: the first battle won and every tutorial seen.
    Data::SAVE(KEY_FIRST_BATTLE_DONE, "1");
    Data::SAVE(KEY_OPEN_STAGE_SELECT, "0");
    for (int flag = 1; flag <= 5; ++flag) Data::SET_HAVE_TUTORIAL(flag, true);
    engine::SettingsStore::shared().flush();
    // PLAY; back on the home layer; OK of the window, at the window's middle.
    testfiles::writeFile(dir / "back.txt", "60 tap 320 373\n130 back\n160 tap 320 480\n");
    auto run = testfiles::runProgram("--headless --frames 260 --seed 5 --data-dir " + dir.string() +
                                         " --script " + (dir / "back.txt").string() + " --report " +
                                         (dir / "r.json").string(),
                                     dir);
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    EXPECT_EQ(report["scenes"],
              nlohmann::json({"MainMenuScene", "LoadingScene", "SpaceStationScene", "LoadingScene",
                              "MainMenuScene"}));
}

TEST(HomeScenario, OutOfServiceTheGameQuitsAfterTheNoticeAndStillReports) {
    auto dir = testfiles::scratchDir();
    testfiles::openFirstStartSave(dir);
    if (HasFatalFailure()) return;
    Data::SET_APP_FREEZE(1);
    engine::SettingsStore::shared().flush();
    testfiles::writeFile(dir / "play.txt", "60 tap 320 373\n");
    auto run = testfiles::runProgram("--headless --frames 900 --seed 5 --data-dir " + dir.string() +
                                         " --script " + (dir / "play.txt").string() + " --report " +
                                         (dir / "r.json").string(),
                                     dir);
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    // The home scene gives notice as it enters and quits 6 s later, long before 900 frames.
    EXPECT_EQ(report["scene"], "SpaceStationScene");
    EXPECT_LT(report["frames"].get<int>(), 900);
    EXPECT_GT(report["frames"].get<int>(), 60 + 6 * 30);
}

}  // namespace
