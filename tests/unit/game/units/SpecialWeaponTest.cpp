// The three special weapons on a stage-1 field with the wave clock stopped:
// what the Super bomb, the Laser shooter and the vortex do on arrival, to whom,
// how much and for how long.
#include <gtest/gtest.h>

#include <cmath>

#include "game/units/BombKinds.h"
#include "game/units/BombStats.h"
#include "game/units/Boos.h"
#include "tests/unit/game/units/UnitFixture.h"

namespace {

using engine::Vec2;

constexpr int kHuge = 100000000;

class SpecialWeaponTest : public UnitFixture {
  protected:
    // A weapon of `kind` launched as the director launches one, from the
    // bottom of the view (or `fromY`) straight up at `target`.
    Bombs* drop(int kind, int level, Vec2 target, float fromY = -1) {
        Bombs* w = Bombs::bombWithID(b.director, kind, level, target);
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        w->setPosition(target.x, fromY >= 0 ? fromY : 0.06f * 960);
        b.map->unitLayer()->addChild(w);
        b.director->bombList.add(w);
        return w;
    }
    // Units that take a long fire without dying.
    template <class U>
    U* tough(U* unit, int defence = 0) {
        unit->life = unit->maxLife = kHuge;
        unit->defence = defence;
        return unit;
    }
    Elements& base() { return *b.director->enemyBase(); }
    void toughBase() { base().life = base().maxLife = kHuge; }
};

TEST_F(SpecialWeaponTest, FactoryMakesTheThreeKindsAndRefusesOthers) {
    EXPECT_NE(dynamic_cast<Bomb_1*>(Bombs::bombWithID(b.director, 1, 1, {})), nullptr);
    EXPECT_NE(dynamic_cast<Bomb_2*>(Bombs::bombWithID(b.director, 2, 4, {})), nullptr);
    EXPECT_NE(dynamic_cast<Bomb_3*>(Bombs::bombWithID(b.director, 3, 10, {})), nullptr);
    EXPECT_EQ(Bombs::bombWithID(b.director, 0, 1, {}), nullptr);
    EXPECT_EQ(Bombs::bombWithID(b.director, 4, 1, {}), nullptr);
    EXPECT_EQ(Bombs::bombWithID(b.director, 1, 11, {}), nullptr);
    EXPECT_EQ(Bombs::bombWithID(b.director, 1, 1, {}, "img/no_such.png", Bombs::kImageFile),
              nullptr);
    // The level comes from save key 37 + kind; the tables are truncated.
    Data::SET_BOMB_LEVEL(2, 3);
    Bombs* laser = Bombs::bombWithID(b.director, 2, {100, 500});
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->level, 3);
    EXPECT_EQ(laser->damage, 20);
    EXPECT_EQ(laser->duration, 11);
    EXPECT_EQ(laser->targetPoint, (Vec2{100, 500}));
    const int vortexSeconds[] = {3, 4, 4, 5, 5, 6, 6, 7, 7, 7};
    for (int level = 1; level <= 10; ++level) {
        EXPECT_EQ(Bombs::bombWithID(b.director, 3, level, {})->duration, vortexSeconds[level - 1]);
        EXPECT_EQ(Bombs::bombWithID(b.director, 1, level, {})->duration, 0);
    }
}

