#pragma once
// The energy gauge of the stage select: the count out of 100, a bar that turns
// red when low, and the countdown to the next point. It follows the energy
// store by its notifications, so a battle start or a restore shows at once.

#include "engine/scene/Node.h"

namespace engine {
class Label;
class ProgressTimer;
class Ref;
}  // namespace engine

class EnergyDisplayLayer : public engine::Node {
  public:
    // At or below this percentage the bar is red.
    static constexpr float kLowPercentage = 30;

    bool init();
    void onEnter() override;
    void onExit() override;

    void updateTime(float dt);
    void onLocalPush(engine::Ref* object);

    engine::Label* countLabel() const { return countLabel_; }
    engine::Label* timerLabel() const { return timerLabel_; }
    engine::ProgressTimer* bar() const { return bar_; }
    float secondsLeft() const { return left_; }

  private:
    void addBackground();
    void addGauge();
    void addLabels();
    void refreshCount();
    void fitCount();
    void restartCountdown();
    void stopCountdown();
    void showLeft();

    engine::ProgressTimer* bar_ = nullptr;
    engine::Label* timerLabel_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    engine::Node* gaugeFrame_ = nullptr;
    float left_ = 0;
};
