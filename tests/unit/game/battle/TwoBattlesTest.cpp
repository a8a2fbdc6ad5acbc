// Two battles in one process, each with its own context (random sources, save
// store, scene), advanced by the same frames: each must end up exactly as it
// does when it runs alone, and neither may draw from the process-wide source.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/platform/SettingsStore.h"
#include "game/units/TankStats.h"
#include "tests/unit/game/battle/BattleTestSupport.h"

namespace {

constexpr int kFrames = 3000;
constexpr int kTankLevel = 8;
constexpr int kGoldRate = 12;

// One battle and everything it owns apart from the engine's frame loop.
struct Side {
    // A copy of the process-wide save to play on, in a file of its own.
    Side(int stage, uint64_t seed, const std::string& file) : random(seed), visual(seed + 1) {
        save.open(file);
        engine::SettingsStore& shared = engine::SettingsStore::shared();
        for (const std::string& key : shared.keys()) save.setString(key, shared.getString(key));
        BattleContext c = BattleContext::standard();
        c.random = &random;
        c.visual = &visual;
        c.stage = stage;
        c.save = &save;
        c.levelEnded = [this](const std::string& level, bool won) {
            levelsEnded.push_back(level + (won ? " won" : " lost"));
        };
        scene = engine::Scene::create();
        battle = buildBattle(scene.get(), std::move(c));
        scene->onEnter();
    }
    ~Side() { scene->onExit(); }

    // Orders the next kind in turn whenever the gold pays for it, as a player would.
    void order() {
        const int cost = tankTableRow(next, SaveData(save).plainLevel(next))->goldCost;
        if (battle.bag->gold() - spent < cost) return;
        battle.director->createPlain(next);
        spent += cost;
        next = next % 6 + 1;
    }

    std::string summary() {
        const BattleReport r = reportOf(battle);
        std::ostringstream out;
        out << "stage " << r.stage << " " << r.outcome << " frames " << r.frames << " kills "
            << r.kills << " losses " << r.losses << " waves " << r.wavesBegun << " boss "
            << r.bossCreated << " enemies " << r.enemiesCreated << " gold " << r.gold << " peaks "
            << r.peakPlains << "/" << r.peakEnemies << "/" << r.peakBullets << "/" << r.peakMakers
            << "/" << r.peakEffects << "/" << r.peakBombs << " saved kills "
            << SaveData(save).load(KEY_KILLS) << " gems " << SaveData(save).load(KEY_GEMS);
        for (const std::string& level : levelsEnded) out << " | " << level;
        return out.str();
    }

    engine::SettingsStore save;
    engine::Random random;
    engine::Random visual;
    engine::Ptr<engine::Scene> scene;
    Battle battle;
    int spent = 0;
    int next = 1;
    std::vector<std::string> levelsEnded;
};

class TwoBattlesTest : public BattleFixture {
  protected:
    // Runs the battles of `stages` side by side, frame by frame, and sums each up.
    std::vector<std::string> runTogether(const std::vector<int>& stages) {
        engine::Director::instance().reset();
        engine::Director::instance().runWithScene(engine::Scene::create());
        std::vector<std::unique_ptr<Side>> sides;
        for (int stage : stages) {
            const std::string file = dir.file("side-" + std::to_string(++files_) + ".dat");
            sides.push_back(std::make_unique<Side>(stage, 100 + stage, file));
        }
        for (int f = 0; f < kFrames; ++f) {
            for (auto& side : sides) side->order();
            engine::Director::instance().tick(nullptr);
        }
        std::vector<std::string> out;
        for (auto& side : sides) out.push_back(side->summary());
        return out;
    }

  private:
    int files_ = 0;
};

TEST_F(TwoBattlesTest, InterleavedBattlesEndAsEachDoesAlone) {
    // Stage 10 brings its boss, so the boss warning and boss kills take part.
    const int first = 3, second = 10;
    for (int kind = 1; kind <= 6; ++kind) Data::SET_PLAIN_LEVEL(kind, kTankLevel);
    Data::SAVE(KEY_GOLD_RATE_LEVEL, Data::i2s(kGoldRate));
    engine::Random::game().setSeed(99);
    const std::string firstAlone = runTogether({first})[0];
    const std::string secondAlone = runTogether({second})[0];
    const std::vector<std::string> together = runTogether({first, second});
    EXPECT_EQ(together[0], firstAlone);
    EXPECT_EQ(together[1], secondAlone);
    // Something happened in each: this is no comparison of two idle fields.
    EXPECT_EQ(firstAlone.find(" kills 0 "), std::string::npos) << firstAlone;
    EXPECT_EQ(secondAlone.find(" kills 0 "), std::string::npos) << secondAlone;
    // Neither battle touched the process-wide source of play.
    engine::Random fresh(99);
    EXPECT_EQ(engine::Random::game().next32(), fresh.next32());
}

}  // namespace
