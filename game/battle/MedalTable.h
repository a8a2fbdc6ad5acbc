#pragma once
// The 25 medals: each one's name and description rows, the threshold its
// condition compares against, and the bonus its owner collects in the medal
// window (gems, and a number of one special weapon once those are available).
// The medal window lists them in its own order; every award point asks
// `isMedalReached` before granting a counter medal.

#include <array>
#include <optional>

#include "game/data/SaveKeys.h"
#include "game/ui/Texts.h"

class SaveData;

struct MedalInfo {
    int id;
    TextId name;
    TextId description;
    // The save key the condition counts; none where the caller tests its own.
    std::optional<KEYS> counter;
    int threshold;
    int gems;
    int weaponKind;  // 1 Super bomb, 2 Laser shooter, 3 Magnetic vortex
    int weaponCount;
};

class MedalTable {
  public:
    static constexpr int kCount = 25;

    // Null outside 1..25.
    static const MedalInfo* find(int id);
    // 0 outside 1..25.
    static int threshold(int id);
    // Ids as the medal window lists them: the kill medals in rising threshold.
    static const std::array<int, kCount>& displayOrder();
    // The name in the current language; empty outside 1..25.
    static const char* name(int id);
    static const char* description(int id);
    // An owned medal in `save` whose bonus is still to be collected.
    static bool anyBonusPending(const SaveData& save);
    // Whether medal `id` is due in `save`: false once owned; for the counter
    // medals whether the counter has reached the threshold; true for the first
    // victory and the medals whose callers test their own condition first
    // (14..23). The battle director asks it of its battle's save.
    static bool reached(const SaveData& save, int id);
};

// `MedalTable::reached` in the process's save, as the screens ask it.
bool isMedalReached(int id);
