#pragma once
// A battle without its screen, for tests and the benchmark: the least of a
// map (a unit layer, the track pool and both headquarters; it counts craters
// and boss tutorials and places guards where it is told) and of a build bar
// (it only counts the gold the battle shows it, refills and pickups, from
// nothing and without a capacity, reached through the battle's view), and
// `buildBattle`, which puts them into a scene with a director. The game itself
// plays on `Background` and `PlayerBagLayer`.

#include "engine/scene/Layer.h"
#include "game/battle/BattleSetup.h"
#include "game/units/BattleContext.h"
#include "game/units/BattleMap.h"

namespace engine {
class Scene;
}
class GameAi;

class StandInMap : public engine::Layer, public BattleMap {
  public:
    static StandInMap* create(int stage);
    explicit StandInMap(int stage);

    engine::Node* unitLayer() override { return units_; }
    XTrack* tracks() override { return tracks_; }
    Elements* playerBase() override;
    Elements* enemyBase() override;
    void makeCrater(engine::Vec2, bool) override { ++craters_; }
    // Places a guard of `kind` at twice the half-size point `point`, as the
    // map places a mission's guards, for the director beside it in its scene.
    void createFixedEnemy(int kind, engine::Vec2 point);
    void tutorial_boos(engine::Vec2) override { ++bossTutorials_; }

    int craters() const { return craters_; }
    int bossTutorials() const { return bossTutorials_; }

  private:
    engine::Node* units_ = nullptr;
    XTrack* tracks_ = nullptr;
    engine::Ptr<Elements> playerBase_;
    engine::Ptr<Elements> enemyBase_;
    int craters_ = 0;
    int bossTutorials_ = 0;
};

class StandInBag : public engine::Layer {
  public:
    static StandInBag* create();
    StandInBag();

    void setCurrentMoney(int amount, bool withTip);
    void flushGem() { ++gemRefreshes_; }
    // Where pickups of `TypeDrop` fly to.
    engine::Node* icon(int type) const { return type == 1 ? gemIcon_ : goldIcon_; }

    int gold() const { return gold_; }
    int goldTicks() const { return goldTicks_; }
    int gemRefreshes() const { return gemRefreshes_; }

  private:
    engine::Node* goldIcon_ = nullptr;
    engine::Node* gemIcon_ = nullptr;
    int gold_ = 0;
    int goldTicks_ = 0;
    int gemRefreshes_ = 0;
};

struct Battle {
    GameAi* director = nullptr;
    StandInMap* map = nullptr;
    StandInBag* bag = nullptr;
};

// Sets the mission (save key 15) to `stage`, loads the battle atlases and adds
// the battle to `scene` with the process-wide context; the battle starts when
// the scene runs.
Battle buildBattle(engine::Scene* scene, int stage);
// The battle of `context.stage` with that context, leaving the save store alone.
Battle buildBattle(engine::Scene* scene, BattleContext context);
BattleReport reportOf(const Battle& battle);
