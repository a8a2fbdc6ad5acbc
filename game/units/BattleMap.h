#pragma once
// What the battle needs of the battlefield map: the layer units stand on, the
// track-mark pool, both headquarters, craters and the boss tutorial. The map
// of the battle screen implements it.

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
class Elements;
class XTrack;

class BattleMap {
  public:
    virtual ~BattleMap() = default;
    virtual engine::Node* unitLayer() = 0;
    virtual XTrack* tracks() = 0;
    virtual Elements* playerBase() = 0;
    virtual Elements* enemyBase() = 0;
    // `enemySide`: the crater of an enemy unit.
    virtual void makeCrater(engine::Vec2 position, bool enemySide) = 0;
    virtual void tutorial_boos(engine::Vec2 position) = 0;
};
