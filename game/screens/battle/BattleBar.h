#pragma once
// The button row in battle: a tank press pays for a build (`PlainMaker`) from
// the battle's purse, a weapon press arms that weapon with the director, the
// gold counter shows the purse, buttons the gold or the weapon counts cannot
// pay for are greyed out, and the support button opens the support panel.
// It shows the purse from the moment it is built; its presses work once the
// battle has started.

#include <functional>

#include "game/screens/battle/PlayerBagLayer.h"

namespace engine {
class MenuItem;
}
class GameAi;

class BattleBar : public PlayerBagLayer {
  public:
    // The bar of `director`'s battle (none: an empty purse and no presses).
    static BattleBar* create(GameAi* director);
    explicit BattleBar(GameAi* director) : PlayerBagLayer(BAG_BATTLE), director_(director) {}

    void onEnter() override;
    void flushLabel() override;
    int getCurrentMoney() const override;
    int getMaxMoney() const override;
    // The purse changed by `amount`; `withTip` shows the floating "+N" of a pickup.
    void showGold(int amount, bool withTip);
    void setButtonStatus();
    virtual void resumeGame();

    // When the stage title has gone: the presses start to work.
    void start() { started_ = true; }
    GameAi* director() const { return director_; }

    // The support button under the minimap: its bottom centre in the world and its frame height.
    void setAidButton(engine::Vec2 minimapBottomCentre, float minimapFrameHeight);
    void callForAid(engine::Node* sender);
    // The support panel, given the director; null opens nothing.
    std::function<engine::Node*(GameAi*)> makeAidsPanel;

  private:
    void pressTank(Button* button, int kind) override;
    void pressBomb(Button* button, int kind) override;
    void onLocationReady() override;
    void onSupportReady();
    void cooldownCompleted(engine::Node* indicator, Button* button);
    void showTankAffordable(Button* button, bool affordable);
    void showBombUsable(Button* button, bool usable);

    GameAi* director_;
    bool started_ = false;
    engine::MenuItem* aidItem_ = nullptr;
    engine::Vec2 aidTarget_;  // world space
    engine::Vec2 aidPlace_;
};
