/*
 * Holds the stationary guards' strength table and hands out a copy of one row by kind.
 */
#include "game/units/GuardStats.h"

#include <array>

#include "game/units/UnitKinds.h"

namespace {

// life, attack, range, fire interval, defence, gold drop total, gem drop base
// clang-format off
constexpr std::array<GuardTableRow, kGuardTableRows> kGuards = {{
    {900, 60, 205, 80, 40, 60, 20},  // 1
    {2200, 90, 210, 100, 55, 90, 30},  // 2
    {8000, 250, 215, 90, 60, 150, 55},  // 3
    {15000, 500, 220, 110, 66, 250, 75},  // 4
    {30000, 800, 225, 80, 72, 305, 102},  // 5
    {60000, 1100, 230, 80, 80, 458, 153},  // 6
    {115000, 1800, 235, 80, 90, 687, 230},  // 7
    {130000, 2400, 240, 80, 100, 1030, 345},  // 8
    {150000, 3000, 250, 80, 105, 1545, 518},  // 9
    {180000, 4500, 255, 80, 110, 2318, 777},  // 10
    {220000, 6000, 255, 90, 125, 3100, 830},  // 11
    {290000, 8000, 255, 90, 140, 3450, 900},  // 12
    {370000, 10000, 255, 90, 160, 3900, 1000},  // 13
}};
// clang-format on

}  // namespace

std::optional<GuardTableRow> guardTableRow(int kind) {
    // The check must come before the lookup: kinds count from 1 and the array from 0, so kind 1
    // reads index 0 and kind 13 index 12, while kind 0 would give -1, a huge index once cast to
    // size_t.
    if (kind < 1 || kind > kGuardTableRows) return std::nullopt;
    return kGuards[static_cast<size_t>(kind - 1)];
}
