/*
 * Checks the id against the medal table before storing, so an unknown id leaves the save
 * untouched.
 */
#include "game/battle/MedalAward.h"

#include "engine/base/Log.h"
#include "game/battle/MedalTable.h"
#include "game/data/SaveData.h"

bool awardMedal(int id, const SaveData& save) {
    if (!MedalTable::find(id)) return false;
    save.setHaveMedal(id, true);
    save.flush();
    ENGINE_LOG_INFO("New medal: %d", id);
    return true;
}
