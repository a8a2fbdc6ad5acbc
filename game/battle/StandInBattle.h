#pragma once
// The least of the battle screen the battle core needs to run headless, until
// the real screen arrives: a map with a unit layer, the track pool and both
// headquarters that counts craters and boss tutorials and places guards where
// it is told, and a build bar that only counts its gold. Tests, the benchmark and the host's
// `--stage` run use them; the battle screen's `Background` and `PlayerBagLayer` replace them.

#include "engine/scene/Layer.h"
#include "game/units/BagLink.h"
#include "game/units/BattleMap.h"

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
    // map places a mission's guards, for the director in the running scene.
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

class StandInBag : public engine::Layer, public BagLink {
  public:
    static StandInBag* create();
    StandInBag();

    void setCurrentMoney(int amount, bool withTip) override;
    void flushGem() override { ++gemRefreshes_; }
    void setButtonStatus() override {}

    int gold() const { return gold_; }
    int goldTicks() const { return goldTicks_; }
    int gemRefreshes() const { return gemRefreshes_; }

  private:
    int gold_ = 0;
    int goldTicks_ = 0;
    int gemRefreshes_ = 0;
};
