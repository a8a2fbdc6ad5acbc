/*
 * Records a medal as owned, saves at once and announces it on the running scene; ids not in the
 * table are ignored.
 */
#include "game/screens/home/MedalAward.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "game/data/Data.h"
#include "game/screens/home/MedalTable.h"
#include "game/screens/home/NewMedalTip.h"

void awardMedal(int id) {
    if (!MedalTable::find(id)) return;
    Data::SET_HAVE_MEDAL(id, true);
    // Saved before the scene check, so the medal is kept even when no tip can show.
    engine::SettingsStore::shared().flush();
    ENGINE_LOG_INFO("New medal: %d", id);
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    if (NewMedalTip* tip = NewMedalTip::newMedalWithName(MedalTable::name(id)))
        scene->addChild(tip, kNewMedalTipZ);
}
