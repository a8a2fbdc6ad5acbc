/*
 * Answers the economy lookups of a battle from fixed tables, checking each index so that a value
 * outside the range gives 0. Gold tables are indexed by level directly, while the cooldown table
 * starts at kind 1 and level 1; cost and build time come from the tank stats rows.
 */
#include "game/battle/BagTables.h"

#include <array>

#include "game/battle/GameAi.h"
#include "game/units/TankStats.h"

namespace {

// The array sizes and the range checks both follow from these constants, so a longer table needs
// its constant raised with it.
constexpr int kGoldLevels = 20;
constexpr int kTankKinds = 6;
constexpr int kTankLevels = 15;

// Index = level; level 0 holds nothing.
constexpr std::array<int, kGoldLevels + 1> kGoldAtStart{0,    200,  300,  400,  500,  700,  900,
                                                        1200, 1500, 1900, 2300, 2800, 3200, 3800,
                                                        4500, 5300, 6000, 6600, 7200, 7800, 8400};
constexpr std::array<int, kGoldLevels + 1> kGoldCapacity{
    0,     1000,  1200,  1600,  2200,  3100,  4300,  5500,  6600,  7800, 9200,
    11000, 13000, 14500, 16000, 18000, 22000, 28000, 35000, 42000, 50000};

// Seconds a tank button stays untouchable after an order; rows kinds 1..6, columns levels 1..15.
// clang-format off
constexpr std::array<std::array<float, kTankLevels>, kTankKinds> kCooldown{{
    {0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f, 2.4f, 2.7f, 3.0f, 3.3f, 3.6f, 3.9f, 4.2f, 4.5f, 5.0f},
    {2.1f, 2.4f, 2.7f, 3.0f, 3.3f, 3.5f, 3.7f, 3.9f, 4.2f, 4.5f, 4.6f, 4.8f, 5.0f, 5.2f, 5.4f},
    {3.0f, 4.1f, 5.2f, 6.3f, 7.4f, 8.5f, 9.6f, 10.7f, 11.8f, 12.0f, 12.2f, 12.4f, 12.6f, 12.8f, 13.0f},
    {4.3f, 5.0f, 5.3f, 6.7f, 7.0f, 7.5f, 8.0f, 8.5f, 9.0f, 9.5f, 10.0f, 10.5f, 11.0f, 11.5f, 12.0f},
    {5.5f, 6.7f, 7.9f, 9.1f, 10.3f, 11.5f, 12.7f, 13.0f, 13.5f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f, 19.0f},
    {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35},
}};
// clang-format on

template <size_t N>
int byLevel(const std::array<int, N>& table, int level) {
    // The size comes from the table passed in: with 21 entries, level 20 of kGoldAtStart gives
    // 8400, and levels 21 and -1 give 0.
    return level >= 0 && level < static_cast<int>(N) ? table[static_cast<size_t>(level)] : 0;
}

}  // namespace

int goldAtStart(int capacityLevel) {
    return byLevel(kGoldAtStart, capacityLevel);
}

int goldCapacity(int capacityLevel) {
    return byLevel(kGoldCapacity, capacityLevel);
}

int goldPerTick(int rateLevel) {
    // This table is defined with the battle director, which reads it directly for its own gold
    // ticks, so both agree on the rate.
    return byLevel(GOLD_RATE_TABLE, rateLevel);
}

float tankCost(int kind, int level) {
    const auto row = tankTableRow(kind, level);
    return row ? static_cast<float>(row->goldCost) : 0;
}

float tankBuildTime(int kind, int level) {
    const auto row = tankTableRow(kind, level);
    return row ? row->buildTime : 0;
}

float tankCooldown(int kind, int level) {
    if (kind < 1 || kind > kTankKinds || level < 1 || level > kTankLevels) return 0;
    // Kind 2 at level 3 reads row 1, column 2, which is 2.7 seconds.
    return kCooldown[static_cast<size_t>(kind - 1)][static_cast<size_t>(level - 1)];
}
