// The real program: a scripted tap on PLAY goes home through the loading
// scene, and the language flag reaches the save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"
#include "tests/unit/host/TestFiles.h"

namespace {

TEST(ShellScenario, PlayGoesHomeThroughTheLoadingScene) {
    auto dir = testfiles::scratchDir();
    // PLAY sits at (W/2, 0.42 H) in a menu 30 lower; its animation is over by frame 60.
    testfiles::writeFile(dir / "play.txt", "60 tap 320 373\n");
    auto run = testfiles::runProgram("--headless --frames 140 --seed 5 --lang zh --data-dir " +
                                         dir.string() + " --script " + (dir / "play.txt").string() +
                                         " --report " + (dir / "r.json").string(),
                                     dir);
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    EXPECT_EQ(report["scenes"],
              nlohmann::json({"MainMenuScene", "LoadingScene", "SpaceStationScene"}));
    EXPECT_EQ(report["scene"], "SpaceStationScene");
    engine::SettingsStore::shared().open((dir / engine::SettingsStore::kFileName).string());
    EXPECT_EQ(Data::LOAD(KEY_LANGUAGE), LAN_CHINESE);
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 100);

    auto bad = testfiles::runProgram("--headless --lang fr", dir);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--lang wants en or zh"), std::string::npos);
}

}  // namespace
