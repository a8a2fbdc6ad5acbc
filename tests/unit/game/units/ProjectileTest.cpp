/*
 * Checks where shots burst, whom their splash reaches, which target they choose, and how magnetic
 * chains and missile volleys branch into further shots. A typical test places a shooter and
 * victims, creates a shot, sets its position and adds it to the unit layer. It then either calls
 * hurt or bomb by hand, with the shot's own update unscheduled so that it cannot act by itself, or
 * lets frames run. Damage is read as life lost from the large value dummy gives, and Shots objects
 * gather the beams and missiles a shot sends out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/units/BulletTables.h"
#include "game/units/EnemyBullet.h"
#include "game/units/P_Bullet_3.h"
#include "game/units/P_Bullet_4.h"
#include "game/units/P_Bullet_5.h"
#include "game/units/P_Bullet_6.h"
#include "game/units/P_Bullet_6_child.h"
#include "tests/unit/game/units/UnitFixture.h"

namespace {

using engine::Vec2;

// Large enough to outlast the hits in these tests, yet well inside int, so a comparison with
// kTough shows whether a unit was touched at all.
constexpr int kTough = 1 << 28;

class ProjectileTest : public UnitFixture {
  protected:
    // A unit that takes hits without dying and stays where it is put.
    template <class U>
    U* dummy(U* unit) {
        unit->life = unit->maxLife = kTough;
        // Without defence a hit costs its full power, which lets a test expect exactly kTough -
        // 100.
        unit->defence = 0;
        return unit;
    }
};

// Every splash radius, and who it pushes: victims just inside and just
// outside, and the headquarters just inside.
TEST_F(ProjectileTest, SplashRadiiAndTheHeavyShellsMissingPush) {
    struct Case {
        const char* what;
        bool enemyShooter;
        int kind;
        int level;
        float radius;
        bool pushes;
    };
    const Case cases[] = {
        {"Light shell", false, 1, 1, 30, true},     {"Heavy shell", false, 2, 7, 30, false},
        {"missile level 1", false, 3, 1, 63, true}, {"missile level 15", false, 3, 15, 105, true},
        {"Magnetic shell", false, 5, 4, 30, true},  {"Super missile", false, 6, 9, 30, true},
        {"enemy shell", true, 1, 3, 30, true},      {"enemy missile", true, 2, 3, 30, true},
    };
    const Vec2 at{320, 1500};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Elements* shooter = c.enemyShooter
                                ? static_cast<Elements*>(enemyAt({320, 700}, c.kind, c.level, true))
                                : plainAt({320, 700}, c.kind, c.level, true);
        // For a radius of 30 the inside victim stands at x = 349 and the outside one at x = 289,
        // one point either side of the limit.
        Elements* inside =
            c.enemyShooter
                ? static_cast<Elements*>(dummy(plainAt(at + Vec2{c.radius - 1, 0}, 1, 1, true)))
                : dummy(enemyAt(at + Vec2{c.radius - 1, 0}, 1, 1, true));
        Elements* outside =
            c.enemyShooter
                ? static_cast<Elements*>(dummy(plainAt(at + Vec2{-c.radius - 1, 0}, 1, 1, true)))
                : dummy(enemyAt(at + Vec2{-c.radius - 1, 0}, 1, 1, true));
        // The headquarters is shared by the cases, so its place and life are set afresh each time.
        // It goes above the burst, clear of the two victims.
        Elements* base = shooter->defaultTarget;
        base->setPosition(at + Vec2{0, c.radius - 1});
        base->life = base->maxLife = kTough;
        shooter->target = inside;
        // A kind 6 tank fires a P_Bullet_6, which launches the missiles. The burst belongs to the
        // child, so one is built directly here.
        if (c.kind == 6 && !c.enemyShooter) {
            P_Bullet_6_child* m =
                P_Bullet_6_child::bullet(shooter, "p_bullet_6_9.png", 16, 500, inside);
            ASSERT_NE(m, nullptr);
            m->setPosition(at);
            b.map->unitLayer()->addChild(m);
            m->unscheduleUpdate();
            m->hurt();
        } else {
            Bullets* shot = Bullets::initWithCodeAndLv(shooter, inside);
            ASSERT_NE(shot, nullptr);
            shot->setPosition(at);
            b.map->unitLayer()->addChild(shot);
            shot->unscheduleUpdate();
            // Cancels flight actions and puts the shot back on the blast point, since the victims
            // are placed to within one point of the radius.
            shot->stopAllActions();
            shot->setPosition(at);
            shot->hurt();
        }
        EXPECT_LT(inside->life, kTough);
        EXPECT_EQ(outside->life, kTough);
        EXPECT_LT(base->life, kTough);
        // Taken after the hit but before frames run, because the push plays out over the following
        // frames. The victim stands to the right, so a push away from the burst raises x.
        const Vec2 before = inside->position();
        run(10);
        EXPECT_NEAR(inside->position().x - before.x, c.pushes ? 1.0f : 0.0f, 1e-3);
        // Clears the units so that they cannot be hit in the next case, which uses the same spot.
        for (Elements* u : {shooter, inside, outside}) u->die();
        run(10);
    }
}

// The first victim in list order dies and leaves the list: the others in
// reach are still hit, once each, and one just out of reach is not.
TEST_F(ProjectileTest, SplashHitsEveryoneInReachWhileVictimsDie) {
    const Vec2 at{320, 1500};
    Enemys* frail = enemyAt(at + Vec2{5, 0}, 1, 1, true);
    // One hit point means the 100 damage kills this unit while the splash is still working through
    // the list.
    frail->life = 1;
    frail->defence = 0;
    Enemys* near = dummy(enemyAt(at + Vec2{0, 20}, 1, 1, true));
    Enemys* away = dummy(enemyAt(at + Vec2{0, 31}, 1, 1, true));
    Enemys* edge = dummy(enemyAt(at + Vec2{-29, 0}, 1, 1, true));
    Bullets::splashAt(&b.director->enemyList, nullptr, at, 30, 100, false, at);
    EXPECT_TRUE(frail->dead);
    // Exactly 100 lost shows a single hit; a unit struck twice as the list shifted would have lost
    // 200.
    EXPECT_EQ(near->life, kTough - 100);
    EXPECT_EQ(edge->life, kTough - 100);
    EXPECT_EQ(away->life, kTough);
}

// The nearest living unit inside the field's band, the first in list order
// on a tie; the fallback only when no unit is nearer.
TEST_F(ProjectileTest, NearestTargetSkipsTheDeadAndTheOffFieldAndKeepsTheFirstOfATie) {
    const float h = engine::Director::instance().designSize().height;
    const Vec2 from{320, 1500};
    Enemys* offField = enemyAt({320, 0.25f * h}, 1, 1, true);
    Enemys* fallen = enemyAt(from + Vec2{0, 10}, 1, 1, true);
    Enemys* first = enemyAt(from + Vec2{-40, 0}, 1, 1, true);
    Enemys* tie = enemyAt(from + Vec2{40, 0}, 1, 1, true);
    Enemys* far = enemyAt(from + Vec2{0, 300}, 1, 1, true);
    // Only the flag is set, so the unit stays in the list. At 10 points it is the nearest, and
    // must be skipped for being dead.
    fallen->dead = true;
    const auto& list = b.director->enemyList;
    Elements* base = b.director->enemyBase();
    // At 60 points the fallback loses to the units 40 points away; moved to 39 below, it wins.
    base->setPosition(from + Vec2{0, 60});
    EXPECT_EQ(Bullets::nearestTarget(&list, base, from, h), first);
    EXPECT_EQ(Bullets::nearestTarget(&list, nullptr, from, h), first);
    base->setPosition(from + Vec2{0, 39});
    EXPECT_EQ(Bullets::nearestTarget(&list, base, from, h), base);
    // Even at distance zero the unit off the field is not chosen. The tied pair is equally far
    // from here too, so the first one wins again.
    EXPECT_EQ(Bullets::nearestTarget(&list, nullptr, offField->position(), h), first);
    EXPECT_EQ(Bullets::nearestTarget(&list, nullptr, far->position(), h), far);
    (void)tie;
}

TEST_F(ProjectileTest, ShellBurstsWhereItsTargetStoodAtLaunch) {
    Enemys* shooter = enemyAt({320, 1600}, 1, 3, true);
    Plains* moved = dummy(plainAt({320, 1400}, 1, 1, true));
    shooter->target = moved;
    Bullets* shell = Bullets::initWithCodeAndLv(shooter, moved);
    ASSERT_NE(dynamic_cast<EnemyBullet*>(shell), nullptr);
    EXPECT_EQ(shell->type, kEnemyShell);
    shell->setPosition(shooter->position());
    b.map->unitLayer()->addChild(shell);
    // The target steps 200 points aside after launch and another tank takes its old place, so
    // whichever loses life shows where the shell was heading.
    moved->setPosition(520, 1400);
    Plains* standing = dummy(plainAt({320, 1400}, 1, 1, true));
    run(40);
    EXPECT_EQ(moved->life, kTough);
    EXPECT_LT(standing->life, kTough);
    EXPECT_FALSE(b.director->bulletList.contains(shell));
}

TEST_F(ProjectileTest, EnemyLaserStrikesAtOnceAndSplashesWhereItWasFired) {
    Enemys* shooter = enemyAt({320, 1600}, 4, 5, true);
    Plains* target = dummy(plainAt({320, 1300}, 1, 1, true));
    // This tank is 25 points from the shooter but about 301 from the target, so only a splash
    // centred on the firing point can reach it.
    Plains* nearShooter = dummy(plainAt({345, 1600}, 1, 1, true));
    shooter->target = target;
    Bullets* laser = Bullets::initWithCodeAndLv(shooter, target);
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->type, kEnemyLaser);
    laser->setPosition(shooter->position());
    b.map->unitLayer()->addChild(laser);
    // No frame has run since the laser was added, so the damage must come with the adding itself.
    EXPECT_LT(target->life, kTough);
    EXPECT_LT(nearShooter->life, kTough);
    // The flash fades for 0.8 s, then shot and flash are gone.
    EXPECT_TRUE(b.director->bulletList.contains(laser));
    // At 30 frames a second the 0.8 s fade takes 24 frames, with two to spare.
    run(26);
    EXPECT_FALSE(b.director->bulletList.contains(laser));
}

// The chain's reach and count by level: eight enemies stand just inside the
// reach, one just outside; the shell's own target is never chained.
TEST_F(ProjectileTest, MagneticChainCountAndRadiusByLevel) {
    struct Case {
        int level;
        float radius;
        int count;
    };
    const Case cases[] = {{1, 220, 2}, {3, 260, 3},  {5, 300, 4}, {7, 320, 5},
                          {9, 340, 6}, {11, 360, 6}, {15, 360, 6}};
    const Vec2 at{320, 1500};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Plains* tank = plainAt({320, 400}, 5, c.level, true);
        Enemys* own = dummy(enemyAt(at, 1, 1, true));
        std::vector<Enemys*> near;
        for (int i = 0; i < 8; ++i) {
            // Steps of 0.7 radians spread the eight over 4.9 radians, less than a full circle, so
            // no two share a spot.
            const double a = i * 0.7;
            near.push_back(dummy(enemyAt(
                at + Vec2{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))} *
                         (c.radius - 2),
                1, 1, true)));
        }
        Enemys* far = dummy(enemyAt(at + Vec2{0, c.radius + 2}, 1, 1, true));
        tank->target = own;
        Bullets* shell = Bullets::initWithCodeAndLv(tank, own);
        ASSERT_NE(dynamic_cast<P_Bullet_5*>(shell), nullptr);
        shell->setPosition(at);
        b.map->unitLayer()->addChild(shell);
        shell->unscheduleUpdate();
        // Must exist before bomb is called, and is polled right after it, to pick out the beams
        // the burst creates.
        Shots shots(*b.director);
        shell->bomb();
        shots.poll(*b.director);
        const auto beams = shots.of<P_Bullet_4>();
        EXPECT_EQ(static_cast<int>(beams.size()), c.count);
        // Beams look two levels below the tank's but not under 1: level 15 gives 13, while levels
        // 1 and 3 both give 1.
        for (P_Bullet_4* beam : beams) EXPECT_EQ(beam->visualLevel(), std::max(1, c.level - 2));
        // The first units in list order take the beams.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(near[static_cast<size_t>(i)]->life < kTough, i < c.count) << i;
        // The shell's target stands on the burst point and still loses nothing, so bomb covers the
        // chain alone and not the splash.
        EXPECT_EQ(own->life, kTough);
        EXPECT_EQ(far->life, kTough);
        run(30);
        // Units leave the list as they die, so the loop walks a snapshot and not the list itself.
        for (const auto& e : b.director->enemyList.snapshot()) e->die();
        tank->die();
        run(10);
    }
}

TEST_F(ProjectileTest, MagneticChainNeedsItsTankAlive) {
    Plains* tank = plainAt({320, 400}, 5, 1, true);
    Enemys* own = dummy(enemyAt({320, 1500}, 1, 1, true));
    // At 80 points this enemy is within the level 1 chain reach of 220 but outside the splash, so
    // only a chain could hurt it.
    Enemys* other = dummy(enemyAt({400, 1500}, 1, 1, true));
    tank->target = own;
    Bullets* shell = Bullets::initWithCodeAndLv(tank, own);
    shell->setPosition(own->position());
    b.map->unitLayer()->addChild(shell);
    tank->die();
    run(2);
    EXPECT_EQ(other->life, kTough);
    EXPECT_LT(own->life, kTough);  // the splash still lands
}

// Missiles per volley by level, each with its share; a tank destroyed
// mid-volley launches no more.
TEST_F(ProjectileTest, SuperVolleyLaunchesItsMissilesAndStopsWithItsTank) {
    struct Case {
        int level;
        int missiles;
    };
    // The count does not simply grow with level: it reaches 6 at level 9 and starts again from 2
    // at level 11.
    const Case cases[] = {{1, 2}, {3, 3}, {6, 4}, {7, 5}, {9, 6}, {11, 2}, {12, 3}, {15, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Plains* tank = plainAt({320, 400}, 6, c.level, true);
        Enemys* target = dummy(enemyAt({320, 1500}, 1, 1, true));
        tank->target = target;
        Shots shots(*b.director);
        tank->attackCooldown = 0;
        tank->createBullet(0, false, 1, true);
        // Missiles leave 0.2 s apart, which is 6 frames each, plus 6 spare: a volley of 6 is
        // watched for 42 frames.
        runWatching(shots, 6 * c.missiles + 6);
        const auto missiles = shots.of<P_Bullet_6_child>();
        EXPECT_EQ(static_cast<int>(missiles.size()), c.missiles);
        // The share is an integer division, so the remainder is lost: a power of 100 over 3
        // missiles gives 33 each.
        for (P_Bullet_6_child* m : missiles)
            EXPECT_EQ(m->attackPower, tank->attackPower / c.missiles);
        EXPECT_TRUE(shots.of<P_Bullet_6>().size() == 1);
        tank->die();
        target->die();
        run(30);
    }
    // Level 9 fires six missiles, so four are still due when the tank dies after the second.
    Plains* tank = plainAt({320, 400}, 6, 9, true);
    tank->target = dummy(enemyAt({320, 1500}, 1, 1, true));
    Shots shots(*b.director);
    tank->createBullet(0, false, 1, true);
    runWatching(shots, 13);  // two missiles out, 0.2 s apart
    ASSERT_EQ(shots.of<P_Bullet_6_child>().size(), 2u);
    tank->die();
    // Sixty frames are far more than the 24 the other four missiles would need, so an unchanged
    // count means the volley has stopped.
    runWatching(shots, 60);
    EXPECT_EQ(shots.of<P_Bullet_6_child>().size(), 2u);
}

}  // namespace
