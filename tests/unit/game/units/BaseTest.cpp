/*
 * Checks the two headquarters units: the life each gets for a stage, and what happens when the
 * enemy's falls. The second test puts a recording view into the battle's director, damages the
 * base through setLife, then steps frames. Life bars and menu switches are read back from the
 * view, the outcome from the director, and the explosions from the base's siblings in the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/units/Base.h"
#include "game/units/BattleView.h"
#include "game/units/Explode.h"
#include "tests/unit/game/units/UnitFixture.h"

namespace {

struct Progress {
    int side, maxLife, life;
    // Lets EXPECT_EQ compare single reports and whole vectors of them.
    bool operator==(const Progress&) const = default;
};

// The HUD part of a battle's view, recording what it is shown.
class FakeHud : public BattleView {
  public:
    void showStationLife(int side, int maxLife, int life) override {
        bars.push_back({side, maxLife, life});
    }
    void setPauseEnabled(bool canTouch) override { menuSwitches.push_back(canTouch); }
    std::vector<Progress> bars;
    std::vector<bool> menuSwitches;
};

using BaseTest = UnitFixture;

TEST_F(BaseTest, HeadquartersLifeByStage) {
    struct Case {
        int stage, player, enemy;
    };
    // Past the 50 missions both tables hold their last value.
    const Case cases[] = {{1, 600, 600},         {11, 43000, 43000},    {12, 53000, 55000},
                          {25, 180000, 330000},  {26, 190000, 360000},  {49, 690000, 1350000},
                          {50, 720000, 1400000}, {60, 720000, 1400000}, {0, 600, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Base_1* player = Base_1::layer(c.stage);
        Base_2* enemy = Base_2::layer(c.stage);
        ASSERT_NE(player, nullptr);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(player->life, c.player);
        EXPECT_EQ(player->maxLife, c.player);
        EXPECT_EQ(enemy->life, c.enemy);
        EXPECT_EQ(player->hudSide, 1);
        EXPECT_EQ(enemy->hudSide, 0);
    }
}

TEST_F(BaseTest, AFallenHeadquartersBurnsEndsTheBattleOnceAndIgnoresLaterHits) {
    auto view = std::make_unique<FakeHud>();
    // The director takes ownership of the view below, so this raw pointer is valid only while the
    // director keeps it.
    FakeHud* hud = view.get();
    b.director->setView(std::move(view));
    b.director->scheduleUpdate();
    Elements* base = b.director->enemyBase();
    const int full = base->maxLife;
    base->setLife(100, false);  // no defence term
    ASSERT_EQ(hud->bars.size(), 1u);
    EXPECT_EQ(hud->bars.back(), (Progress{0, full, full - 100}));
    EXPECT_FALSE(b.director->hasEnded());

    // The first hit left full - 100, so this amount exceeds the remaining life by 100.
    base->setLife(full, true);
    EXPECT_TRUE(base->dead);
    EXPECT_TRUE(b.director->hasEnded());
    EXPECT_EQ(hud->menuSwitches, std::vector<bool>{false});
    // Copies, not references: the later hit must be compared with the state at the fall.
    const auto bars = hud->bars;
    const int lifeAtFall = base->life;
    base->setLife(500, false);
    EXPECT_EQ(base->life, lifeAtFall);
    EXPECT_EQ(hud->bars, bars);
    EXPECT_EQ(hud->menuSwitches.size(), 1u);
    // It keeps bursting, one explosion every 0.4 s.
    const auto explosions = [&] {
        int n = 0;
        // The cast yields null for other children, so each Explode adds 1 and anything else 0.
        for (const auto& child : base->parent()->children())
            n += dynamic_cast<Explode*>(child.get()) != nullptr;
        return n;
    };
    // The first burst comes from setLife itself, before any frame has run.
    EXPECT_EQ(explosions(), 1);
    run(12);
    EXPECT_EQ(explosions(), 2);
    run(12);
    EXPECT_EQ(explosions(), 2);           // the first has played out
    EXPECT_EQ(b.director->winner(), -1);  // the result comes 1.2 s after the fall
    // 12 frames make 0.4 s, so 24 were 0.8 s, short of the 1.2 s; these 30 bring it to 1.8 s.
    run(30);
    EXPECT_EQ(b.director->winner(), 0);
}

}  // namespace
