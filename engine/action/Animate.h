#pragma once
// Runs an Animation on a sprite: over the animation's duration the sprite
// shows each frame in turn, loop after loop. When it stops, the sprite goes
// back to its earlier frame if the animation asks for that.

#include "engine/action/Action.h"
#include "engine/action/Animation.h"

namespace engine {

class Sprite;

class Animate : public IntervalAction {
  public:
    static Animate* create(Animation* animation);
    explicit Animate(Animation* animation);

    Animation* animation() const { return animation_.get(); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  private:
    Ptr<Animation> animation_;
    Ptr<SpriteFrame> original_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
};

}  // namespace engine
