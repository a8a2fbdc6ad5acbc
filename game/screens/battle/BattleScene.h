#pragma once
// The battle scene: the battlefield map, the battle director above it, the
// build bar in its battle form and the mission title. When the title fades
// out the battle starts: the minimap and the HUD join and the build bar opens
// up fully.

#include "engine/scene/Scene.h"
#include "game/screens/battle/BattleScreen.h"

class BattleScene : public engine::Scene {
  public:
    static engine::Scene* scene();
    static BattleScene* create();

    bool init();
    // Called by the mission title when its fade-out starts.
    virtual void gameStart();
    void onEnter() override;
    void onExit() override;

    const BattleScreen& screen() const { return screen_; }

  private:
    BattleScreen screen_;  // the map, the director and the build bar: children of this scene
};
