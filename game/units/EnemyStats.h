#pragma once
// The balance tables of the mobile enemies sent in waves, by kind and level.
// `loadEnemyStats` turns a column into an enemy's fields; the drop amount is
// the base of its gold and gem loot.

#include <optional>

struct EnemyTableRow {
    int life = 0;
    int attack = 0;        // per projectile, before the kind's multi-shot division
    int range = 0;         // an enemy reaches twice this
    int fireInterval = 0;  // frames
    int defence = 0;
    float speed = 0;  // an enemy drives at twice this, in points per frame
    int dropAmount = 0;
};

// Nothing for a kind outside 1..10 or a level outside 1..10.
std::optional<EnemyTableRow> enemyTableRow(int kind, int level);
