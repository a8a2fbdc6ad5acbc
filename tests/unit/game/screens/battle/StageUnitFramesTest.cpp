// The frames a battle keeps of the enemy atlas cover everything its mission
// can really field: the waves, guards and boss are drawn many times over with
// the game's own draws, and every frame they ask for must be in the list.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "game/art/UnitArt.h"
#include "game/battle/MissionTables.h"
#include "game/battle/MissionWaves.h"
#include "game/screens/battle/MissionLayouts.h"
#include "game/screens/battle/StageUnitFrames.h"

namespace {

TEST(StageUnitFrames, EveryUnitAMissionCanFieldHasItsFrames) {
    constexpr int kDraws = 200;
    engine::Random random(18);
    const uint64_t gameSeed = 0;
    // Mission 51 stands for every number past the table: they share its last row.
    for (int mission = 1; mission <= kMissions + 1; ++mission) {
        SCOPED_TRACE(mission);
        const std::vector<std::string> kept = stageUnitFrames(mission);
        auto expectKept = [&kept](const std::string& frame) {
            EXPECT_TRUE(std::binary_search(kept.begin(), kept.end(), frame)) << frame;
        };
        for (int wave = 1; wave <= kWavesPerMission; ++wave) {
            for (int i = 0; i < kDraws; ++i) {
                // As the director draws them: kind and level in calls of their own.
                const int kind = getCodeAndLv(mission, wave, random).kind;
                const int level = getCodeAndLv(mission, wave, random).level;
                expectKept(enemyBodyFrame(kind, level));
                expectKept(enemyGunFrame(kind, level));
            }
        }
        engine::Random::game().setSeed(gameSeed + static_cast<uint64_t>(mission));
        for (int i = 0; i < kDraws / 4; ++i) {
            for (const GuardPlacement& g : MissionLayouts::drawGuards(mission)) {
                expectKept(guardBodyFrame(std::max(1, g.kind)));
                expectKept(guardGunFrame(std::max(1, g.kind)));
            }
        }
        if (const int boss = MISSION_BOOS_TIMER(mission, random).kind; boss > 0) {
            expectKept(bossBodyFrame(boss));
            if (auto gun = bossGunFrame(boss)) expectKept(*gun);
        }
        // A stage keeps a few kinds, never the whole atlas.
        EXPECT_LT(kept.size(), 60u);
    }
}

}  // namespace
