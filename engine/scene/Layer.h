#pragma once
// A full-screen node that screens and windows derive from; placed by its
// bottom-left corner. Touch and back-key handling are switched on per layer:
// an enabled layer is registered with the director's dispatchers while it is in
// the running scene (from its entry, before its children enter, to its exit)
// and receives the touch* and backKeyPressed calls below.

#include "engine/core/BackKeyDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public TouchHandler, public BackKeyHandler {
  public:
    static Layer* create();
    Layer();
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Lower numbers see touches first; 0 by default.
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    // A swallowing layer hides the touches it claims from the handlers after it.
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return swallowsTouches_; }
    void setBackKeyEnabled(bool enabled);
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    // Touch locations are in design points (world space, origin bottom left).
    bool touchBegan(const Touch& touch) override { return false; }
    void backKeyPressed() override {}

    void onEnter() override;
    void onExit() override;

  private:
    void updateRegistration(bool onScreen);

    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool backKeyEnabled_ = false;
};

// A layer filled with one colour, e.g. the dimming behind a window.
class ColorLayer : public Layer {
  public:
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);
    explicit ColorLayer(Color4B color);

    void draw(Renderer& renderer, const RenderState& state) override;
};

}  // namespace engine
