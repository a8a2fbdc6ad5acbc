#pragma once
// What `upgrade(level)` copies into a unit: one record per class family,
// built from the stat tables by that family's loading rule. Each function
// returns nothing for a kind or level the tables do not cover, so a unit with
// a bad code keeps the zeroed fields its factory gave it.

#include <optional>

namespace engine {
class Random;
}

struct UnitStats {
    int goldCost = 0;  // tanks only
    int life = 0;
    int maxLife = 0;
    int attack = 0;
    float range = 0;       // points
    int fireInterval = 0;  // frames
    int defence = 0;
    float maxSpeed = 0;  // points per frame
    float recoilDistance = 0;
    float gunReturnRate = 0;
};

// Player tank of kind 1..6 at level 1..15.
std::optional<UnitStats> loadTankStats(int kind, int level);
// Mobile enemy of kind 1..10 at level 1..10.
std::optional<UnitStats> loadEnemyStats(int kind, int level);
// Guard of table row 1..13; its level never changes its stats. It stands
// still and has no recoiling turret, so speed, recoil and return rate stay 0.
std::optional<UnitStats> loadGuardStats(int kind);
// Boss of kind 1..10. Life and attack each get their own ±10 % spread, drawn
// from `random` (the battle's source), so two bosses of one kind rarely match.
std::optional<UnitStats> loadBossStats(int kind, engine::Random& random);
