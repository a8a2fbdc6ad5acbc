/*
 * Answers price questions from two constant tables, one by tank kind and level, one by gold level,
 * turning the 1-based arguments into 0-based indexes. Each lookup checks its range before it
 * indexes. The table sizes come from the header's top levels, and an entry missing from a longer
 * row would be zero-filled and so read as a price of 0.
 */
#include "game/screens/home/UpgradeTables.h"

#include <array>
#include <cstddef>

#include "game/units/UnitKinds.h"

namespace {

// clang-format off
// Rows are tank kinds 1..6, columns the level being left, 1..14.
constexpr std::array<std::array<int, kMaxPlainLevel - 1>, kTankKinds> kPlainCost{{
    {350, 650, 1200, 2300, 4500, 8700, 15500, 31000, 60000, 110000, 180000, 260000, 380000, 530000},  // 1 Light
    {550, 1050, 2000, 3800, 7700, 15000, 28000, 53000, 110000, 200000, 320000, 450000, 600000, 800000},  // 2 Heavy
    {1500, 2800, 4300, 6000, 11500, 21000, 40000, 77000, 150000, 260000, 380000, 520000, 780000, 980000},  // 3 Missile
    {3000, 4500, 6000, 8100, 16000, 29000, 57000, 110000, 210000, 360000, 520000, 680000, 850000, 1100000},  // 4 Laser
    {15000, 25000, 38000, 55000, 70000, 105000, 170000, 290000, 540000, 700000, 860000, 1150000, 1400000, 1650000},  // 5 Magnetic
    {25000, 40000, 55000, 73000, 100000, 150000, 230000, 380000, 590000, 830000, 960000, 1300000, 1650000, 1900000},  // 6 Super
}};

// The level being left, 1..19.
constexpr std::array<int, kMaxGoldLevel - 1> kGoldCost{
    500, 1000, 1800, 3500, 6200, 10000, 16000, 26000, 38000, 50000,
    65000, 110000, 200000, 280000, 370000, 490000, 630000, 800000, 980000};
// clang-format on

}  // namespace

// Kind 3 at level 4 reads row 2, column 3, which is 6000.
int plainUpgradeCost(int kind, int level) {
    if (kind < 1 || kind > kTankKinds || level < 1 || level >= kMaxPlainLevel) return 0;
    return kPlainCost[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(level - 1)];
}

// Level 19 reads the last entry, 980000.
int goldUpgradeCost(int level) {
    if (level < 1 || level >= kMaxGoldLevel) return 0;
    return kGoldCost[static_cast<std::size_t>(level - 1)];
}
