// The real program from the title to the home base, where the player picks the
// Heavy tank on the build bar and raises it one level through the confirmation.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"
#include "tests/unit/game/screens/home/FirstStartSave.h"
#include "tests/unit/host/desktop/TestFiles.h"

namespace {

TEST(UpgradeScenario, AHeavyTankLevelBoughtAtHomeIsSaved) {
    auto dir = testfiles::scratchDir();
    testfiles::openFirstStartSave(dir);
    if (HasFatalFailure()) return;
    engine::SettingsStore& store = engine::SettingsStore::shared();
    Data::SAVE(KEY_FIRST_BATTLE_DONE, "1");
    Data::SAVE(KEY_OPEN_STAGE_SELECT, "0");
    Data::SAVE(KEY_GEMS, "1000");
    Data::SET_HAVE_PLAIN(2, true);
    // The tours seen already: their tips would hold the taps.
    Data::SET_PLAIN_IS_NEW(2, false);
    for (int flag = 2; flag <= 5; ++flag) Data::SET_HAVE_TUTORIAL(flag, true);
    store.flush();

    // PLAY; the Heavy tank's button on the bar; the tank panel's UPGRADE; the
    // confirmation's UPGRADE.
    testfiles::writeFile(dir / "home.txt",
                         "60 tap 320 373\n130 tap 161 66\n160 tap 320 267\n180 shot tip.png\n"
                         "185 tap 320 280\n");
    auto run = testfiles::runProgram("--headless --frames 220 --data-dir " + dir.string() +
                                         " --script " + (dir / "home.txt").string(),
                                     dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "tip.png"));
    store.open((dir / engine::SettingsStore::kFileName).string());
    EXPECT_EQ(Data::GET_PLAIN_LEVEL(2), 2);
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 450);
    EXPECT_EQ(Data::GET_PLAIN_LEVEL(1), 1);
}

}  // namespace
