#pragma once
// The bar along the top of the battle: the two headquarters' life bars (the
// player's on the left, emptying towards the left edge; the enemy's on the
// right, emptying towards the right edge) and the pause button between them.
// The battle screen adds it with tag 794 when the battle starts; through the
// screen's view the headquarters' life shows on it after every hit and the
// pause button goes dead once the battle is decided.
//
// Beside the pause button sits the speed button, cycling 1x, 2x and 4x (the F
// key does the same); Space pauses and resumes. Coming back from the
// background into a running battle opens the pause options, as PAUSE does.

#include "engine/base/Ref.h"
#include "engine/core/KeyDispatcher.h"
#include "engine/scene/Layer.h"
#include "game/battle/BattleSpeed.h"
#include "game/ui/NodeTags.h"

namespace engine {
class Menu;
class ProgressTimer;
class Sprite;
}  // namespace engine
class GameAi;
class MenuItemSpriteEx;

class BattleLayer : public engine::Layer {
  public:
    static constexpr int kTag = NodeTags::kBattleLayer;
    static constexpr float kSlideTime = 0.3f;

    static BattleLayer* layer(GameAi* director);
    explicit BattleLayer(GameAi* director) : director_(director) {}
    bool init();

    // `side` is the headquarters' winnerType: 0 the enemy's bar, anything else the player's.
    void setStationProgress(int side, int maxLife, int life);
    void setMenuCanTouch(bool canTouch);
    virtual void pauseGame();
    virtual void resumeGame();
    // After a language change: the pause text, the build bar's texts and the stage name.
    virtual void flushLabel();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // The speed button's press: the next speed, at once.
    void cycleSpeed();
    // Space: pauses a running battle, or resumes from this layer's pause window.
    void togglePause();
    // True while the battle runs and nothing holds it, so a pause may open.
    bool canPause() const;
    // Paused, decided or not started: the battle runs one step a frame.
    bool isHeld() const;
    const BattleSpeed& speed() const { return speed_; }
    MenuItemSpriteEx* speedItem() const { return speedItem_; }

    engine::Sprite* box() const { return box_; }
    engine::ProgressTimer* playerBar() const { return playerBar_; }
    engine::ProgressTimer* enemyBar() const { return enemyBar_; }
    engine::Menu* pauseMenu() const { return menu_; }
    MenuItemSpriteEx* pauseItem() const { return pauseItem_; }

  private:
    bool addAt(const char* frame, engine::Vec2 at);
    engine::ProgressTimer* addBar(const char* frame, engine::Vec2 frameAt, engine::Vec2 midpoint);
    bool addPauseButton();
    bool addSpeedButton();
    void showPauseText();
    void showSpeedText();
    void applySpeed();
    void keyPressed(engine::Key key);

    GameAi* director_;
    engine::Sprite* box_ = nullptr;
    engine::ProgressTimer* playerBar_ = nullptr;
    engine::ProgressTimer* enemyBar_ = nullptr;
    engine::Menu* menu_ = nullptr;
    MenuItemSpriteEx* pauseItem_ = nullptr;
    MenuItemSpriteEx* speedItem_ = nullptr;
    BattleSpeed speed_;
    engine::Ptr<engine::Node> pauseWindow_;  // the last options window this layer opened
    int keyListener_ = 0;
};
