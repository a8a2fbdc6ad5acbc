#pragma once
// The tank balance tables: one column per kind and level, as the build bar
// prices and times a build, the upgrade screen shows it and a new tank loads
// it. Values are the raw table entries; `loadTankStats` applies the loading
// rule that turns them into a tank's fields.

#include <optional>

struct TankTableRow {
    int goldCost = 0;
    int life = 0;
    int attack = 0;        // per projectile, before the kind's multi-shot division
    int range = 0;         // a tank reaches twice this
    int fireInterval = 0;  // frames
    int defence = 0;
    float speed = 0;      // a tank drives at twice this, in points per frame
    float buildTime = 0;  // seconds
};

// Nothing for a kind outside 1..6 or a level outside 1..15.
std::optional<TankTableRow> tankTableRow(int kind, int level);
