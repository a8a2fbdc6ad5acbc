#pragma once
// The stage title that opens a battle: the window dims, a box with
// "STAGE - n" springs open, stays a moment and folds shut, then the dimming
// fades away. The battle scene adds it when it is built; the moment the
// dimming starts to fade, the title starts the battle through the running
// scene's `BattleScene::gameStart`, and when the fade ends it removes itself.

#include "engine/scene/Layer.h"

namespace engine {
class ColorLayer;
class Label;
class Sprite;
}  // namespace engine

class MissionTitle : public engine::Layer {
  public:
    static constexpr float kGrowDelay = 0.4f;
    static constexpr float kGrowTime = 0.2f;
    static constexpr float kShownTime = 0.8f;
    static constexpr float kShrinkTime = 0.15f;
    static constexpr float kFadeTime = 0.5f;

    static MissionTitle* layer();
    bool init();

    // The steps, in the order they run; each is a timer or the end of the previous one's action.
    virtual void removeThis();
    virtual void fadeOut();
    virtual void interval2(float dt);
    virtual void anmStart(float dt);
    virtual void interval1();

    float titleHeight() const { return titleHeight_; }
    engine::ColorLayer* backdrop() const { return backdrop_; }
    engine::Sprite* box() const { return box_; }
    engine::Label* label() const { return label_; }

  private:
    float titleHeight_ = 0;
    engine::ColorLayer* backdrop_ = nullptr;
    engine::Sprite* box_ = nullptr;
    engine::Label* label_ = nullptr;
};
