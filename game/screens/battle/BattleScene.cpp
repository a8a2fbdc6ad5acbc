/*
 * Sets the battle up in two steps: init builds the field, director and bar behind the mission
 * title, and gameStart adds what shows only once fighting begins. The running flag set in
 * gameStart is cleared in onExit, so it does not outlast the scene. The battle log is opened and
 * closed by onEnter and onExit.
 */
#include "game/screens/battle/BattleScene.h"

#include "engine/platform/Audio.h"
#include "engine/scene/Layer.h"
#include "game/battle/BattleLog.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/GameAi.h"
#include "game/data/Data.h"
#include "game/screens/battle/BattleBar.h"
#include "game/screens/battle/MiniMap.h"
#include "game/screens/battle/MissionTitle.h"
#include "game/screens/battle/StageUnitFrames.h"
#include "game/ui/Globals.h"

engine::Scene* BattleScene::scene() {
    return create();
}

BattleScene* BattleScene::create() {
    auto* battle = engine::makeAutoreleased<BattleScene>();
    return battle->init() ? battle : nullptr;
}

bool BattleScene::init() {
    setName("BattleScene");
    const int mission = Data::LOAD(KEY_MISSION);
    // The atlases come before the build, because battle nodes look their sprites up by frame name.
    loadBattleAtlases(stageUnitFrames(mission));
    screen_ = BattleScreen::build(this, mission);
    if (MissionTitle* title = MissionTitle::layer()) addChild(title);
    if (engine::Audio::shared().musicVolume() > 0) {
        engine::Audio::shared().playMusic("sound/music_battle.mp3", true);
    }
    return true;
}

void BattleScene::gameStart() {
    Globals::instance()->setGameRunning(true);
    MiniMap* miniMap = MiniMap::layer(screen_.director, screen_.map);
    if (miniMap) addChild(miniMap, 0, MiniMap::kTag);
    screen_.addHud();
    // The support button waits under the stage name for the bar to slide up.
    if (miniMap && miniMap->stageNameBox()) {
        // The minimap makes its name box in its own onEnter, so it must already be a child here;
        // before that the box is null and this step is skipped.
        screen_.bar->setAidButton(miniMap->centerBottomInWorld(),
                                  miniMap->stageNameBox()->contentSize().height);
    }
    screen_.gameStart();
}

void BattleScene::onEnter() {
    engine::Scene::onEnter();
    GameAi* director = screen_.director;
    // The lambda reads the purse when it is called, not now, through a plain pointer that is good
    // only while the director lives.
    BattleLog::battleStarted(director, [director] { return director->purse().gold(); });
}

void BattleScene::onExit() {
    // The summary is taken while the director still holds its lists.
    BattleLog::battleLeft(screen_.director);
    Globals::instance()->setGameRunning(false);
    engine::Audio::shared().stopMusic();
    engine::Scene::onExit();
}
