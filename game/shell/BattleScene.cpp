/*
 * Builds the battle in two stages. init loads the sprite sheets, assembles the screen for the
 * stored mission and adds the title, whose callback leads to gameStart; that raises the global
 * running flag before the minimap and battle layer join. onExit undoes what outlives the scene,
 * the flag and the music.
 */
#include "game/shell/BattleScene.h"

#include "engine/platform/Audio.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/data/Data.h"
#include "game/shell/Globals.h"
#include "game/shell/StandIn.h"

namespace {

constexpr const char* kAtlases[] = {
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
    "img/medal.plist",
};

}  // namespace

engine::Scene* BattleScene::scene() {
    return create();
}

BattleScene* BattleScene::create() {
    auto* battle = engine::makeAutoreleased<BattleScene>();
    return battle->init() ? battle : nullptr;
}

void BattleScene::loadAtlases() {
    for (const char* atlas : kAtlases) {
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlas);
    }
}

bool BattleScene::init() {
    setName("BattleScene");
    // The loading scene empties the frame cache before it builds this one, so the sheets are
    // loaded again on each init, ahead of the screen.
    loadAtlases();
    screen_ = BattleScreen::build(this, Data::LOAD(KEY_MISSION));
    addChild(StandIn::missionTitle([this] { gameStart(); }));
    // With the volume at zero the track is not started at all.
    if (engine::Audio::shared().musicVolume() > 0) {
        engine::Audio::shared().playMusic("sound/music_battle.mp3", true);
    }
    return true;
}

void BattleScene::gameStart() {
    Globals::instance()->setGameRunning(true);
    addChild(StandIn::miniMap(), 0, StandIn::kTagMiniMap);
    addChild(StandIn::battleLayer(), 0, StandIn::kTagBattleLayer);
    screen_.gameStart();
}

void BattleScene::onExit() {
    // Also runs when the scene is left during the title, before gameStart has set the flag.
    Globals::instance()->setGameRunning(false);
    engine::Audio::shared().stopMusic();
    engine::Scene::onExit();
}
