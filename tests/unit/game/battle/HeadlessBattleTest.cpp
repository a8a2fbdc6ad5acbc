// Whole battles run headless with a seed: tanks built as a player would,
// the mission's waves (and stage 12's guards) fighting back. One frame of
// stage 12 mid-fight is drawn by the software renderer and probed.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/scene/Layer.h"
#include "game/units/Bullets.h"
#include "game/units/FixedEnemy.h"
#include "game/units/P_Bullet_6_child.h"
#include "game/units/TankStats.h"
#include "tests/unit/game/battle/BattleTestSupport.h"

namespace {

using engine::Vec2;

// Stage 12's guards in the mission layout's half-size points.
constexpr Vec2 kStage12Guards[] = {{100, 1020}, {220, 1020}, {100, 900}, {220, 900},
                                   {100, 780},  {220, 780},  {100, 650}, {220, 650}};

struct Fire {
    int tankShots = 0;
    int enemyShots = 0;
    int guardShots = 0;
};

class HeadlessBattleTest : public BattleFixture {
  protected:
    Battle startWithArmy(int stage, int tankLevel, int goldRate) {
        for (int kind = 1; kind <= 6; ++kind) Data::SET_PLAIN_LEVEL(kind, tankLevel);
        Data::SAVE(KEY_GOLD_RATE_LEVEL, Data::i2s(goldRate));
        Battle b = start(stage);
        if (stage == 12) {
            for (Vec2 p : kStage12Guards) b.map->createFixedEnemy(3, p);
        }
        return b;
    }
    // A player spending the gold as it comes on every kind of tank in turn.
    void play(Battle& b, int frames, Fire& fire, const std::function<bool()>& stop = {}) {
        // Kept alive so that a new shot never reuses a counted one's address.
        std::vector<engine::Ptr<engine::Node>> counted;
        std::set<const engine::Node*> seen;
        int spent = 0, next = 1;
        for (int f = 0; f < frames && !b.director->hasEnded(); ++f) {
            const int cost = tankTableRow(next, Data::GET_PLAIN_LEVEL(next))->goldCost;
            if (b.bag->gold() - spent >= cost) {
                b.director->createPlain(next);
                spent += cost;
                next = next % 6 + 1;
            }
            run(1);
            for (const auto& n : b.director->bulletList) {
                if (!seen.insert(n.get()).second) continue;
                counted.push_back(n);
                auto* shot = dynamic_cast<Bullets*>(n.get());
                if (!shot) continue;
                if (!shot->enemy) ++fire.tankShots;
                if (shot->enemy) ++fire.enemyShots;
                if (dynamic_cast<FixedEnemy*>(shot->shooter.get())) ++fire.guardShots;
            }
            if (stop && stop()) break;
        }
    }
};

TEST_F(HeadlessBattleTest, TanksAndEnemiesExchangeFireAndUnitsDie) {
    struct Case {
        int stage;
        int tankLevel;
        int goldRate;
        int frames;
        bool tanksFall;  // stage 1's first waves hardly scratch a tank
    };
    for (const Case& c : {Case{1, 1, 8, 3000, false}, Case{12, 6, 12, 4000, true}}) {
        SCOPED_TRACE(c.stage);
        TearDown();
        SetUp();
        Battle b = startWithArmy(c.stage, c.tankLevel, c.goldRate);
        // The enemy's headquarters holds out, so the fight goes on for the whole run.
        b.director->enemyBase()->life = 1 << 28;
        Fire fire;
        play(b, c.frames, fire);
        const BattleReport r = reportOf(b);
        EXPECT_GT(fire.tankShots, 20);
        EXPECT_GT(fire.enemyShots, 20);
        EXPECT_GT(r.kills, 5);
        if (c.tanksFall) {
            EXPECT_GT(r.losses, 0);
        }
        EXPECT_GT(r.enemiesCreated, 5);
        if (c.stage == 12) {
            EXPECT_GT(fire.guardShots, 0);
        }
        EXPECT_GT(b.map->craters(), r.losses);
    }
}

// The crowd scans read where units stand from each side's mirror: through a
// fight with units joining, moving, being pushed and dying, it must match the
// units themselves, slot for slot.
TEST_F(HeadlessBattleTest, EachSidesCrowdMirrorFollowsItsUnits) {
    Battle b = startWithArmy(12, 6, 12);
    b.director->enemyBase()->life = 1 << 28;
    int checks = 0, mismatches = 0;
    const auto check = [&] {
        for (BattleList<Elements>* list : {&b.director->plainList, &b.director->enemyList}) {
            ASSERT_TRUE(list->crowdIsExact());
            const CrowdMirror& crowd = list->crowd();
            ASSERT_EQ(crowd.size(), static_cast<size_t>(list->size()));
            for (int i = 0; i < list->size(); ++i) {
                const Vec2 p = list->at(i)->position();
                mismatches +=
                    crowd.xs()[i] != p.x || crowd.ys()[i] != p.y || list->slotOf(list->at(i)) != i;
            }
        }
        ++checks;
    };
    Fire fire;
    play(b, 3000, fire, [&] {
        check();
        return false;
    });
    EXPECT_GT(checks, 2000);
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(reportOf(b).kills, 5);
}

TEST_F(HeadlessBattleTest, Stage12MidFightDrawsUnitsShotsAndEffects) {
    auto renderer = engine::OffscreenRenderer::create(640, 960);
    ASSERT_TRUE(renderer);
    engine::OffscreenRenderer* offscreen = renderer.get();
    useRenderer(std::move(renderer));
    engine::Director::instance().setFrameSize({640, 960});
    Battle b = startWithArmy(12, 6, 12);
    engine::Scene* scene = engine::Director::instance().runningScene();
    scene->addChild(engine::ColorLayer::create({58, 66, 48, 255}), -1);
    Fire fire;
    // Until the guards have a fight on their hands.
    play(b, 4000, fire, [&] { return fire.guardShots > 10 && b.director->bulletList.size() > 12; });
    ASSERT_GT(fire.guardShots, 10);
    // Look at the front: where the tanks are furthest up the field.
    float front = 0;
    for (const auto& t : b.director->plainList) front = std::max(front, t->position().y);
    b.map->setPosition(0, 480 - front);
    engine::Director::instance().tick(offscreen);
    const auto shots = std::filesystem::path(TA_ASSET_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(shots);
    ASSERT_TRUE(offscreen->savePng((shots / "battle_stage_12.png").string()));
    engine::Image frame;
    ASSERT_TRUE(offscreen->readPixels(frame));
    // Each tank in view is drawn over the ground at its centre.
    int probed = 0, drawn = 0;
    for (const auto& t : b.director->plainList) {
        const Vec2 at = t->parent()->convertToWorldSpace(t->position());
        const int x = static_cast<int>(at.x), y = 959 - static_cast<int>(at.y);
        if (!frame.contains(x, y)) continue;
        ++probed;
        const engine::Color4B p = frame.pixel(x, y);
        drawn += !(p.r == 58 && p.g == 66 && p.b == 48);
    }
    EXPECT_GT(probed, 0);
    EXPECT_EQ(drawn, probed);
}

}  // namespace
