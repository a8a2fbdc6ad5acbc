/*
 * Creates the nodes the director asks for through its link interfaces. The warning is added to the
 * given scene here, while the prompt and the result panel are only returned to the caller.
 */
#include "game/screens/battle/BattleScreenLinks.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/battle/GameAi.h"
#include "game/screens/battle/CreateBombTip.h"
#include "game/screens/battle/MissionResult.h"
#include "game/screens/battle/NewMedalTip.h"

BattleScreenLinks& BattleScreenLinks::shared() {
    static BattleScreenLinks links;
    return links;
}

ScreenLinks BattleScreenLinks::all() {
    BattleScreenLinks& links = shared();
    // One object fills the first three links, each through a different base class; the banner is a
    // separate shared object.
    return {&links, &links, &links, &NewMedalTip::banner()};
}

void BattleScreenLinks::showBossWarning(engine::Node* scene, engine::Vec2 at) {
    engine::Sprite* warning = engine::Sprite::createWithSpriteFrameName("icon_warning.png");
    if (!warning) return;
    warning->setOpacity(0);
    warning->setPosition(at);
    scene->addChild(warning);
    // Runs 0.3 + 3 + 0.4 = 3.7 seconds, then the sprite removes itself; otherwise each warning
    // would leave an invisible node in the scene.
    warning->runAction(
        engine::Sequence::create({engine::FadeTo::create(0.3f, 255), engine::Blink::create(3, 6),
                                  engine::FadeOut::create(0.4f), engine::RemoveSelf::create()}));
}

engine::Node* BattleScreenLinks::placementPrompt(GameAi* director) {
    return CreateBombTip::layer(director, &GameAi::creatBombIsTrue);
}

engine::Node* BattleScreenLinks::resultPanel(GameAi* director, int winner) {
    return MissionResult::layer(director, winner);
}
