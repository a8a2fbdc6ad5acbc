#pragma once
// The stationary guards' table. A guard's stats depend on its kind only; the
// level it is placed with changes its projectile art, not its strength.

#include <optional>

struct GuardTableRow {
    int life = 0;
    int attack = 0;
    int range = 0;         // a guard reaches twice this
    int fireInterval = 0;  // frames
    int defence = 0;
    int goldDropTotal = 0;  // shared out over several gold pickups
    int gemDropBase = 0;
};

// Rows 1..13; nothing for any other kind.
std::optional<GuardTableRow> guardTableRow(int kind);
