#pragma once
// The bar along the top of the battle: the two headquarters' life bars (the
// player's on the left, emptying towards the left edge; the enemy's on the
// right, emptying towards the right edge) and the pause button between them.
// The battle scene adds it with tag 794 when the battle starts; the
// headquarters report their life to it after every hit and the director
// switches the pause button off once the battle is decided.

#include "engine/scene/Layer.h"
#include "game/units/HudLink.h"

namespace engine {
class Menu;
class ProgressTimer;
class Sprite;
}  // namespace engine
class GameAi;
class MenuItemSpriteEx;

class BattleLayer : public engine::Layer, public HudLink {
  public:
    static constexpr float kSlideTime = 0.3f;

    static BattleLayer* layer(GameAi* director);
    explicit BattleLayer(GameAi* director) : director_(director) {}
    bool init();

    // `side` is the headquarters' winnerType: 0 the enemy's bar, anything else the player's.
    void setStationProgress(int side, int maxLife, int life) override;
    void setMenuCanTouch(bool canTouch) override;
    virtual void pauseGame();
    virtual void resumeGame();
    // After a language change: the pause text, the build bar's texts and the stage name.
    virtual void flushLabel();

    engine::Sprite* box() const { return box_; }
    engine::ProgressTimer* playerBar() const { return playerBar_; }
    engine::ProgressTimer* enemyBar() const { return enemyBar_; }
    engine::Menu* pauseMenu() const { return menu_; }
    MenuItemSpriteEx* pauseItem() const { return pauseItem_; }

  private:
    bool addAt(const char* frame, engine::Vec2 at);
    engine::ProgressTimer* addBar(const char* frame, engine::Vec2 frameAt, engine::Vec2 midpoint);
    bool addPauseButton();
    void showPauseText();

    GameAi* director_;
    engine::Sprite* box_ = nullptr;
    engine::ProgressTimer* playerBar_ = nullptr;
    engine::ProgressTimer* enemyBar_ = nullptr;
    engine::Menu* menu_ = nullptr;
    MenuItemSpriteEx* pauseItem_ = nullptr;
};
