// A short campaign from a fresh save: the built-in player walks the title,
// home, upgrade screen, stage select, battles and results until stage 5 is
// won, and a second run of the same seed writes the same record, at 4x too.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/unit/host/desktop/TestFiles.h"

namespace {

nlohmann::json campaignOf(const std::filesystem::path& dir, const std::string& name,
                          int speed = 1) {
    const auto report = dir / (name + ".json");
    auto run = testfiles::runProgram("--headless --seed 7 --campaign-to 5 --frames 20000000" +
                                         std::string(" --speed ") + std::to_string(speed) +
                                         " --data-dir " + (dir / name).string() + " --report " +
                                         report.string(),
                                     dir);
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(testfiles::readFile(report));
}

TEST(CampaignScenario, AFreshSaveReachesStageSixTheSameWayTwice) {
    auto dir = testfiles::scratchDir();
    nlohmann::json first = campaignOf(dir, "first");
    const nlohmann::json& campaign = first["campaign"];
    ASSERT_TRUE(campaign["finished"]) << campaign.dump(1);
    const nlohmann::json& stages = campaign["stages"];
    ASSERT_GE(stages.size(), 5u);
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(stages[stage - 1]["stage"], stage);
        EXPECT_TRUE(stages[stage - 1]["won"]);
    }
    // It shopped with its gems, and the scenes it passed are the real ones.
    int64_t spent = 0;
    for (const auto& s : stages) spent += s["gemsSpent"].get<int64_t>();
    EXPECT_GT(spent, 0);
    const auto& scenes = first["scenes"];
    EXPECT_EQ(scenes[0], "MainMenuScene");
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "SpaceStationScene"), scenes.end());

    EXPECT_EQ(campaignOf(dir, "second").dump(), first.dump());
    // At 4x the same battles are played, in fewer shown frames.
    nlohmann::json fast = campaignOf(dir, "fast", 4);
    EXPECT_EQ(fast["campaign"].dump(), first["campaign"].dump());
    EXPECT_EQ(fast["battles"].dump(), first["battles"].dump());
}

TEST(CampaignScenario, WantsAFreshSaveInAFolderOfItsOwn) {
    auto dir = testfiles::scratchDir();
    auto noFolder = testfiles::runProgram("--headless --campaign", dir);
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_NE(noFolder.err.find("--data-dir"), std::string::npos) << noFolder.err;

    const auto save = dir / "played";
    auto once = testfiles::runProgram("--headless --frames 5 --data-dir " + save.string(), dir);
    ASSERT_EQ(once.status, 0) << once.err;
    auto again = testfiles::runProgram("--headless --campaign --data-dir " + save.string(), dir);
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.err.find("fresh save"), std::string::npos) << again.err;
}

}  // namespace
