#pragma once
// What units, projectiles, pickups and effects ask of the battle they are part
// of: the lists of everything alive (which they search and join), the map,
// both headquarters, the kill and loss counters, the end of the battle and the
// battle's context. The battle director (`GameAi`) is the one implementation;
// units hold it as this, so they need nothing above their own folder.

#include <utility>

#include "engine/scene/Node.h"
#include "game/data/SaveData.h"
#include "game/units/BattleContext.h"
#include "game/units/BattleList.h"
#include "game/units/Elements.h"
#include "game/units/Explode.h"

class BattleMap;

namespace engine {
class Random;
class SettingsStore;
}  // namespace engine

class UnitDirector {
  public:
    virtual ~UnitDirector() = default;

    virtual BattleMap* map() const = 0;
    virtual Elements* playerBase() const = 0;
    virtual Elements* enemyBase() const = 0;
    virtual void setKillCount(int n) = 0;
    virtual void setKillBigCount(int n) = 0;
    virtual void addLoss() = 0;
    virtual void endGame() = 0;

    const BattleContext& context() const { return context_; }
    engine::Random& random() const { return *context_.random; }
    engine::Random& visualRandom() const { return *context_.visual; }
    engine::Size designSize() const { return context_.designSize; }
    // The save this battle reads and writes, the one its context names.
    SaveData save() const { return SaveData(*context_.save); }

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
    explicit UnitDirector(BattleContext context) : context_(std::move(context)) {}

    BattleContext context_;
};

// The battle's random sources and field size for a piece that may stand
// outside any battle (a test's loose projectile): without a director, the
// process-wide ones the real program passes every battle.
engine::Random& battleRandom(const UnitDirector* director);
engine::Random& battleVisual(const UnitDirector* director);
engine::Size battleField(const UnitDirector* director);
SaveData battleSave(const UnitDirector* director);
