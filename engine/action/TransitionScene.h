#pragma once
// A scene that stands in for the director's running scene while it hands over
// from the scene shown so far (the outgoing one, taken when the transition is
// created) to a new one (the incoming one). It draws both as its effect
// dictates, and takes care of their entry and exit:
//   start: outgoing onExitTransitionDidStart, incoming onEnter;
//   end:   outgoing onExit and cleanup, then the director shows the incoming
//          scene without entering it again and calls its
//          onEnterTransitionDidFinish in the same frame.
// Both scenes run their actions and timers meanwhile. Touches are off while a
// transition runs (Director::isInTransition()). A transition cut short (the
// director reset, or another scene replacing it) exits both scenes.

#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
  public:
    bool isTransition() const override { return true; }
    float duration() const { return duration_; }
    Scene* inScene() const { return in_.get(); }
    // Null when nothing was running, or once the transition has ended.
    Scene* outScene() const { return out_.get(); }
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const RenderState& parentState) override;

  protected:
    TransitionScene(float duration, Scene* incoming);
    // Sets the effect going once both scenes are entered; it calls finish()
    // when it is over.
    virtual void startEffect() = 0;
    void finish();

  private:
    static void exitScene(Scene* scene);

    float duration_;
    Ptr<Scene> in_;
    Ptr<Scene> out_;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace engine
