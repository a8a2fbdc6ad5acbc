/*
 * Clamps each stored level into its range, writes back only those that change and reports whether
 * any did.
 */
#include "game/data/LevelRepair.h"

#include <algorithm>

#include "game/data/Data.h"

namespace {

constexpr int kTankKinds = 6;
constexpr int kWeaponKinds = 3;

bool repair(KEYS key, LevelRange range) {
    const int stored = Data::LOAD(key);
    const int level = std::clamp(stored, range.lowest, range.highest);
    if (level == stored) return false;
    Data::SAVE(key, Data::i2s(level));
    return true;
}

}  // namespace

bool repairStoredLevels() {
    bool wrote = repair(KEY_GOLD_MAX_LEVEL, kStoredCapacityLevels);
    // repair stands left of || so it runs even when wrote is already true; the other way round,
    // the first level repaired would skip all later ones.
    wrote = repair(KEY_GOLD_RATE_LEVEL, kStoredRateLevels) || wrote;
    for (int kind = 1; kind <= kTankKinds; ++kind)
        wrote = repair(static_cast<KEYS>(KEY_PLAIN_LEVEL_1 + kind - 1), kStoredTankLevels) || wrote;
    for (int kind = 1; kind <= kWeaponKinds; ++kind)
        wrote =
            repair(static_cast<KEYS>(KEY_BOMB_LEVEL_1 + kind - 1), kStoredWeaponLevels) || wrote;
    return wrote;
}
