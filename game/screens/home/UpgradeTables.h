#pragma once
// What the upgrade screen charges in gems to raise a tank kind, the gold
// capacity or the gold recovery rate by one level, and the top level of each
// (and of the special weapons, whose own prices sit in their table). Asking
// for the cost at the top level or outside the table gives 0, which the
// screen never charges.

constexpr int kMaxPlainLevel = 15;
constexpr int kMaxBombLevel = 10;
constexpr int kMaxGoldLevel = 20;

// Tank kind 1..6 from level 1..14 to the next.
int plainUpgradeCost(int kind, int level);
// The gold capacity and the recovery rate cost the same, from level 1..19 to the next.
int goldUpgradeCost(int level);
