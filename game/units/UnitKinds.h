#pragma once
// Kind codes and level ranges of every unit family. Kinds and levels are
// 1-based everywhere: in save data, wave tables, sprite names and stat tables.
// The counts live with the frame names, which the art is drawn by.

#include "game/art/UnitArt.h"

enum class TankKind : int { Light = 1, Heavy, Missile, Laser, Magnetic, Super };

static_assert(static_cast<int>(TankKind::Heavy) == kHeavyTankKind);

// The map places guard kinds 1..kGuardKinds; the table carries two further rows
// that a guard created with code 12 or 13 still picks up.
constexpr int kGuardTableRows = 13;
// Bosses have no level of their own: they always fight at this one.
constexpr int BOSS_LEVEL = kBossLevel;
