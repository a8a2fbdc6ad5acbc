#pragma once
// The special-weapon tables, one column per weapon kind and level: what the
// weapon does (damage, duration), what it costs in gems (the next level, one
// more to carry) and how many the player may carry. The weapons load their
// damage and duration from here; the upgrade screen shows and sells from the
// same columns, and the result panel caps a reward at the carrying capacity.

#include <optional>

#include "game/art/UnitArt.h"  // kBombKinds, kBombLevels

struct BombTableRow {
    int upgradeCost = 0;  // gems from this level to the next; 0 at the top level
    int price = 0;        // gems for one more
    int capacity = 0;     // most carried at once
    int damage = 0;       // the vortex's entry is never applied
    float duration = 0;   // seconds as stored; a weapon acts for the whole part of it
};

// Nothing for a kind outside 1..3 or a level outside 1..10.
std::optional<BombTableRow> bombTableRow(int kind, int level);

// Shorthands over the table for the weapons themselves (0 outside it).
// Super bomb: blast damage; laser: damage per frame; vortex: never applied.
float bombDamage(int kind, int level);
// Seconds a weapon acts once it has arrived, as stored.
float bombDuration(int kind, int level);
// Super bomb blast radius.
int bombBlastRadius(int level);
// Half-height of the laser's band once it fires.
int bombLaserBand(int level);
// How many can be carried at `level`; a level above 10 counts as 10, 0 below 1.
int bombCapacity(int kind, int level);
