#pragma once
// The stage select of the home scene: it slides down, its two doors open on
// the list of stages (passed ones, the next one marked new, locked ones
// dimmed), the player picks one and FIGHT! spends energy and starts it. The
// back item closes the doors, slides the screen up and brings the home layer
// back. While open it sits on the window stack, so the back key reaches it.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItem;
class Node;
class NineSliceSprite;
class Sprite;
}  // namespace engine
class Button;
class MenuItemSpriteEx;
class ScrollLayerEx;

class MissionLayer : public engine::Layer {
  public:
    static constexpr int kEnergyTag = 141104;
    static constexpr int kPlanetTag = 1212;
    static constexpr int kStageLabelTag = 1213;
    static constexpr int kStageCount = 50;
    // Stages beyond the next one that are shown locked.
    static constexpr int kLockedShown = 15;

    static MissionLayer* layer();

    bool init();
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void backKeyPressed() override;

    virtual void anmEnd(engine::Node* sender);
    virtual void startGame(engine::Node* sender);
    virtual void selectMission(engine::Node* sender);
    virtual void hideMission(engine::Node* sender = nullptr);
    virtual void missionHidden(engine::Node* sender);

    ScrollLayerEx* stageList() const { return list_; }
    Button* stageButton(int stage) const;
    int stageButtonCount() const { return static_cast<int>(buttons_.size()); }
    MenuItemSpriteEx* fightItem() const { return fightItem_; }
    engine::MenuItem* backItem() const { return backItem_; }
    engine::Menu* menu() const { return menu_; }
    bool isClosing() const { return closing_; }
    bool doorsOpen() const;
    engine::Sprite* leftDoor() const { return leftDoor_; }
    engine::Sprite* rightDoor() const { return rightDoor_; }

  private:
    void addBoxes();
    void addTitle();
    void addMenu();
    void addDoors();
    void addEnergyDisplay();
    void showTutorialHint();
    engine::Layer* stageEntry(int stage, int passed, float y);
    void buildList(const std::vector<engine::Layer*>& entries);
    void highlight(Button* button);
    void openDoors();
    void closeDoors();
    void placeDoors(float leftX, float rightX);
    void showNoEnergy();
    void shakeEnergy();

    ScrollLayerEx* list_ = nullptr;
    engine::MenuItem* backItem_ = nullptr;
    MenuItemSpriteEx* fightItem_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::NineSliceSprite* leftBox_ = nullptr;
    bool closing_ = false;
    engine::Sprite* leftDoor_ = nullptr;
    engine::Sprite* rightDoor_ = nullptr;
    float leftOffset_ = 0;
    float rightOffset_ = 0;
    float doorSpeed_ = 0;
    std::vector<engine::Ptr<Button>> buttons_;
    bool leaving_ = false;
    bool updating_ = false;
    bool started_ = false;
    engine::Vec2 energyAt_;
    // Released under the names they were loaded with.
    std::string leftDoorFile_;
    std::string rightDoorFile_;
};
