/*
 * Checks how units steer, pick targets, take damage, freeze, drop loot and leave tracks. The
 * steering tests work on bare nodes and drain the autorelease pool themselves. The others go
 * through UnitTest, which starts a battle and puts tanks and enemies both in the unit layer and in
 * the director's lists. Some tests call one method and read the result at once; others let run()
 * advance the battle frame by frame first. The sprite frame cache, the save data and the log sink
 * outlive a single step, so a test that changes one sets its own starting value or puts things
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/base/Log.h"
#include "game/units/Bombs.h"
#include "game/units/Boos.h"
#include "game/units/Bullets.h"
#include "game/units/DropItem.h"
#include "game/units/Enemys.h"
#include "game/units/Explode.h"
#include "game/units/FixedEnemy.h"
#include "game/units/Move.h"
#include "game/units/P_Bullet_6_child.h"
#include "game/units/Plains.h"
#include "game/units/XTrack.h"
#include "tests/unit/game/battle/BattleTestSupport.h"

namespace {

using engine::Vec2;

// Each case turns a node once by the share `turn` of the shorter arc, in degrees clockwise from
// straight up. From 350 towards 10 the arc is +20, and 0.05 of it gives 351; the long way round,
// -340, would give 333. A turn of 0 takes the target heading at once, as in 123 to 180.
TEST(Move, PointToTurnsTheShortWayAcrossNorthAndSnapsAtZero) {
    struct Case {
        float from;
        Vec2 towards;
        float turn;
        float expected;
    };
    const Case cases[] = {
        {350, {std::sin(10 * engine::kPi / 180), std::cos(10 * engine::kPi / 180)}, 0.05f, 351},
        {10, {std::sin(-10 * engine::kPi / 180), std::cos(-10 * engine::kPi / 180)}, 0.05f, 9},
        {0, {1, 0}, 0.5f, 45},
        {123, {0, -1}, 0, 180},
        {0, {0, 1}, 0, 90},  // straight up counts as dx >= 0: atan(+inf) = 90, heading 0
    };
    for (const Case& c : cases) {
        engine::Ptr<engine::Node> n = engine::Node::create();
        n->setRotation(c.from);
        // The node stands at the origin, so a point 100 units out along `towards` has the same
        // bearing as `towards` itself.
        Move::pointTo(n.get(), c.towards * 100, c.turn);
        // The straight-up row lists the atan value 90 in its expected column, so the heading the
        // node must end on, 0, is put in here.
        const float expected = c.towards == Vec2{0, 1} ? 0 : c.expected;
        EXPECT_NEAR(n->rotation(), expected, 1e-3) << c.from;
    }
    // No fixture runs frames for this test, so the pool is emptied by hand.
    engine::AutoreleasePool::instance().drain();
}

// headingTo answers 0 when the two points coincide, but Track must not steer by that 0: with a
// turn of 0.2 the node would swing from 123 towards north. With a turn of 0, scaling the step by a
// distance of 0 would give NaN.
TEST(Move, ANodeOnItsPointKeepsItsHeadingAndPlace) {
    EXPECT_EQ(Move::headingTo({5, 5}, {5, 5}), 0);
    for (float turn : {0.0f, 0.2f}) {
        engine::Ptr<engine::Node> n = engine::Node::create();
        n->setPosition(5, 5);
        n->setRotation(123);
        Move::Track(n.get(), {5, 5}, 3, turn);
        EXPECT_EQ(n->rotation(), 123) << turn;
        // Turning drives on along the kept heading; straight tracking has nowhere to go.
        EXPECT_FALSE(std::isnan(n->position().x)) << turn;
        if (turn == 0) {
            EXPECT_EQ(n->position(), (Vec2{5, 5}));
        }
    }
    engine::AutoreleasePool::instance().drain();
}

// The first call has 50 to go and a step of 5, so it moves 5 x (30/50, 40/50) = (3, 4). The second
// turns before it moves: its step of 2 follows the new heading 45, giving 2 x sin 45 = 1.414 on
// both axes, where the old heading 90 would give (2, 0).
TEST(Move, TrackDrivesAlongTheHeadingOrStraightAtThePoint) {
    engine::Ptr<engine::Node> n = engine::Node::create();
    Move::Track(n.get(), {30, 40}, 5, 0);
    EXPECT_NEAR(n->position().x, 3, 1e-4);
    EXPECT_NEAR(n->position().y, 4, 1e-4);
    n->setPosition(0, 0);
    n->setRotation(90);
    Move::Track(n.get(), {0, 100}, 2, 0.5f);  // turns half way to 0: heading 45
    EXPECT_NEAR(n->rotation(), 45, 1e-4);
    EXPECT_NEAR(n->position().x, std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(n->position().y, std::sqrt(2.0f), 1e-4);
    engine::AutoreleasePool::instance().drain();
}

// A unit that has aimed its gun passes the heading on: the node must end
// exactly where and how the plain Track leaves it.
TEST(Move, TrackGivenTheHeadingEndsBitForBitAsTrack) {
    struct Case {
        Vec2 from;
        float rotation;
        Vec2 point;
        float turn;
    };
    const Case cases[] = {
        {{5, 5}, 123, {5, 5}, 0.2f},           // on the point: keeps its heading
        {{5, 5}, 123, {5, 5}, 0},              //   and its place
        {{100, 200}, 350, {130, 900}, 0.05f},  // across north
        {{100, 200}, 10, {70, 900}, 0.05f},    // across north the other way
        {{-3.5f, 7}, 271, {-40, -2}, 0.3f},    // dx < 0
        {{0, 0}, 45, {0, 100}, 0.5f},          // straight up
        {{12.25f, 3}, 200, {400.5f, 31}, 0},   // snapped, driven straight at it
    };
    for (const Case& c : cases) {
        engine::Ptr<engine::Node> plain = engine::Node::create();
        engine::Ptr<engine::Node> given = engine::Node::create();
        for (engine::Node* n : {plain.get(), given.get()}) {
            n->setPosition(c.from);
            n->setRotation(c.rotation);
        }
        Move::Track(plain.get(), c.point, 3.7f, c.turn);
        // The heading is measured from c.from, the starting place, as a caller has to work it out
        // before the node moves.
        Move::Track(given.get(), c.point, Move::headingTo(c.from, c.point), 3.7f, c.turn);
        // Bits are compared because == takes 0 and -0 as equal and a tolerance would hide a
        // difference in the last digit.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(given->rotation()),
                  std::bit_cast<std::uint32_t>(plain->rotation()))
            << c.rotation;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(given->position().x),
                  std::bit_cast<std::uint32_t>(plain->position().x))
            << c.rotation;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(given->position().y),
                  std::bit_cast<std::uint32_t>(plain->position().y))
            << c.rotation;
    }
    engine::AutoreleasePool::instance().drain();
}

class UnitTest : public BattleFixture {
  protected:
    // Kind and level must have art, as the factory's result is used at once: kind 11 or level 11
    // would give null here.
    Enemys* enemyAt(Battle& b, Vec2 p, int kind = 1, int level = 1) {
        Enemys* e = Enemys::initWithCode(b.director, kind, level);
        e->setPosition(p);
        b.map->unitLayer()->addChild(e);
        b.director->enemyList.add(e);
        return e;
    }
    Plains* plainAt(Battle& b, Vec2 p, int kind = 1) {
        Plains* t = Plains::initWithCode(b.director, kind, 1);
        t->setPosition(p);
        b.map->unitLayer()->addChild(t);
        b.director->plainList.add(t);
        return t;
    }
};

TEST_F(UnitTest, UnitsShowTheirAtlasFramesAndFailWithoutThem) {
    Battle b = start(1);
    // Kind and level differ on purpose: a name built in the wrong order would read t_7_3.png.
    Plains* tank = Plains::initWithCode(b.director, 3, 7);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->bodyFrame(), "t_3_7.png");
    // Sizes come from the atlas, so the gun sits in the middle of the real body.
    EXPECT_GT(tank->contentSize().width, 0);
    ASSERT_NE(tank->gun, nullptr);
    EXPECT_EQ(tank->gun->position(),
              (Vec2{tank->contentSize().width / 2, tank->contentSize().height / 2}));
    // Bosses without a gun frame aim with their body.
    EXPECT_NE(Boos::initWithCode(b.director, 1)->gun, nullptr);
    EXPECT_EQ(Boos::initWithCode(b.director, 4)->gun, nullptr);
    // Codes and levels without art build nothing.
    EXPECT_EQ(Plains::initWithCode(b.director, 7, 1), nullptr);
    EXPECT_EQ(Plains::initWithCode(b.director, 1, 16), nullptr);
    EXPECT_EQ(Enemys::initWithCode(b.director, 11, 1), nullptr);
    EXPECT_EQ(Enemys::initWithCode(b.director, 1, 11), nullptr);
    EXPECT_EQ(DropItem::dropWithCount(2, 5, b.director, 0), nullptr);
}

// Every piece of a battle is made with its director; without one nothing is
// made, rather than a piece that draws on another battle's random source.
TEST_F(UnitTest, NothingIsMadeWithoutItsDirector) {
    Battle b = start(1);
    // Both are made while there is a director, so the bullet calls at the end fail for want of one
    // and not because of a null shooter or target.
    Plains* shooter = Plains::initWithCode(b.director, 1, 1);
    Enemys* target = Enemys::initWithCode(b.director, 1, 1);
    ASSERT_TRUE(shooter && target);
    EXPECT_EQ(Plains::initWithCode(nullptr, 1), nullptr);
    EXPECT_EQ(Plains::initWithCode(nullptr, 1, 1), nullptr);
    EXPECT_EQ(Enemys::initWithCode(nullptr, 1, 1), nullptr);
    EXPECT_EQ(Boos::initWithCode(nullptr, 1), nullptr);
    EXPECT_EQ(FixedEnemy::initWithCode(nullptr, 1, FixedEnemy::kMapLevel), nullptr);
    EXPECT_EQ(Bombs::bombWithID(nullptr, 1, {}), nullptr);
    EXPECT_EQ(Bombs::bombWithID(nullptr, 1, 1, {}), nullptr);
    EXPECT_EQ(DropItem::dropWithCount(kDropGold, 5, nullptr, 0), nullptr);
    EXPECT_EQ(Explode::explodeWithName("explode_A", 16, nullptr, true), nullptr);
    // The bullet factories take no director argument and reach it through the shooter, so it is
    // the shooter's pointer that has to be cleared.
    shooter->director = nullptr;
    EXPECT_EQ(Bullets::initWithCodeAndLv(shooter, target), nullptr);
    EXPECT_EQ(P_Bullet_6_child::bullet(shooter, "p_bullet_6_9.png", 16, 500, target), nullptr);
}

TEST_F(UnitTest, AMissingGunFrameFailsTheInitLikeAMissingBody) {
    struct Case {
        const char* removed;
        std::function<engine::Node*(GameAi*)> make;
        bool built;
    };
    const Case cases[] = {
        {"t_1_1.png", [](GameAi* ai) { return Plains::initWithCode(ai, 1, 1); }, false},
        {"c_1_1.png", [](GameAi* ai) { return Plains::initWithCode(ai, 1, 1); }, false},
        {"c_3_4.png", [](GameAi* ai) { return Plains::initWithCode(ai, 3, 4); }, false},
        {"b_5_2.png", [](GameAi* ai) { return Enemys::initWithCode(ai, 5, 2); }, false},
        {"fixed_enemy_3_gun.png",
         [](GameAi* ai) { return FixedEnemy::initWithCode(ai, 3, FixedEnemy::kMapLevel); }, false},
        // The Heavy tank has no gun frame, and a boss's is optional.
        {"c_1_1.png", [](GameAi* ai) { return Plains::initWithCode(ai, 2, 1); }, true},
        {"boss_b_1.png", [](GameAi* ai) { return Boos::initWithCode(ai, 1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        Battle b = start(1);
        engine::SpriteFrameCache::instance().removeSpriteFrameByName(c.removed);
        EXPECT_EQ(c.make(b.director) != nullptr, c.built);
        TearDown();
        // The frame cache is a singleton that outlives the battle, so the fixture is rebuilt
        // between cases. SetUp comes last because gtest itself calls TearDown once more when the
        // test ends.
        SetUp();
    }
}

TEST_F(UnitTest, TargetingSkipsTheBandEdgesAndKeepsTheEarlierOfEquals) {
    Battle b = start(1);
    const float h = 960;
    Plains* tank = plainAt(b, {320, 600});
    enemyAt(b, {320, 0.25f * h});  // on the lower edge: never chosen
    // Calling findTarget directly runs no frame, so the units stay where they were put. The enemy
    // at y = 0.25 x 960 = 240 does not count, which leaves the enemy base.
    tank->findTarget();
    EXPECT_EQ(tank->target.get(), b.director->enemyBase());
    // Both enemies are 20 across and 100 up from the tank, about 102 away, so the order in the
    // list has to decide.
    Enemys* first = enemyAt(b, {300, 700});
    enemyAt(b, {340, 700});  // exactly as near
    tank->findTarget();
    EXPECT_EQ(tank->target.get(), first);
    Enemys* upper = enemyAt(b, {320, 3.1f * h});
    (void)upper;
    // With the nearer enemies still listed, the one on the upper edge, y = 3.1 x 960 = 2976, would
    // lose on distance anyway and the check would prove nothing.
    b.director->enemyList.clear();
    Enemys* top = enemyAt(b, {320, 3.1f * h});
    tank->findTarget();
    EXPECT_NE(tank->target.get(), top);
}

TEST_F(UnitTest, DefenceTermStaysWithinTenPercentAndDamageIsAtLeastOne) {
    Battle b = start(1);
    Enemys* e = enemyAt(b, {320, 1500});
    e->defence = 100;
    int lowest = 1000, highest = -1000;
    for (int i = 0; i < 2000; ++i) {
        // Life is refilled on each pass, since 2000 hits of about 50 would use up all 100000.
        e->life = e->maxLife = 100000;
        e->setLife(50, false);
        const int taken = 100000 - e->life;
        lowest = std::min(lowest, taken);
        highest = std::max(highest, taken);
    }
    EXPECT_GE(lowest, 41);  // 50 - trunc(<10)
    EXPECT_LE(highest, 59);
    // The range must also be used, not just kept: a defence term stuck at 0 would take 50 each
    // time and fail both of these checks.
    EXPECT_LT(lowest, 45);
    EXPECT_GT(highest, 55);
    // The term now reaches 99 either way against a damage of 1. A hit therefore takes between 1,
    // where 1 - 99 = -98 is raised to the minimum, and 1 + 99 = 100, leaving 400 to 499.
    e->defence = 1000;
    e->life = 500;
    e->setLife(1, false);
    EXPECT_GE(e->life, 400);
    EXPECT_LT(e->life, 500);
    e->life = 10;
    // With true the damage skips the defence term, yet a raw 0 still costs one point.
    e->setLife(0, true);
    EXPECT_EQ(e->life, 9);
}

TEST_F(UnitTest, CooldownNeverGoesBelowMinusHundred) {
    Battle b = start(1);
    Plains* tank = plainAt(b, {320, 300});
    // From 0, a count that fell by one a frame without a floor would stand at -300 after the 300
    // frames.
    tank->attackCooldown = 0;
    run(300);
    EXPECT_EQ(tank->attackCooldown, -100);
}

TEST_F(UnitTest, FrozenUnitStandsStillKeepsItsBarAndRetargetsAfterThaw) {
    Battle b = start(1);
    Plains* tank = plainAt(b, {320, 300});
    run(20);
    ASSERT_NE(tank->target.get(), nullptr);
    tank->setFreezed(true);
    EXPECT_EQ(tank->target.get(), nullptr);
    ASSERT_NE(tank->getChildByTag(Elements::kIceTag), nullptr);
    const Vec2 at = tank->position();
    // The hit comes while the tank is frozen, so the 30 frames after it show that neither driving
    // nor a hit shifts it.
    tank->hitAnm({0, 0}, 10);
    run(30);
    EXPECT_EQ(tank->position(), at);
    EXPECT_NEAR(tank->lifeBar->position().y, at.y - 0.6f * tank->height, 1e-3);
    tank->setFreezed(false);
    EXPECT_EQ(tank->getChildByTag(Elements::kIceTag), nullptr);
    // Thawing does not have to restore the target at once; the unit gets these frames to find one
    // again and drive off.
    run(15);
    EXPECT_NE(tank->target.get(), nullptr);
    EXPECT_NE(tank->position(), at);
}

TEST_F(UnitTest, DropsFollowTheirFormulas) {
    Battle b = start(1);
    int gold = 0, gems = 0, deaths = 0;
    // Over 400 deaths one standard deviation of either rate is sqrt(0.8 x 0.2 / 400) = 0.02, well
    // inside the margins of 0.07 and 0.06 used below.
    for (int i = 0; i < 400; ++i) {
        Enemys* e = enemyAt(b, {320, 1500}, 3, 5);
        // die() appends its drops to the bullet list, so the entries from this index on belong to
        // this death.
        const int before = b.director->bulletList.size();
        e->die();
        ++deaths;
        for (int j = before; j < b.director->bulletList.size(); ++j) {
            auto* d = dynamic_cast<DropItem*>(b.director->bulletList.at(j));
            if (!d) continue;
            EXPECT_GE(d->delay(), 50);
            EXPECT_LE(d->delay(), 79);
            (d->type() == kDropGold ? gold : gems)++;
        }
        run(1);
    }
    // 80 % carry gold, 0.1 + 0.02 x level = 20 % carry gems.
    EXPECT_NEAR(gold / static_cast<double>(deaths), 0.8, 0.07);
    EXPECT_NEAR(gems / static_cast<double>(deaths), 0.2, 0.06);
}

TEST_F(UnitTest, GemPickupCreditsItsAmountOnceOnArrival) {
    Battle b = start(1);
    Data::SAVE(KEY_GEMS, "10");
    DropItem* d = DropItem::dropWithCount(kDropGem, 7, b.director, 5);
    d->setPosition(320, 400);
    b.map->unitLayer()->addChild(d);
    // The run goes on well past the pickup, so a second credit would show as 24 instead of 10 + 7
    // = 17.
    run(200);
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 17);
    EXPECT_FALSE(b.director->bulletList.contains(d));
    EXPECT_EQ(b.bag->gemRefreshes(), 1);
}

TEST_F(UnitTest, TrackPoolStaysAtMost128OverALongBattle) {
    Battle b = start(1);
    XTrack* tracks = b.map->tracks();
    for (int frame = 0; frame < 10000; ++frame) {
        // Births every 40 frames and deaths every 97 share no common factor, so they keep falling
        // at different offsets while marks are taken and given back.
        if (frame % 40 == 0 && b.director->plainList.size() < 12)
            b.director->createPlain(1, 1, false);
        if (frame % 97 == 0 && !b.director->plainList.empty()) b.director->plainList.at(0)->die();
        run(1);
        // ASSERT stops at the first frame over the limit instead of reporting thousands of them.
        ASSERT_LE(tracks->freeCount(), XTrack::kPoolLimit) << frame;
    }
    // Without marks in use the limit would hold trivially, so this proves that the tanks did lay
    // tracks.
    EXPECT_GT(tracks->inUseCount(), 0);
}

TEST_F(UnitTest, StandingUnitShowsOneMarkAndDeadUnitsGroupFadesAway) {
    Battle b = start(1);
    XTrack* tracks = b.map->tracks();
    // The Ptr keeps the group alive after the tracks let go of it, so its owner and count can
    // still be read at the end.
    engine::Ptr<XTrackGroup> g = tracks->createTrack(3.6f, 8, 0, {10, 6});
    EXPECT_EQ(g->slotCount(), 218);
    for (int i = 0; i < 50; ++i) {
        g->setPosition({100, 100}, 0);
        run(1);
    }
    EXPECT_EQ(g->activeCount(), 1);
    // With false the group is not dropped at once: its mark still shows after 30 frames and is
    // gone by 120.
    tracks->removeTrack(g.get(), false);
    run(30);
    EXPECT_EQ(g->owner(), tracks);  // still fading
    run(90);
    EXPECT_EQ(g->owner(), nullptr);  // gone with its last mark, and its marks' batch with it
    EXPECT_EQ(g->activeCount(), 0);
    EXPECT_EQ(tracks->childCount(), 1 + tracks->groupCount());  // the shared batch, one per group

    std::string logged;
    auto old = engine::setLogSink([&](engine::LogLevel, const std::string& l) { logged += l; });
    engine::Ptr<engine::Node> stranger = engine::Node::create();
    const int free = tracks->freeCount(), used = tracks->inUseCount();
    tracks->releaseSprite(stranger.get());
    // The sink writes to a local string by reference, so the old one must be back before this test
    // returns.
    engine::setLogSink(old);
    EXPECT_NE(logged.find("releaseSprite"), std::string::npos);
    EXPECT_EQ(tracks->freeCount(), free);
    EXPECT_EQ(tracks->inUseCount(), used);
}

}  // namespace
