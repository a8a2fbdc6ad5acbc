/*
 * Loads the atlases a battle draws from and condenses a director's state into a report. Both
 * loading calls share one list and differ only in how the enemy atlas is read: whole, or cut down
 * to the frames asked for. The report copies counters and list peaks, so it stays usable after the
 * director is gone.
 */
#include "game/battle/BattleSetup.h"

#include <string_view>

#include "engine/scene/SpriteFrameCache.h"
#include "game/battle/GameAi.h"
#include "game/units/Elements.h"

namespace {

constexpr const char* kEnemyAtlas = "img/enemys.plist";
constexpr const char* kBattleAtlases[] = {
    "img/allBt.plist",
    "img/tanks.plist",
    kEnemyAtlas,
    "img/icons.plist",
    "img/battle.plist",
    "img/p_bullets.plist",
    "img/e_bullets.plist",
    "img/playerBag.plist",
    "img/bases.plist",
    "img/bombs.plist",
    "img/explodes/explode_A.plist",
    "img/explodes/explode_B.plist",
    "img/explodes/explode_C.plist",
    "img/explodes/plainFire.plist",
};

// The enemy atlas whole, or only `enemyFrames` of it.
bool loadAtlases(const std::vector<std::string>* enemyFrames) {
    auto& frames = engine::SpriteFrameCache::instance();
    bool all = true;
    for (const char* atlas : kBattleAtlases) {
        // The string_view makes this compare the text of the paths rather than their addresses.
        const bool loaded = enemyFrames && atlas == std::string_view(kEnemyAtlas)
                                ? frames.addSpriteFramesWithFile(atlas, *enemyFrames)
                                : frames.addSpriteFramesWithFile(atlas);
        // The load has already run before the flags are combined, so one missing atlas makes the
        // result false but does not keep the rest from loading.
        all = loaded && all;
    }
    return all;
}

}  // namespace

bool loadBattleAtlases() {
    return loadAtlases(nullptr);
}

bool loadBattleAtlases(const std::vector<std::string>& enemyFrames) {
    return loadAtlases(&enemyFrames);
}

void loadMedalAtlas() {
    auto& frames = engine::SpriteFrameCache::instance();
    // The one frame stands for the whole atlas: if it is cached, the plist is not read again.
    if (!frames.hasSpriteFrame("icon_medal.png")) frames.addSpriteFramesWithFile("img/medal.plist");
}

BattleReport reportOf(const GameAi& ai, int gold) {
    BattleReport r;
    r.stage = ai.mission();
    // An ended battle is won exactly when the enemy base is dead; without an enemy base it counts
    // as lost.
    r.outcome =
        !ai.hasEnded() ? "running" : (ai.enemyBase() && ai.enemyBase()->dead ? "won" : "lost");
    r.frames = ai.frameCount();
    r.kills = ai.killCount();
    r.losses = ai.lossCount();
    r.wavesBegun = ai.wavesBegun();
    // The kind is tested too because the director also sets bossCreated for missions that have no
    // boss.
    r.bossCreated = ai.bossKind() != 0 && ai.waveClock().bossCreated;
    r.enemiesCreated = ai.enemiesCreated();
    r.gold = gold;
    r.peakPlains = ai.plainList.peak();
    r.peakEnemies = ai.enemyList.peak();
    r.peakBullets = ai.bulletList.peak();
    r.peakMakers = ai.makerList.peak();
    r.peakEffects = ai.effectList.peak();
    r.peakBombs = ai.bombList.peak();
    return r;
}
