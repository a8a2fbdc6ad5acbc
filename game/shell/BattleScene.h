#pragma once
// The battle scene: the battlefield map, the battle director above it, the
// build bar in its battle form and the mission title. When the title fades
// out the battle starts: the minimap and the HUD join and the build bar opens
// up fully.

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {
class Layer;
}

class BattleScene : public engine::Scene {
  public:
    static engine::Scene* scene();
    static BattleScene* create();

    bool init();
    // Called by the mission title when its fade-out starts.
    virtual void gameStart();
    void onExit() override;

    engine::Layer* map() const { return map_.get(); }
    engine::Layer* director() const { return director_; }
    engine::Layer* playerBag() const { return playerBag_; }

  private:
    static void loadAtlases();

    engine::Ptr<engine::Layer> map_;
    engine::Layer* director_ = nullptr;   // a child
    engine::Layer* playerBag_ = nullptr;  // a child
};
