#include "game/battle/MedalAward.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "game/battle/MedalBanner.h"
#include "game/battle/MedalTable.h"
#include "game/data/SaveData.h"

void awardMedal(int id, const SaveData& save, engine::Node* scene, MedalBanner* banner) {
    if (!MedalTable::find(id)) return;
    save.setHaveMedal(id, true);
    save.flush();
    ENGINE_LOG_INFO("New medal: %d", id);
    if (!scene || !banner) return;
    if (engine::Node* tip = banner->medalBanner(id)) scene->addChild(tip, kNewMedalTipZ);
}
