// The title and the home base played with keys alone, as a keyboard or a game
// controller gives them: the focus ring walks the buttons in reading order
// and Enter presses the one in it. TA_CAPTURE_DIR keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"
#include "tests/unit/game/screens/home/FirstStartSave.h"
#include "tests/unit/host/desktop/TestFiles.h"

namespace {

std::filesystem::path pictures(const std::filesystem::path& dir) {
    const char* keep = std::getenv("TA_CAPTURE_DIR");
    return keep ? std::filesystem::path(keep) : dir;
}

TEST(KeyFocusScenario, TheKeysWalkTheTitleAndTheHomeBaseAndEnterPresses) {
    auto dir = testfiles::scratchDir();
    testfiles::openFirstStartSave(dir);
    if (HasFatalFailure()) return;
    Data::SAVE(KEY_FIRST_BATTLE_DONE, "1");
    Data::SAVE(KEY_OPEN_STAGE_SELECT, "0");
    engine::SettingsStore::shared().flush();
    const auto shots = pictures(dir);
    testfiles::writeFile(dir / "keys.txt",
                         "40 key down\n"  // the ring appears on PLAY
                         "42 shot title-play.png\n"
                         "44 key down\n46 key down\n48 key up\n"  // HELP, OPTIONS, back to HELP
                         "50 shot title-help.png\n"
                         "52 key up\n54 key enter\n"  // PLAY, pressed
                         "180 key down\n"  // the home base's buttons are in once the roof is down
                         "182 shot home-first.png\n"
                         "184 key right\n186 key right\n"
                         "188 shot home-right.png\n"
                         "190 key enter\n"
                         "250 key down\n"  // the stage select: the ring on STAGE - 1
                         "252 shot select.png\n"
                         // FIGHT! is the lowest button: downs past it stay on it.
                         "254 key down\n"
                         "256 key down\n"
                         "258 key down\n"
                         "260 key down\n"
                         "262 key down\n"
                         "264 key down\n"
                         "266 key down\n"
                         "268 key down\n"
                         "272 key enter\n");
    auto run = testfiles::runProgram("--headless --lang en --frames 330 --seed 3 --report " +
                                         (dir / "r.json").string() + " --data-dir " + dir.string() +
                                         " --script " + (dir / "keys.txt").string() +
                                         " --shots-dir " + shots.string(),
                                     dir);
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    // PLAY, then BATTLE on the home base, then FIGHT! on the stage select: a
    // wrong order would have pressed another button and stopped on the way.
    EXPECT_EQ(report["scenes"],
              nlohmann::json({"MainMenuScene", "LoadingScene", "SpaceStationScene", "LoadingScene",
                              "BattleScene"}));
}

}  // namespace
