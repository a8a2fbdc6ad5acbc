#pragma once
// The button row both bars share: the strip at the bottom of the window with
// the six tank buttons, the three special-weapon buttons (one page to the
// right) and the gold and gem counters. What a press does is the bar's own:
// at home (`HomeBar`) it picks what the upgrade panel shows, in battle
// (`BattleBar`) a tank press pays for a build and a weapon press arms that
// weapon. A child of its scene with tag 791; the home screens find it there.
// It also runs the tips that live on the bar: the new-tank announcement, the
// upgrade-panel tour and the special-weapon tour. Its source is split by
// concern: PlayerBagLayer.cpp (building, presses, sliding, back key),
// PlayerBagPurse.cpp (the counters) and PlayerBagTours.cpp (the tips).

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "game/ui/Button.h"
#include "game/ui/NodeTags.h"
#include "game/ui/PopWindow.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine
class TipWindow;
class Tutorial;

enum BagType { BAG_HOME = 0, BAG_BATTLE = 1 };

class PlayerBagLayer : public engine::Layer {
  public:
    static constexpr int kTag = NodeTags::kPlayerBag;
    static constexpr int kGoldIconTag = 1984;
    static constexpr int kGemIconTag = 1985;
    static constexpr int kIconTag = 9;
    static constexpr int kCostTag = 10;
    static constexpr int kNewTag = 108;
    static constexpr int kBombIconTag = 30;
    static constexpr int kQtyTag = 21;
    static constexpr int kCountTag = 20;
    static constexpr int kCapacityTag = 22;
    static constexpr int kArrowTag = 88;
    static constexpr int kAidTag = 900;
    static constexpr int kGoldTipTag = 1333;
    static constexpr int kGemTipTag = 1233;
    static constexpr int kBackTipTag = 2000;
    static constexpr int kBombTagBase = 100;
    static constexpr int kTipTag = 1920;  // the bar's current tutorial tip
    static constexpr int kTipZ = 99;
    static constexpr int kSpentTipZ = 1000;  // above the popups (999) at home
    static constexpr int kMakerZ = 200;
    // The build queue's cards, the map and the director: all under the bar.
    static constexpr int kQueueCardZ = -1;
    // The director lines builds up in this many slots; an order beyond them is refused.
    static constexpr int kQueueSlots = 21;
    // The console's rows, from its bottom, that are opaque from edge to edge.
    static constexpr int kConsoleOpaqueRows = 177;

    ~PlayerBagLayer() override;

    void onExit() override;
    void backKeyPressed() override;

    virtual void toFull();
    virtual void toHalf();
    virtual void flushLabel();
    // Re-reads the gems from the save store.
    void flushGem();
    // The gem count after gems were spent through `control`: the difference
    // pops up on that control, above any window it stands in.
    void flushGemSpentOn(engine::Node* control);
    // The gold the counter shows, and its capacity.
    virtual int getCurrentMoney() const = 0;
    virtual int getMaxMoney() const = 0;
    virtual void btnsAnm(engine::Node* node);
    // A press of a tank or weapon button; the bar decides what it does.
    void selectItem(engine::Node* node);
    void selectBomb(engine::Node* node);
    virtual void btnsAnmCompleted(engine::Node* node);
    // Tutorial steps, each called with the tip that ended.
    virtual void censorTutorial(engine::Node* tip);
    virtual void tutorial_2(engine::Node* tip);
    virtual void tutorial_3(engine::Node* tip);
    virtual void tutorial_4(engine::Node* tip);
    virtual void tutorial_bomb_1(engine::Node* tip);
    virtual void tutorial_bomb_2(engine::Node* tip);
    virtual void tutorial_bomb_3(engine::Node* tip);
    virtual void tutorial_bomb_4(engine::Node* tip);

    // Passes the flag to every tank and weapon button and to the support menu.
    void setTouchEnabled(bool enabled);
    void backToHome();

    // After an upgrade or a purchase at home: a tank button's icon and build
    // cost at its stored level, a weapon button's icon and capacity at its
    // level, and its count.
    void showTankLevel(int kind);
    void showBombLevel(int kind, int capacity);
    void showBombCount(int kind);

    BagType type() const { return type_; }

