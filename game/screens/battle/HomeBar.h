#pragma once
// The button row at home: a press picks the tank or weapon the upgrade panel
// shows, the gold counter shows what a battle starts with and can hold at the
// stored gold-capacity level, and a gem medal puts the NEW mark on the home
// MEDAL button. The home scene gives it the upgrade panel to open.

#include <functional>

#include "engine/base/Ref.h"
#include "game/screens/battle/PlayerBagLayer.h"

// The home scene's upgrade panel as the bar drives it.
class UpgradePanel {
  public:
    virtual ~UpgradePanel() = default;
    virtual engine::Node* node() = 0;
    virtual void showPlain(int kind) = 0;
    virtual void showBomb(int kind) = 0;
    virtual void flushLabel() = 0;
    // The panel of the picked tank's stats, in the panel's own space; empty
    // when it has none.
    virtual engine::Rect tankPanelBox() const { return {}; }
};

class HomeBar : public PlayerBagLayer {
  public:
    static HomeBar* create();
    HomeBar() : PlayerBagLayer(BAG_HOME) {}

    void onEnter() override;
    void toFull() override;
    void toHalf() override;
    void flushLabel() override;
    // After a gold-capacity upgrade: both counters at the new level.
    void flushMoney();
    int getCurrentMoney() const override;
    int getMaxMoney() const override;

    // The upgrade panel, made when the bar first enters (none while the stage
    // select opens instead); an empty maker opens none.
    std::function<UpgradePanel*()> makeUpgradePanel;
    UpgradePanel* upgradePanel() const { return upgradePanel_; }

  private:
    void pressTank(Button* button, int kind) override;
    void pressBomb(Button* button, int kind) override;
    void gemMedalGranted() override;
    void select(Button* button, bool bomb, int kind);
    void openFirstTank(float dt);

    UpgradePanel* upgradePanel_ = nullptr;
    engine::Ptr<engine::Node> upgradePanelNode_;
};
