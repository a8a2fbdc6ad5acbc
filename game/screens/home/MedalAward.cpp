#include "game/screens/home/MedalAward.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"

void awardMedal(int id) {
    Data::SET_HAVE_MEDAL(id, true);
    engine::SettingsStore::shared().flush();
    // Stand-in for the sliding medal banner: the log says which medal.
    ENGINE_LOG_INFO("New medal: %d", id);
}
