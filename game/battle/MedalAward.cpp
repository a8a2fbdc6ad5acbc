/*
 * Unknown ids leave the save untouched; a known medal is stored and flushed before any screen
 * work, so a null scene or banner skips only the display.
 */
#include "game/battle/MedalAward.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Node.h"
#include "game/battle/MedalBanner.h"
#include "game/battle/MedalTable.h"
#include "game/data/Data.h"

void awardMedal(int id, engine::SettingsStore& save, engine::Node* scene, MedalBanner* banner) {
    if (!MedalTable::find(id)) return;
    Data::SET_HAVE_MEDAL(save, id, true);
    save.flush();
    ENGINE_LOG_INFO("New medal: %d", id);
    if (!scene || !banner) return;
    if (engine::Node* tip = banner->medalBanner(id)) scene->addChild(tip, kNewMedalTipZ);
}
