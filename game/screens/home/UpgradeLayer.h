#pragma once
// The upgrade screen of the home scene, where gems buy progress between
// battles: the gold recovery rate and gold capacity panels at the top, and
// below them the panel of whatever the build bar has selected, a tank kind
// (its stats at its level) or a special weapon (its stats, and BUY for one
// more to carry). Every level raised goes through an `UpgradeTip` that shows
// the values before and after; what the player agrees to is written to the
// save store and flushed before the screen and the bar show it.
//
// The build bar in home mode creates it as its child and forwards its button
// taps (`showPlain`, `showBomb`); the layer tells the bar, its parent, to
// refresh its gems, gold and buttons after a purchase.

#include <array>
#include <string>

#include "engine/scene/Layer.h"
#include "game/data/SaveKeys.h"
#include "game/screens/battle/HomeBar.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine
class MenuItemSpriteEx;

class UpgradeLayer : public engine::Layer, public UpgradePanel {
  public:
    enum class Selection { None, Plain, Bomb };
    // The stat rows, each a caption and its value.
    enum Row { ROW_LEVEL, ROW_LIFE, ROW_ATT, ROW_SPD, ROW_DEF, ROW_DUR, ROW_RANGE, ROW_COUNT };
    static constexpr int kTipZOrder = 999;

    static UpgradeLayer* layer();
    bool init();

    // --- what the build bar drives ---
    engine::Node* node() override { return this; }
    // As if the bar's tank (or weapon) button of that kind had been picked.
    void showPlain(int kind) override;
    void showBomb(int kind) override;
    engine::Rect tankPanelBox() const override;

    virtual void selectPlain(engine::Node* sender);
    virtual void selectBomb(engine::Node* sender);
    void flushLabel() override;
    // Each touchUp* opens the confirmation; with the layer itself as sender it
    // only refreshes the cost and the MAX state.
    virtual void touchUpRate(engine::Node* sender);
    virtual void upRate_agree();
    virtual void touchUpMax(engine::Node* sender);
    virtual void upMax_agree();
    virtual void touchUpPlain(engine::Node* sender);
    virtual void upPlain_agree();
    virtual void touchUpBomb(engine::Node* sender);
    virtual void upBomb_agree();
    virtual void touchBuyBomb(engine::Node* sender);
    virtual void flushNum();
    virtual void removeTmpSprite();
    virtual void resetNumPos();

    // --- what tests look at ---
    Selection selection() const { return selection_; }
    int plainKind() const { return plainKind_; }
    int plainLevel() const { return plainLevel_; }
    int bombKind() const { return bombKind_; }
    int bombLevel() const { return bombLevel_; }
    MenuItemSpriteEx* rateItem() const { return rate_.item; }
    MenuItemSpriteEx* maxItem() const { return max_.item; }
    MenuItemSpriteEx* plainItem() const { return plainItem_; }
    MenuItemSpriteEx* bombItem() const { return bombItem_; }
    MenuItemSpriteEx* buyItem() const { return buyItem_; }
    engine::Label* rateCost() const { return rate_.cost; }
    engine::Label* maxCost() const { return max_.cost; }
    // Shared by the tank and the weapon UPGRADE items.
    engine::Label* plainCost() const { return plainCost_; }
    engine::Label* buyCost() const { return buyCost_; }
    engine::Label* caption(Row row) const { return captions_[row]; }
    engine::Label* value(Row row) const { return values_[row]; }
    engine::Label* rateLevelLabel() const { return rate_.level; }
    engine::Label* rateValueLabel() const { return rateValue_; }
    engine::Label* maxLevelLabel() const { return max_.level; }
    engine::Label* startGoldLabel() const { return startGold_; }
    engine::Label* capacityLabel() const { return capacity_; }
    engine::Sprite* preview() const { return preview_; }
    engine::Vec2 previewSpot() const { return spotAt_; }

  private:
    // One of the two gold panels: its save key, confirmation type, how far
    // above its UPGRADE item the upgrade sparkles, and its parts.
    struct GoldPanel {
        KEYS key;
        int tipType;
        float effectRise;  // of the window height
        MenuItemSpriteEx* item = nullptr;
        engine::Label* cost = nullptr;
        engine::Sprite* gem = nullptr;
        engine::Label* level = nullptr;
    };

    void computeLayout();
    void buildPanels();
    void buildMenu();
    void buildStats();
    void buildCosts();
    void buildGoldPanels();
    MenuItemSpriteEx* upgradeItem(engine::Vec2 at, void (UpgradeLayer::*callback)(engine::Node*));
    engine::Label* costBeside(MenuItemSpriteEx* item, engine::Sprite** icon);

    HomeBar* bar() const;
    void showRows(bool plain);
    void replacePreview(engine::Sprite* next, engine::Node* button, int iconTag);
    void sparkle(const char* effect, engine::Vec2 at, float scale, engine::Node* parent);
    void openTip(int type, int level, int kind, void (UpgradeLayer::*agree)());
    // The UPGRADE item's two looks: the cost beside it, or "MAX LEVEL" and no cost.
    void showMaxState(MenuItemSpriteEx* item, engine::Label* cost, engine::Sprite* icon, bool max);
    // The tank, weapon or gold level in its range, repaired in the store if it was not.
    static int storedLevel(KEYS key, int top);
    void touchUpGold(GoldPanel& panel, engine::Node* sender, void (UpgradeLayer::*agree)());
    bool agreeGold(GoldPanel& panel);
    void flushGoldPanels();
    // Spends `cost` gems when there are enough; otherwise spends nothing, shows
    // the cost on its label again and opens the gem message.
    bool payForUpgrade(int cost, engine::Label* costLabel);
    // A notice with OK only, over this panel.
    void showNotice(const std::string& text);
    void awardTopLevelMedals();
    void markNewMedalAtHome();

    Selection selection_ = Selection::None;
    int plainKind_ = 0;
    int plainLevel_ = 0;
    int bombKind_ = 0;
    int bombLevel_ = 0;

    // Layout, worked out once.
    engine::Vec2 ratePanelAt_, maxPanelAt_, plainPanelAt_;
    engine::Size ratePanel_, maxPanel_, plainPanel_;
    engine::Vec2 spotAt_;
    engine::Vec2 firstRowAt_;
    float rowStep_ = 0;

    engine::Sprite* preview_ = nullptr;
    engine::Sprite* tmpSprite_ = nullptr;  // the previous preview while it fades out
    engine::Menu* menu_ = nullptr;
    GoldPanel rate_{KEY_GOLD_RATE_LEVEL, 0, 0.11f};
    GoldPanel max_{KEY_GOLD_MAX_LEVEL, 1, 0.10f};
    MenuItemSpriteEx* plainItem_ = nullptr;
    MenuItemSpriteEx* bombItem_ = nullptr;
    MenuItemSpriteEx* buyItem_ = nullptr;
    std::array<engine::Label*, ROW_COUNT> captions_{};
    std::array<engine::Label*, ROW_COUNT> values_{};
    engine::Sprite* plainGem_ = nullptr;
    engine::Label* plainCost_ = nullptr;
    engine::Label* buyCost_ = nullptr;
    engine::Label* rateTitle_ = nullptr;
    engine::Label* maxTitle_ = nullptr;
    engine::Label* rateValue_ = nullptr;
    engine::Label* rateUnit_ = nullptr;
    engine::Label* startGold_ = nullptr;
    engine::Label* capacity_ = nullptr;
};
