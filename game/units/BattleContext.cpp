/*
 * Fills a context with the process-wide objects and forwards a level's end to the analytics calls
 * of `Util`.
 */
#include "game/units/BattleContext.h"

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/SaveData.h"
#include "game/ui/Util.h"

BattleContext BattleContext::standard() {
    BattleContext c;
    c.random = &engine::Random::game();
    c.visual = &engine::Random::visual();
    c.save = &engine::SettingsStore::shared();
    // Read through `save`, which must therefore be set first.
    c.stage = SaveData(*c.save).load(KEY_MISSION);
    c.levelEnded = [](const std::string& level, bool won) {
        if (won) {
            Util::umFinishLevel(level);
        } else {
            Util::umFailLevel(level);
        }
    };
    c.designSize = engine::Director::instance().designSize();
    return c;
}
