#pragma once
// Replaces the scene through a colour: the outgoing scene fades to the colour
// in the first half of the duration, the incoming one fades in from it in the
// second. Every scene change of the game goes through one.
//
//   Director::instance().replaceScene(TransitionFade::create(0.3f, next));

#include "engine/action/TransitionScene.h"
#include "engine/base/Color.h"

namespace engine {

class ColorLayer;

class TransitionFade : public TransitionScene {
  public:
    static TransitionFade* create(float duration, Scene* incoming, Color3B color = colors::black);
    TransitionFade(float duration, Scene* incoming, Color3B color);

    // The colour drawn over the scenes, opacity rising then falling.
    ColorLayer* veil() const { return veil_; }

  protected:
    void startEffect() override;

  private:
    void swapScenes();

    Color3B color_;
    ColorLayer* veil_ = nullptr;  // a child
};

}  // namespace engine
