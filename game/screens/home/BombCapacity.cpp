/*
 * Answers a carry limit from a fixed table, one row per kind and one column per level.
 */
#include "game/screens/home/BombCapacity.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kLevels = 10;
constexpr std::array<std::array<int, kLevels>, 3> kCapacity{{
    {5, 7, 9, 11, 13, 15, 16, 17, 18, 20},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {1, 1, 1, 2, 2, 2, 3, 3, 3, 4},
}};
}  // namespace

int bombCapacity(int kind, int level) {
    if (kind < 1 || kind > 3 || level < 1) return 0;
    // Kind 2 at level 12 is clamped to level 10, column 9, and gives 10.
    return kCapacity[static_cast<size_t>(kind - 1)]
                    [static_cast<size_t>(std::min(level, kLevels) - 1)];
}
