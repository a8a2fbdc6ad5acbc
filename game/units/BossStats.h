#pragma once
// The bosses' table, by kind. Life and attack here are the centre of the
// ±10 % spread each boss is given when it is created (`loadBossStats`).

#include <optional>

struct BossTableRow {
    int life = 0;
    int attack = 0;
    int range = 0;         // a boss reaches twice this
    int fireInterval = 0;  // frames
    int defence = 0;
    float speed = 0;        // a boss drives at twice this, in points per frame
    int goldDropTotal = 0;  // shared out over several gold pickups
    int gemDropBase = 0;
};

// Nothing for a kind outside 1..10.
std::optional<BossTableRow> bossTableRow(int kind);
