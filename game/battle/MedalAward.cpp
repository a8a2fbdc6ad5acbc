#include "game/battle/MedalAward.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/battle/MedalTable.h"
#include "game/data/Data.h"

bool awardMedal(int id, engine::SettingsStore& save) {
    if (!MedalTable::find(id)) return false;
    Data::SET_HAVE_MEDAL(save, id, true);
    save.flush();
    ENGINE_LOG_INFO("New medal: %d", id);
    return true;
}