TEST_F(SpecialWeaponTest, SuperBombHurtsEnemiesInItsRadiusAndTheBaseByHalf) {
    struct Case {
        int level;
        int damage;
        float radius;
    };
    for (const Case c : {Case{1, 500, 150}, Case{5, 5000, 190}, Case{10, 18000, 240}}) {
        restart();
        toughBase();
        const Vec2 blast{320, base().position().y - c.radius + 20};
        Enemys* in = tough(enemyAt({blast.x + c.radius - 1, blast.y}, 1, 1, true), 40);
        Enemys* out = tough(enemyAt({blast.x - c.radius - 1, blast.y}, 1, 1, true));
        Bombs* w = drop(1, c.level, blast, blast.y - 200);
        engine::Ptr<Bombs> keep(w);
        EXPECT_EQ(w->reach, c.radius);
        const float before = in->position().x - blast.x;
        run(20);
        ASSERT_EQ(w->parent(), nullptr) << "gone on arrival, level " << c.level;
        EXPECT_FALSE(b.director->bombList.contains(w));
        // The defence term of +-10 % of 40 may take up to 4 either way.
        EXPECT_NEAR(kHuge - in->life, c.damage, 4) << c.level;
        EXPECT_EQ(out->life, kHuge) << c.level;
        EXPECT_EQ(kHuge - base().life, c.damage / 2) << c.level;
        run(60);
        EXPECT_NEAR(in->position().x - blast.x - before, Bomb_1::kHitForce, 1.5f) << c.level;
    }
}

TEST_F(SpecialWeaponTest, SuperBombOutOfReachOfTheBaseSparesIt) {
    toughBase();
    drop(1, 1, {320, base().position().y - 151});
    run(200);
    EXPECT_EQ(base().life, kHuge);
}

TEST_F(SpecialWeaponTest, SuperBombKillsEveryoneInReachEvenAsTheListShrinks) {
    // Five weak enemies in a row: each death shifts the list under the loop.
    std::vector<Enemys*> row;
    for (int i = 0; i < 5; ++i) row.push_back(enemyAt({300.0f + 10 * i, 700}, 1, 1, true));
    drop(1, 10, {320, 700});
    run(60);
    EXPECT_TRUE(b.director->enemyList.empty());
    EXPECT_EQ(b.director->killCount(), 5);
}

TEST_F(SpecialWeaponTest, LaserBurnsTheBandRawEveryFrameForItsDuration) {
    struct Case {
        int level;
        int perFrame;
        int seconds;
        int band;
    };
    for (const Case c : {Case{1, 10, 7, 70}, Case{10, 70, 25, 88}}) {
        restart();
        toughBase();
        const float line = base().position().y;
        // Defence would take up to 100 a hit; the beam ignores it.
        Enemys* inside = tough(enemyAt({40, line - (c.band - 1)}, 1, 1, true), 1000);
        Enemys* edge = tough(enemyAt({600, line + c.band}, 1, 1, true));
        auto* laser = static_cast<Bomb_2*>(drop(2, c.level, {320, line}));
        engine::Ptr<Bomb_2> keep(laser);
        int frames = 0;
        while (!laser->active && frames < 2000) {
            run(1);
            ++frames;
        }
        ASSERT_TRUE(laser->active) << c.level;
        EXPECT_TRUE(b.director->bulletList.contains(laser));
        EXPECT_EQ(laser->reach, c.band);
        // The halves stand at the two edges of the field, on the line.
        EXPECT_NEAR(laser->halfA->position().x, 20, 0.5f);
        EXPECT_NEAR(laser->halfB->position().x, 620, 0.5f);
        EXPECT_NEAR(laser->halfB->position().y, line, 0.5f);
        const engine::Ptr<engine::Sprite> half = laser->halfA;
        int burning = 0;
        while (laser->active && burning < 3000) {
            run(1);
            ++burning;
        }
        EXPECT_NEAR(burning, c.seconds * 30, 1) << c.level;
        const int burnt = kHuge - inside->life;
        EXPECT_EQ(burnt % c.perFrame, 0) << c.level;
        EXPECT_NEAR(burnt / c.perFrame, c.seconds * 30, 1) << c.level;
        EXPECT_EQ(edge->life, kHuge) << c.level;
        EXPECT_EQ(kHuge - base().life, burnt / c.perFrame * (c.perFrame / 2)) << c.level;
        EXPECT_FALSE(b.director->bulletList.contains(laser));
        run(10);
        EXPECT_EQ(laser->parent(), nullptr);
        EXPECT_EQ(half->parent(), nullptr);
    }
}

