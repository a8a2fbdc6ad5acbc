/*
 * Holds the weapon numbers in five grids and answers questions about them. The checked lookup
 * bombTableRow() gathers one entry from each grid, and the damage, duration and capacity
 * shorthands go through it, so a bad kind or level reaches them as an empty row and comes out as
 * 0. Radius and band are plain formulas outside the tables.
 */
#include "game/units/BombStats.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Rows are weapon kinds 1..3, columns levels 1..10.
template <class T>
using Grid = std::array<std::array<T, kBombLevels>, kBombKinds>;

// clang-format off
constexpr Grid<int> kUpgradeCost = {{
    {900, 2800, 5700, 11500, 26000, 58000, 110000, 200000, 400000, 0},  // 1 Super bomb
    {1600, 2850, 6500, 18000, 35000, 70000, 130000, 250000, 500000, 0},  // 2 Laser shooter
    {5000, 13000, 29000, 75000, 160000, 300000, 600000, 1200000, 3000000, 0},  // 3 Magnetic vortex
}};

constexpr Grid<int> kPrice = {{
    {50, 80, 150, 280, 450, 700, 950, 1200, 1600, 2100},
    {370, 490, 630, 760, 900, 1150, 1400, 1700, 2600, 3500},
    {660, 1050, 1950, 2800, 3700, 4600, 5600, 6700, 7800, 9000},
}};

constexpr Grid<int> kCapacity = {{
    {5, 7, 9, 11, 13, 15, 16, 17, 18, 20},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {1, 1, 1, 2, 2, 2, 3, 3, 3, 4},
}};

constexpr Grid<int> kDamage = {{
    {500, 800, 1500, 2800, 5000, 7500, 10000, 13000, 15000, 18000},
    {10, 15, 20, 25, 31, 37, 45, 52, 60, 70},
    {999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999},
}};

constexpr Grid<float> kDuration = {{
    {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
    {7.5f, 9.5f, 11.5f, 13.5f, 15.5f, 17.5f, 19.5f, 21.5f, 23.5f, 25.0f},
    {3.6f, 4.0f, 4.4f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.0f, 7.0f},
}};
// clang-format on

}  // namespace

// The check comes before the subtraction, as the grids are indexed from 0. Kind 2 at level 3 reads
// [1][2]: 6500, 630, 3, 20 and 11.5.
std::optional<BombTableRow> bombTableRow(int kind, int level) {
    if (kind < 1 || kind > kBombKinds || level < 1 || level > kBombLevels) return std::nullopt;
    const auto k = static_cast<std::size_t>(kind - 1);
    const auto l = static_cast<std::size_t>(level - 1);
    return BombTableRow{kUpgradeCost[k][l], kPrice[k][l], kCapacity[k][l], kDamage[k][l],
                        kDuration[k][l]};
}

float bombDamage(int kind, int level) {
    const auto row = bombTableRow(kind, level);
    return row ? static_cast<float>(row->damage) : 0;
}

float bombDuration(int kind, int level) {
    const auto row = bombTableRow(kind, level);
    return row ? row->duration : 0;
}

// The level is not checked here: 1 gives 150 points, 10 gives 240.
int bombBlastRadius(int level) {
    return 140 + 10 * level;
}

int bombLaserBand(int level) {
    return 70 + 2 * (level - 1);
}

// Just the upper end is clamped: kind 1 at level 12 counts as 10 and gives 20, while level 0 finds
// no row.
int bombCapacity(int kind, int level) {
    const auto row = bombTableRow(kind, std::min(level, kBombLevels));
    return row ? row->capacity : 0;
}
