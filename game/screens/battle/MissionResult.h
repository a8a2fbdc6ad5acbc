#pragma once
// The panel that closes every battle: won or lost, the battle time, kills and
// losses, and the way out (home, next stage, retry). On a victory it writes
// the progress and hands out the rewards the moment it enters the scene, so
// however the player leaves, nothing is lost. The reward rules sit in static
// functions of their own so they run without a battle around them.

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class NineSliceSprite;
class Random;
}  // namespace engine

class GameAi;
class PlayerBagLayer;
class MenuItemSpriteEx;

// The side whose base fell: 0 the enemy's (a victory), 1 the player's.
using winnerType = int;

// What a victory handed out; zero where nothing.
struct VictoryReward {
    int mission = 0;
    bool firstClear = false;
    int gems = 0;
    int bomb = 0;       // weapon kind 1..3
    int bombCount = 0;  // how many were given
    bool featureUnlocked = false;
    int newTank = 0;  // tank kind 2..6
};

class MissionResult : public engine::Layer {
  public:
    static constexpr int kLastMission = 50;
    static constexpr int kFirstClearEnergy = 10;
    static constexpr int kReplayEnergy = 10;
    static constexpr int kFeatureMission = 2;

    static MissionResult* layer(GameAi* director, winnerType outcome);
    // The build bar whose gems and weapon counts the rewards refresh; none: no refresh.
    void setBar(PlayerBagLayer* bar) { bar_ = bar; }
    MissionResult(GameAi* director, winnerType outcome);

    // --- the rules ---
    static int baseGemBonus(int mission);          // 0 outside 1..50
    static int bombCapacity(int kind, int level);  // 0 for level 0
    static int tankMission(int kind);              // 0 for kinds not handed out
    // "mm' ss''" of whole seconds.
    static std::string battleTime(int seconds);
    // Writes a victory's progress and rewards from the store's state and
    // draws from `rng`; what it gave comes back.
    static VictoryReward applyVictory(engine::Random& rng);
    // Spends the replay energy; false (nothing spent) when there is too little.
    static bool payReplay();

    void onEnter() override;

    virtual void createHomeBtn();
    virtual void createNextBtn();
    virtual void createRetryBtn();
    virtual void backToHome(engine::Node* node);
    virtual void nextMission(engine::Node* node);
    virtual void retryMission(engine::Node* node);
    virtual void onEnergyTip();

    winnerType outcome() const { return outcome_; }
    const VictoryReward& reward() const { return reward_; }
    engine::Layer* content() const { return content_; }
    engine::Menu* buttons() const { return menu_; }
    MenuItemSpriteEx* homeItem() const { return homeItem_; }
    MenuItemSpriteEx* nextItem() const { return nextItem_; }
    MenuItemSpriteEx* retryItem() const { return retryItem_; }
    bool homeAd() const { return homeAd_ != 0; }

  private:
    void addBlocker();
    float addStats();  // the y of the loss value
    void showVictory(float lossY);
    void showBomb(engine::Vec2 gemIcon);
    void showFeature(engine::Vec2 gemIcon);
    void showNewTank(engine::Vec2 gemIcon);
    void refreshBombButton(int kind);
    void placeButtons();
    void leaveTo(int sceneType);
    // Medal checks of a victory: the first win, stages 30, 40 and 50, and
    // every tank unlocked once the last one is handed out.
    void checkVictoryMedals(int mission);
    void checkAllTanksMedal();
    // Through the director when there is one, as every battle award goes.
    void grantMedal(int id);
    engine::Node* medalHolder();

    GameAi* director_;
    PlayerBagLayer* bar_ = nullptr;
    winnerType outcome_;
    VictoryReward reward_;
    engine::Layer* content_ = nullptr;
    int medalsAwarded_ = 0;  // banners put up or waiting their turn
    float medalLineY_ = 0;   // between the title and the first row
    engine::NineSliceSprite* box_ = nullptr;
    engine::Menu* menu_ = nullptr;
    MenuItemSpriteEx* homeItem_ = nullptr;
    MenuItemSpriteEx* nextItem_ = nullptr;
    MenuItemSpriteEx* retryItem_ = nullptr;
    unsigned char homeAd_ = 1;
    bool built_ = false;
    bool leaving_ = false;
};
