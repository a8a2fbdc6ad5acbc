#pragma once
// The range of every stored level, and the one repair both the battle's build
// bar and the upgrade screen run before they read one: a level outside its
// table (a tampered save, an old bug) is put back to the nearest end, so the
// screens show and the battle uses the same level, and a save never holds a
// level no table can price.

struct LevelRange {
    int lowest;
    int highest;
};

constexpr LevelRange kStoredCapacityLevels{1, 20};  // gold capacity (key 12)
// Gold rate (key 13): its table starts at level 0, a battle with no refill.
constexpr LevelRange kStoredRateLevels{0, 20};
constexpr LevelRange kStoredTankLevels{1, 15};    // each tank kind (keys 22..27)
constexpr LevelRange kStoredWeaponLevels{1, 10};  // each special weapon (keys 38..40)

// Writes back every stored level outside its range; true when it wrote any
// (the caller flushes).
bool repairStoredLevels();
