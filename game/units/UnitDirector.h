#pragma once
// The battle's state, as units, projectiles, pickups and effects see it: the
// lists of everything alive (which they search and join), the map, both
// headquarters, the player's gold, the kill and loss counters, the battle's
// context and the view it is shown on. Every piece is made with its director and keeps it for its
// life. The battle director (`GameAi`) is this state and runs it; the three
// events it answers (a kill, a boss kill, a headquarters falling) are the only
// virtual calls.

#include <memory>
#include <utility>

#include "engine/scene/Node.h"
#include "game/data/SaveData.h"
#include "game/units/BattleContext.h"
#include "game/units/BattleList.h"
#include "game/units/BattleView.h"
#include "game/units/Elements.h"
#include "game/units/Explode.h"
#include "game/units/GoldPurse.h"

class BattleMap;

namespace engine {
class Random;
}  // namespace engine

class UnitDirector {
  public:
    // The headquarters are the map's; the director adopts them.
    UnitDirector(BattleMap* map, BattleContext context);
    virtual ~UnitDirector();
    UnitDirector(const UnitDirector&) = delete;
    UnitDirector& operator=(const UnitDirector&) = delete;

    // --- what the director answers ---
    // A unit of the other side destroyed (`n` to the save's kill count).
    virtual void setKillCount(int n);
    virtual void setKillBigCount(int n);
    // A headquarters has fallen.
    virtual void endGame() {}

    void addLoss() { ++lossCount_; }
    // Gold in (a payment is negative), shown on the view.
    void addGold(int amount, bool withTip);
    const GoldPurse& purse() const { return purse_; }
    int killCount() const { return killCount_; }
    int lossCount() const { return lossCount_; }

    BattleMap* map() const { return map_; }
    Elements* playerBase() const { return playerBase_; }
    Elements* enemyBase() const { return enemyBase_; }

    const BattleContext& context() const { return context_; }
    engine::Random& random() const { return *context_.random; }
    engine::Random& visualRandom() const { return *context_.visual; }
    engine::Size designSize() const { return context_.designSize; }
    // The save this battle reads and writes, the one its context names.
    SaveData save() const { return SaveData(*context_.save); }

    // What the battle is shown on: the screen's, handed in as the battle is
    // built, or one that shows nothing.
    BattleView& view() const { return view_ ? *view_ : blank_; }
    void setView(std::unique_ptr<BattleView> view) { view_ = std::move(view); }

    // --- the battle's registries ---
    BattleList<Elements> plainList{64};
    BattleList<Elements> enemyList{64};
    BattleList<engine::Node> bulletList{128};
    BattleList<engine::Node> makerList{16};
    BattleList<engine::Node> effectList{64};
    BattleList<engine::Node> bombList{64};

    // Explosions that have played, for the next ones.
    ExplodePool explosions;

  protected:
    BattleContext context_;
    GoldPurse purse_;
    int killCount_ = 0;
    int lossCount_ = 0;

  private:
    BattleMap* map_;
    Elements* playerBase_ = nullptr;
    Elements* enemyBase_ = nullptr;
    std::unique_ptr<BattleView> view_;
    mutable BattleView blank_;
};
