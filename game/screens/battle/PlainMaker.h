#pragma once
// The build indicator of one ordered tank: a box with the tank's icon and a
// bar that fills over the kind's build time. It waits in the director's build
// queue (lined up in the queue's slots above the build bar); when the bar is
// full it hands the director exactly one tank of its kind, fades out and
// leaves the queue. The build bar creates one per order.

#include "engine/scene/Sprite.h"

namespace engine {
class ProgressTimer;
}
class GameAi;

class PlainMaker : public engine::Sprite {
  public:
    static constexpr float kFadeTime = 0.2f;

    static PlainMaker* makePlainWithAiAndId(GameAi* director, int kind);
    bool initWithAiAndId(GameAi* director, int kind);

    void onEnter() override;
    virtual void buildCompleted(engine::Node* node);
    virtual void anmEnd(engine::Node* node, void* data);

    int kind() const { return kind_; }
    engine::ProgressTimer* bar() const { return bar_; }
    engine::Sprite* icon() const { return icon_; }
    bool isCompleted() const { return completed_; }

  private:
    GameAi* director_ = nullptr;
    int kind_ = 0;
    engine::Sprite* icon_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    bool completed_ = false;
};