TEST_F(SpecialWeaponTest, VortexSwallowsBothSidesInItsBandAndCountsThem) {
    Data::SAVE(KEY_KILLS, "0");
    const float line = 900;
    Enemys* enemy = tough(enemyAt({100, line + 159}, 1, 1, true));
    FixedEnemy* guard = guardAt({500, line - 150}, 3, true);
    Boos* boss = place(Boos::initWithCode(b.director, 1), {320, line + 40}, true);
    Plains* tank = plainAt({200, line - 100}, 1, 1, true);
    Enemys* outside = enemyAt({320, line + 160}, 1, 1, true);
    Plains* safe = plainAt({320, line - 161}, 1, 1, true);
    ASSERT_TRUE(guard && boss);
    auto* vortex = static_cast<Bomb_3*>(drop(3, 1, {320, line}));
    engine::Ptr<Bomb_3> keep(vortex);
    run(1);
    EXPECT_EQ(vortex->speed, Bomb_3::kSpeed);
    EXPECT_EQ(vortex->reach, Bomb_3::kBand);
    int frames = 0;
    while (!vortex->active && frames < 500) {
        run(1);
        ++frames;
    }
    ASSERT_TRUE(vortex->active);
    run(1);
    for (Elements* captured : std::initializer_list<Elements*>{enemy, guard, boss, tank})
        EXPECT_TRUE(captured->dead) << captured->kind;
    EXPECT_FALSE(outside->dead);
    EXPECT_FALSE(safe->dead);
    // Falling in, nothing hurts them; they die when they reach the centre.
    EXPECT_EQ(enemy->life, kHuge);
    EXPECT_TRUE(b.director->enemyList.contains(enemy));
    run(45);
    EXPECT_LT(enemy->scale(), 0.1f);
    EXPECT_FALSE(b.director->enemyList.contains(enemy));
    EXPECT_FALSE(b.director->plainList.contains(tank));
    // A boss counts twice in the battle, once in the store.
    EXPECT_EQ(b.director->killCount(), 4);
    EXPECT_EQ(Data::LOAD(KEY_KILLS), 3);
    EXPECT_EQ(b.director->lossCount(), 1);
    EXPECT_FALSE(outside->dead);
    EXPECT_TRUE(b.director->enemyBase() && !b.director->enemyBase()->dead);
    // Level 1 holds for 3 s after opening, then the vortex goes.
    run(3 * 30 - 45);
    EXPECT_EQ(vortex->parent(), nullptr);
    EXPECT_FALSE(b.director->bulletList.contains(vortex));
}

TEST_F(SpecialWeaponTest, VortexVictimsDieOnceWhenTheBattleEndsDuringTheirFall) {
    for (int i = 0; i < 3; ++i) enemyAt({100.0f + 200 * i, 900}, 1, 1, true);
    auto* vortex = static_cast<Bomb_3*>(drop(3, 1, {320, 900}));
    engine::Ptr<Bomb_3> keep(vortex);
    while (!vortex->active) run(1);
    // The player wins just before they reach the centre, so they are still
    // on the field when their fall ends.
    run(36);
    base().setLife(base().life + 1, true);
    run(60);
    EXPECT_TRUE(b.director->hasEnded());
    EXPECT_EQ(b.director->killCount(), 3);
}

TEST_F(SpecialWeaponTest, PausingTheBattleHoldsTheWeaponsInFlightAndAtWork) {
    auto* vortex = static_cast<Bomb_3*>(drop(3, 1, {320, 600}));
    engine::Ptr<Bomb_3> keep(vortex);
    run(5);
    b.director->pauseGame();
    const Vec2 at = vortex->position();
    run(30);
    EXPECT_EQ(vortex->position(), at);
    b.director->resumeGame();
    while (!vortex->active) run(1);
    b.director->pauseGame();
    Enemys* late = enemyAt({320, 600}, 1, 1, true);
    run(6 * 30);
    EXPECT_FALSE(late->dead);
    EXPECT_EQ(vortex->parent(), b.map->unitLayer());
    b.director->resumeGame();
    run(2);
    EXPECT_TRUE(late->dead);
}

}  // namespace