    // --- what tests and the screens around it look at ---
    Button* tankButton(int kind) const;
    Button* bombButton(int kind) const;
    int tankButtonCount() const { return static_cast<int>(tankButtons_.size()); }
    int bombButtonCount() const { return static_cast<int>(bombButtons_.size()); }
    engine::Sprite* goldIcon() const { return goldIcon_; }
    engine::Sprite* gemIcon() const { return gemIcon_; }
    engine::Label* goldLabel() const { return goldLabel_; }
    engine::Label* maxLabel() const { return maxLabel_; }
    engine::Label* gemLabel() const { return gemLabel_; }
    engine::Menu* aidMenu() const { return aidMenu_; }
    // Where an arrow that would stand at `spot` (in this bar's space) pointing
    // down at a slot can stand without lying on the gold or gem counters:
    // `spot` itself when it is clear of them.
    engine::Vec2 arrowSpotClearOfCounters(engine::Vec2 spot) const;
    // Moves a tip's arrow off the counters when it stands on them, leaning it
    // toward the tip's frame; `tipOrigin` is the tip's origin in this bar's space.
    void steerArrowOffCounters(Tutorial* tip, engine::Vec2 tipOrigin) const;
    bool isTutorialStepOpen() const { return tutorialStepOpen_; }
    void setTutorialStepOpen(bool open) { tutorialStepOpen_ = open; }
    // Where the console hides everything drawn before it, in design points,
    // a few pixels inside its opaque part; empty while it is not shown whole.
    engine::Rect coveredRect() const;

  protected:
    explicit PlayerBagLayer(BagType type) : type_(type) {}
    // Builds the row, its counters at the bar's gold and capacity.
    bool initRow();
    virtual void pressTank(Button* button, int kind) = 0;
    virtual void pressBomb(Button* button, int kind) = 0;
    // A gem medal has just been granted.
    virtual void gemMedalGranted() {}
    // The row has slid up into place.
    virtual void onLocationReady() {}
    void jump(engine::Node* icon, engine::Vec2 home);
    void showGems(engine::Node* spentOn);
    void jumpGoldIcon() { jump(goldIcon_, goldIconHome_); }
    void deselectAll();
    // The support button's menu, which the battle bar adds and the row switches with the rest.
    void setAidMenu(engine::Menu* menu) { aidMenu_ = menu; }
    const std::vector<engine::Ptr<Button>>& tankButtons() const { return tankButtons_; }
    const std::vector<engine::Ptr<Button>>& bombButtons() const { return bombButtons_; }
    // The new-tank tip's text, if that tip is open, stands on top of `box` (in
    // `panel`'s space) instead of in its own place.
    void raiseNewTankTextOver(const engine::Node& panel, engine::Rect box);

  private:
    engine::Sprite* consoleHalves_[2] = {nullptr, nullptr};
    void repairLevels();
    void buildBackground();
    void buildCounters();
    void buildTankButtons();
    void buildBombButtons();
    Button* makeTankButton(int kind, float x);
    Button* makeBombButton(int kind, float x);
    void placeTankIcon(Button* button, int kind, int level);
    void placeBombIcon(Button* button, int kind, int level);
    // A message box over the scene, above the bar; `confirm` (of this bar)
    // runs when the player agrees. An empty content keeps the box's own size.
    void openTip(const char* text, engine::Color3B colour, engine::Size content,
                 WindowCallback confirm, int tag);
    static engine::Size holdingButtons(TipWindow* tip, engine::Size content);
    // --- tutorial tips ---
    void addBarTip(engine::Node* tip);
    void removeBarTip();
    void showNewTankTip(Button* button);
    void startBombTour();
    void bombTourAfterOthers(engine::Node* tip);

    BagType type_;
    std::vector<engine::Ptr<Button>> tankButtons_;
    std::vector<engine::Ptr<Button>> bombButtons_;
    engine::Label* goldLabel_ = nullptr;
    engine::Label* slashLabel_ = nullptr;
    engine::Label* maxLabel_ = nullptr;
    engine::Label* gemLabel_ = nullptr;
    engine::Sprite* goldIcon_ = nullptr;
    engine::Sprite* gemIcon_ = nullptr;
    engine::Vec2 goldIconHome_;
    engine::Vec2 gemIconHome_;
    int shownGems_ = 0;
    engine::Menu* aidMenu_ = nullptr;
    // The new-tank tip while its text waits to be placed over the home's panel.
    engine::Ptr<engine::Node> newTankTip_;
    bool tutorialStepOpen_ = false;
    // The weapon tour waits while another tip of the bar is open: each tip's
    // mask would swallow the other's taps.
    bool bombTourWaiting_ = false;
};
