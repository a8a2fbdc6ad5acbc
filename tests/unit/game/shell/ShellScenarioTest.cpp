// The real program: a scripted tap on PLAY goes home through the loading
// scene, and the language flag reaches the save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"
#include "tests/unit/host/desktop/TestFiles.h"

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

// Before the first win each start sets up a new game again, but the language
// and volumes the player chose are theirs: a plain start after `--lang zh`
// stays Chinese (an English locale notwithstanding) and a silenced music stays silent.
TEST(ShellScenario, SettingsChosenBeforeTheFirstWinStay) {
    auto dir = testfiles::scratchDir();
    const std::string flags = "--headless --frames 5 --data-dir " + dir.string();
    setenv("LC_ALL", "en_US.UTF-8", 1);
    auto first = testfiles::runProgram(flags + " --lang zh", dir);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string file = (dir / engine::SettingsStore::kFileName).string();
    engine::SettingsStore::shared().open(file);
    Data::SAVE(KEY_MUSIC_VOLUME, "0");
    ASSERT_TRUE(engine::SettingsStore::shared().flush());
    auto second = testfiles::runProgram(flags, dir);
    unsetenv("LC_ALL");
    ASSERT_EQ(second.status, 0) << second.err;
    engine::SettingsStore::shared().open(file);
    EXPECT_EQ(Data::LOAD(KEY_FIRST_BATTLE_DONE), 0);
    EXPECT_EQ(Data::LOAD(KEY_LANGUAGE), LAN_CHINESE);
    EXPECT_EQ(Data::LOAD(KEY_MUSIC_VOLUME), 0);
    EXPECT_EQ(Data::LOAD(KEY_SFX_VOLUME), 100);
}

// PLAY at frame 60 starts a fade to the loading scene that still runs at
// frame 66: the report names the scene being entered, not the fade.
TEST(ShellScenario, ARunEndingDuringAFadeReportsTheSceneBeingEntered) {
    auto dir = testfiles::scratchDir();
    testfiles::writeFile(dir / "play.txt", "60 tap 320 373\n");
    auto run = testfiles::runProgram("--headless --frames 66 --data-dir " + dir.string() +
                                         " --script " + (dir / "play.txt").string() + " --report " +
                                         (dir / "r.json").string(),
                                     dir);
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    EXPECT_EQ(report["scene"], "LoadingScene");
    EXPECT_EQ(report["scenes"], nlohmann::json({"MainMenuScene", "LoadingScene"}));
}

TEST(ShellScenario, QuittingThroughTheQuitWindowStillWritesTheReport) {
    auto dir = testfiles::scratchDir();
    // The back key on the title opens the quit window; its OK sits at (W/2, 0.48 H).
    testfiles::writeFile(dir / "quit.txt", "40 back\n70 tap 320 457\n");
    auto run = testfiles::runProgram("--headless --frames 300 --seed 5 --data-dir " + dir.string() +
                                         " --script " + (dir / "quit.txt").string() + " --report " +
                                         (dir / "r.json").string(),
                                     dir);
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    EXPECT_EQ(report["scene"], "MainMenuScene");
    EXPECT_LT(report["frames"].get<int>(), 80);
}

// What is drawn never changes what happens: the same seed and script give the
// same report with no pixels, with the software renderer and in a real window
// (less the window's frame timing).
TEST(ShellScenario, ReportIsTheSameWhateverDraws) {
    auto dir = testfiles::scratchDir();
    testfiles::writeFile(dir / "play.txt", "60 tap 320 373\n");
    testfiles::writeFile(dir / "play_shot.txt", "60 tap 320 373\n100 shot home.png\n");
    auto runWith = [&](const std::string& name, const std::string& mode,
                       const std::string& script) {
        auto data = dir / name;
        auto run = testfiles::runProgram(
            mode + " --frames 140 --seed 9 --data-dir " + data.string() + " --script " +
                (dir / script).string() + " --report " + (dir / (name + ".json")).string(),
            dir);
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        return testfiles::readFile(dir / (name + ".json"));
    };
    std::string plain = runWith("null", "--headless", "play.txt");
    EXPECT_EQ(runWith("software", "--headless", "play_shot.txt"), plain);
    EXPECT_TRUE(std::filesystem::exists(dir / "home.png"));
    if (std::getenv("DISPLAY")) {
        // A window adds its frame timing, which is wall time; the rest must match.
        // Sized as asked: a first window would fit itself to the display.
        auto window = nlohmann::json::parse(runWith("window", "--size 640x960", "play.txt"));
        EXPECT_TRUE(window.contains("frameTiming"));
        window.erase("frameTiming");
        EXPECT_EQ(window, nlohmann::json::parse(plain));
    }
}

}  // namespace
