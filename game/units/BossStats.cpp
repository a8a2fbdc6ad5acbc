/*
 * Looks up a boss's base figures in a constant table, turning the 1-based kind into an array
 * index.
 */
#include "game/units/BossStats.h"

#include <array>

#include "game/units/UnitKinds.h"

namespace {

// life, attack, range, fire interval, defence, speed, gold drop total, gem drop base
// clang-format off
constexpr std::array<BossTableRow, kBossKinds> kBosses = {{
    {4000, 110, 160, 90, 55, 0.4f, 200, 100},  // 1
    {12000, 300, 165, 90, 55, 0.4f, 400, 200},  // 2
    {20000, 450, 170, 90, 55, 0.4f, 800, 400},  // 3
    {50000, 1100, 175, 90, 55, 0.4f, 1600, 800},  // 4
    {100000, 2000, 180, 90, 55, 0.4f, 3000, 1400},  // 5
    {200000, 3500, 185, 95, 80, 0.4f, 4500, 2000},  // 6
    {300000, 5500, 190, 105, 100, 0.4f, 6500, 3000},  // 7
    {500000, 8000, 195, 110, 155, 0.4f, 9000, 4000},  // 8
    {800000, 12000, 200, 115, 255, 0.4f, 12000, 5500},  // 9
    {2500000, 30000, 205, 120, 355, 0.4f, 15000, 10000},  // 10
}};
// clang-format on

}  // namespace

std::optional<BossTableRow> bossTableRow(int kind) {
    // The check must come first: kind 0 would give -1, which wraps to a huge size_t and reads far
    // outside the array.
    if (kind < 1 || kind > kBossKinds) return std::nullopt;
    // Kind 3 reads index 2: life 20000, attack 450.
    return kBosses[static_cast<size_t>(kind - 1)];
}
