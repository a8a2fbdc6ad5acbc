// The real program with a save that owns a medal: PLAY, MEDAL on the home
// layer, GET BONUS on the second entry, OK, back: the taps land where the
// window puts its buttons, and the save shows the bonus paid.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"
#include "tests/unit/game/screens/home/FirstStartSave.h"
#include "tests/unit/host/desktop/TestFiles.h"

namespace {

TEST(MedalScenario, TheBonusOfAnOwnedMedalIsCollectedByTapsFromTheHomeLayer) {
    auto dir = testfiles::scratchDir();
    testfiles::openFirstStartSave(dir, "--lang en");
    if (HasFatalFailure()) return;
    engine::SettingsStore& store = engine::SettingsStore::shared();
    Data::SAVE(KEY_FIRST_BATTLE_DONE, "1");
    Data::SET_HAVE_TUTORIAL(1, true);
    Data::SAVE(KEY_OPEN_STAGE_SELECT, "0");
    Data::SAVE(KEY_GEMS, "500");
    Data::SET_HAVE_MEDAL(1, true);
    Data::SET_HAVE_MEDAL_BONUS(1, true);
    Data::SET_HAVE_MEDAL(2, true);
    store.flush();

    // MEDAL at (0.2 W, H - 50); the second entry's GET BONUS once the list is
    // on its first page; OK in the popup; the back arrow at the top right.
    testfiles::writeFile(dir / "medal.txt",
                         "60 tap 320 373\n130 tap 128 910\n230 tap 518 592\n290 tap 320 360\n"
                         "330 tap 596 932\n");
    auto run = testfiles::runProgram("--headless --frames 400 --lang en --report " +
                                         (dir / "r.json").string() + " --data-dir " + dir.string() +
                                         " --script " + (dir / "medal.txt").string(),
                                     dir);
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    EXPECT_EQ(report["scene"], "SpaceStationScene");
    store.open((dir / engine::SettingsStore::kFileName).string());
    EXPECT_TRUE(Data::GET_HAVE_MEDAL_BONUS(2));
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 1500);
}

}  // namespace
