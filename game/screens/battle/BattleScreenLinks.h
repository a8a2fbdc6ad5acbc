#pragma once
// The battle screen's side of what the director shows: the blinking boss
// warning, the weapon placement prompt (`CreateBombTip`), the result panel
// (`MissionResult`) and the medal banner (`NewMedalTip`). It keeps no state,
// so one serves every battle; `BattleScreen::build` hands it to the director.

#include "game/battle/BossWarning.h"
#include "game/battle/PlacementPrompt.h"
#include "game/battle/ResultPanel.h"

struct ScreenLinks;

class BattleScreenLinks : public BossWarning, public PlacementPrompt, public ResultPanel {
  public:
    static BattleScreenLinks& shared();
    // All four links, the medal banner included.
    static ScreenLinks all();

    void showBossWarning(engine::Node* scene, engine::Vec2 at) override;
    engine::Node* placementPrompt(GameAi* director) override;
    engine::Node* resultPanel(GameAi* director, int winner) override;
};
