/*
 * Holds the fixed medal table and answers questions about it from a save. Lookups by id go through
 * find, which gives null for an id outside the table, and the other accessors turn that into 0, an
 * empty text or false. Nothing here grants a medal or changes the save.
 */
#include "game/battle/MedalTable.h"

#include "game/data/Data.h"

namespace {

// No counter: reached cannot judge these medals, so the caller must test the condition itself,
// with threshold() supplying the number where one is set.
constexpr std::optional<KEYS> kOwnTest;
constexpr std::optional<KEYS> kKills = KEY_KILLS;
constexpr std::optional<KEYS> kGems = KEY_GEMS;
constexpr std::optional<KEYS> kBosses = KEY_BOSS_KILLS;
constexpr std::optional<KEYS> kWeapons = KEY_BOMBS_USED;

// Relies on the text ids being consecutive: medal 3 is TEXT_MEDAL_NAME_1 + 2.
constexpr TextId nameOf(int id) {
    return static_cast<TextId>(TEXT_MEDAL_NAME_1 + id - 1);
}
constexpr TextId descriptionOf(int id) {
    return static_cast<TextId>(TEXT_MEDAL_DESC_1 + id - 1);
}

constexpr MedalInfo medal(int id, std::optional<KEYS> counter, int threshold, int gems,
                          int weaponKind, int weaponCount) {
    return {id, nameOf(id), descriptionOf(id), counter, threshold, gems, weaponKind, weaponCount};
}

// Medal 2, for example, needs 100 kills and lists 1000 gems and 2 of weapon kind 1.
constexpr std::array<MedalInfo, MedalTable::kCount> kMedals{{
    medal(1, kOwnTest, 0, 300, 1, 1),       medal(2, kKills, 100, 1000, 1, 2),
    medal(3, kKills, 2000, 20000, 1, 5),    medal(4, kKills, 10000, 100000, 1, 8),
    medal(5, kGems, 50000, 2500, 1, 3),     medal(6, kGems, 100000, 7000, 1, 5),
    medal(7, kGems, 500000, 40000, 2, 2),   medal(8, kGems, 1000000, 90000, 2, 3),
    medal(9, kGems, 5000000, 500000, 3, 3), medal(10, kBosses, 10, 5000, 2, 2),
    medal(11, kBosses, 50, 25000, 3, 3),    medal(12, kWeapons, 100, 7000, 2, 2),
    medal(13, kWeapons, 500, 35000, 3, 3),  medal(14, kOwnTest, 0, 50000, 3, 2),
    medal(15, kOwnTest, 30, 80000, 3, 3),   medal(16, kOwnTest, 40, 100000, 3, 3),
    medal(17, kOwnTest, 50, 150000, 3, 3),  medal(18, kOwnTest, 15, 100000, 1, 2),
    medal(19, kOwnTest, 15, 200000, 2, 2),  medal(20, kOwnTest, 15, 300000, 2, 2),
    medal(21, kOwnTest, 15, 400000, 2, 3),  medal(22, kOwnTest, 15, 500000, 3, 3),
    medal(23, kOwnTest, 15, 800000, 3, 3),  medal(24, kKills, 1000, 6000, 1, 2),
    medal(25, kKills, 5000, 50000, 2, 2),
}};

// find indexes by id - 1, so a row out of place would return the wrong medal; the assertion below
// stops the build instead.
constexpr bool idsInOrder() {
    for (int i = 0; i < MedalTable::kCount; ++i) {
        if (kMedals[static_cast<size_t>(i)].id != i + 1) return false;
    }
    return true;
}
static_assert(idsInOrder(), "kMedals holds medal n at index n - 1");

// Sorts kill medals by threshold: 24 (1000) falls between 2 (100) and 3 (2000), and 25 (5000)
// before 4 (10000).
constexpr std::array<int, MedalTable::kCount> kDisplayOrder{
    1, 2, 24, 3, 25, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

}  // namespace

const MedalInfo* MedalTable::find(int id) {
    if (id < 1 || id > kCount) return nullptr;
    return &kMedals[static_cast<size_t>(id - 1)];
}

int MedalTable::threshold(int id) {
    const MedalInfo* info = find(id);
    return info ? info->threshold : 0;
}

const std::array<int, MedalTable::kCount>& MedalTable::displayOrder() {
    return kDisplayOrder;
}

const char* MedalTable::name(int id) {
    const MedalInfo* info = find(id);
    return info ? Texts::get(info->name) : "";
}

const char* MedalTable::description(int id) {
    const MedalInfo* info = find(id);
    return info ? Texts::get(info->description) : "";
}

// True as soon as one owned medal has its bonus flag unset.
bool MedalTable::anyBonusPending(const SaveData& save) {
    for (int id = 1; id <= kCount; ++id) {
        if (save.haveMedal(id) && !save.haveMedalBonus(id)) return true;
    }
    return false;
}

bool isMedalReached(int id) {
    return MedalTable::reached(Data::standard(), id);
}

// An owned medal gives false, so it is not granted twice. Medal 5 is reached at exactly 50000 gems
// but not at 49999.
bool MedalTable::reached(const SaveData& save, int id) {
    const MedalInfo* info = find(id);
    if (!info || save.haveMedal(id)) return false;
    if (!info->counter) return true;
    return save.load(*info->counter) >= info->threshold;
}
