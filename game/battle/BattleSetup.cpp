#include "game/battle/BattleSetup.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/battle/GameAi.h"
#include "game/battle/StandInBattle.h"
#include "game/data/Data.h"
#include "game/units/Elements.h"

namespace {
constexpr int kMapZ = 0;
constexpr int kDirectorZ = 1;
constexpr int kBagZ = 2;

constexpr const char* kBattleAtlases[] = {
    "img/allBt.plist",
    "img/tanks.plist",
    "img/enemys.plist",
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

}  // namespace

bool loadBattleAtlases() {
    bool all = true;
    for (const char* atlas : kBattleAtlases) {
        all = engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlas) && all;
    }
    return all;
}

void loadMedalAtlas() {
    auto& frames = engine::SpriteFrameCache::instance();
    if (!frames.hasSpriteFrame("icon_medal.png")) frames.addSpriteFramesWithFile("img/medal.plist");
}

Battle buildBattle(engine::Scene* scene, int stage) {
    Data::SAVE(KEY_MISSION, Data::i2s(stage));
    return buildBattle(scene, BattleContext::standard());
}

Battle buildBattle(engine::Scene* scene, BattleContext context) {
    loadBattleAtlases();
    Battle b;
    b.map = StandInMap::create(context.stage);
    b.bag = StandInBag::create();
    b.director = GameAi::layer(b.map, std::move(context));
    scene->addChild(b.map, kMapZ);
    scene->addChild(b.bag, kBagZ);
    scene->addChild(b.director, kDirectorZ, GameAi::kTag);
    return b;
}

BattleReport reportOf(const Battle& battle) {
    return reportOf(*battle.director, battle.bag ? battle.bag->gold() : 0);
}

BattleReport reportOf(const GameAi& ai, int gold) {
    BattleReport r;
    r.stage = ai.mission();
    r.outcome =
        !ai.hasEnded() ? "running" : (ai.enemyBase() && ai.enemyBase()->dead ? "won" : "lost");
    r.frames = ai.frameCount();
    r.kills = ai.killCount();
    r.losses = ai.lossCount();
    r.wavesBegun = ai.wavesBegun();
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
