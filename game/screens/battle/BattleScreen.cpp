#include "game/screens/battle/BattleScreen.h"

#include "engine/scene/Scene.h"
#include "game/battle/GameAi.h"
#include "game/data/Data.h"
#include "game/screens/battle/AidsPanel.h"
#include "game/screens/battle/Background.h"
#include "game/screens/battle/BattleScreenLinks.h"
#include "game/screens/battle/PlayerBagLayer.h"

BattleScreen BattleScreen::build(engine::Scene* scene, int mission) {
    Data::SAVE(KEY_MISSION, Data::i2s(mission));
    BattleScreen s;
    s.map = Background::layer();
    s.director = GameAi::layer(s.map);
    s.director->screens = BattleScreenLinks::all();
    // Same z-order: the map, added later, draws above the director's own layer.
    // Both sit under the bar so that the build queue's cards (added later at
    // the same z-order) rise from their buttons behind the gold counter.
    scene->addChild(s.director, PlayerBagLayer::kQueueCardZ, GameAi::kTag);
    scene->addChild(s.map, PlayerBagLayer::kQueueCardZ);
    s.bar = PlayerBagLayer::layer(BAG_BATTLE);
    scene->addChild(s.bar, 0, PlayerBagLayer::kTag);
    s.bar->links.makeAidsPanel = [](GameAi* ai) -> engine::Node* {
        AidsPanel* panel = AidsPanel::create();
        if (panel) panel->setDirector(ai);
        return panel;
    };
    return s;
}

void BattleScreen::gameStart() const {
    bar->setDirector(director);
    bar->toFull();
}
