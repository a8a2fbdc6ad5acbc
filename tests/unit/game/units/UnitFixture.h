#pragma once
// A stage-1 battle with its wave clock stopped, so a test places every unit
// itself. Units can be placed "still": in the scene and in their lists, but
// with their own per-frame update off, so they neither drive nor fire unless
// the test makes them.

#include <map>
#include <set>
#include <vector>

#include "game/units/Bullets.h"
#include "game/units/Enemys.h"
#include "game/units/FixedEnemy.h"
#include "game/units/Plains.h"
#include "tests/unit/game/battle/BattleTestSupport.h"

class UnitFixture : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        b = start(1);
        b.director->unscheduleUpdate();
    }

    void TearDown() override {
        b = Battle{};
        BattleFixture::TearDown();
    }
    // A fresh battle, for one case of a table.
    void restart() {
        TearDown();
        SetUp();
    }

    // Adds a created unit to the field and its list.
    template <class U>
    U* place(U* unit, engine::Vec2 p, bool still = false) {
        EXPECT_NE(unit, nullptr);
        if (!unit) return nullptr;
        unit->setPosition(p);
        b.map->unitLayer()->addChild(unit);
        // Guards join their list by themselves as they enter.
        auto& list = unit->enemy ? b.director->enemyList : b.director->plainList;
        if (!list.contains(unit)) list.add(unit);
        if (still) unit->unscheduleUpdate();
        return unit;
    }
    Enemys* enemyAt(engine::Vec2 p, int kind = 1, int level = 1, bool still = false) {
        return place(Enemys::initWithCode(b.director, kind, level), p, still);
    }
    Plains* plainAt(engine::Vec2 p, int kind = 1, int level = 1, bool still = false) {
        return place(Plains::initWithCode(b.director, kind, level), p, still);
    }

    FixedEnemy* guardAt(engine::Vec2 p, int kind, bool still = false) {
        return place(FixedEnemy::initWithCode(b.director, kind, FixedEnemy::kMapLevel), p, still);
    }

    // Collects every projectile-list member the battle creates from now on,
    // kept alive so that none is missed or counted twice.
    struct Shots {
        explicit Shots(const GameAi& ai) {
            for (const auto& n : ai.bulletList) {
                known.insert(n.get());
                old.push_back(n);
            }
        }
        std::vector<engine::Ptr<engine::Node>> seen;
        std::vector<engine::Ptr<engine::Node>> old;
        std::set<const engine::Node*> known;
        std::map<const engine::Node*, float> launchRotation;
        void poll(const GameAi& ai) {
            for (const auto& n : ai.bulletList) {
                if (!known.insert(n.get()).second) continue;
                seen.push_back(n);
                launchRotation[n.get()] = n->rotation();
            }
        }
        template <class T>
        std::vector<T*> of() const {
            std::vector<T*> out;
            for (const auto& n : seen) {
                if (auto* t = dynamic_cast<T*>(n.get())) out.push_back(t);
            }
            return out;
        }
    };
    // Runs `frames` frames, polling the projectile list after each.
    void runWatching(Shots& shots, int frames) {
        shots.poll(*b.director);
        for (int i = 0; i < frames; ++i) {
            run(1);
            shots.poll(*b.director);
        }
    }

    Battle b;
};
