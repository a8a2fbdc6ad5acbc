#pragma once
// Kind codes and level ranges of every unit family. Kinds and levels are
// 1-based everywhere: in save data, wave tables, sprite names and stat tables.

enum class TankKind : int { Light = 1, Heavy, Missile, Laser, Magnetic, Super };

constexpr int kTankKinds = 6;
constexpr int kTankLevels = 15;

constexpr int kEnemyKinds = 10;
constexpr int kEnemyLevels = 10;

// The map places guard kinds 1..11; the table carries two further rows that a
// guard created with code 12 or 13 still picks up.
constexpr int kGuardKinds = 11;
constexpr int kGuardTableRows = 13;

constexpr int kBossKinds = 10;
// Bosses have no level of their own: they always fight at this one.
constexpr int BOSS_LEVEL = 10;
