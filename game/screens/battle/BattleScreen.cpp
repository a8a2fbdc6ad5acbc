#include "game/screens/battle/BattleScreen.h"

#include <memory>

#include "engine/action/Actions.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/GameAi.h"
#include "game/data/Data.h"
#include "game/data/LevelRepair.h"
#include "game/screens/battle/AidsPanel.h"
#include "game/screens/battle/Background.h"
#include "game/screens/battle/BattleBar.h"
#include "game/screens/battle/BattleLayer.h"
#include "game/screens/battle/CreateBombTip.h"
#include "game/screens/battle/MissionResult.h"
#include "game/screens/battle/NewMedalTip.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/ui/Button.h"
#include "game/units/BattleView.h"
#include "game/units/DropItem.h"

// What the director shows, on this screen: the top bar, the build bar, the
// boss warning, the placement prompt, the result panel and the medal banner.
// The director owns it; it holds the bars so that neither goes while it can
// still be shown on.
class ScreenView : public BattleView {
  public:
    ScreenView(GameAi* director, engine::Scene* scene, BattleBar* bar)
        : director_(director), scene_(scene), bar_(bar) {}

    void setHud(BattleLayer* hud) { hud_ = hud; }

    void showStationLife(int side, int maxLife, int life) override {
        if (hud_) hud_->setStationProgress(side, maxLife, life);
    }
    void setPauseEnabled(bool enabled) override {
        if (hud_) hud_->setMenuCanTouch(enabled);
    }

    void showGold(int amount, bool withTip) override { bar_->showGold(amount, withTip); }
    void showGems() override { bar_->flushGem(); }
    void showButtonStates() override { bar_->setButtonStatus(); }
    engine::Node* pickupTarget(int type) override {
        return type == kDropGem ? bar_->gemIcon() : bar_->goldIcon();
    }
    void setWeaponSelected(engine::Node* button, bool selected) override {
        static_cast<Button*>(button)->setSelected(selected);
    }
    void setWeaponEnabled(engine::Node* button, bool enabled) override {
        static_cast<Button*>(button)->setTouchEnabled(enabled);
    }
    void showWeaponCount(engine::Node* button, int count) override {
        if (auto* label =
                dynamic_cast<engine::Label*>(button->getChildByTag(PlayerBagLayer::kCountTag)))
            label->setString(std::to_string(count));
    }

    void showBossWarning(engine::Vec2 at) override {
        engine::Sprite* warning = engine::Sprite::createWithSpriteFrameName("icon_warning.png");
        if (!warning) return;
        warning->setOpacity(0);
        warning->setPosition(at);
        scene_->addChild(warning);
        warning->runAction(engine::Sequence::create(
            {engine::FadeTo::create(0.3f, 255), engine::Blink::create(3, 6),
             engine::FadeOut::create(0.4f), engine::RemoveSelf::create()}));
    }
    engine::Node* placementPrompt() override {
        return CreateBombTip::layer(director_, &GameAi::creatBombIsTrue);
    }
    engine::Node* resultPanel(int winner) override {
        MissionResult* result = MissionResult::layer(director_, winner);
        result->setBar(bar_.get());
        return result;
    }
    engine::Node* medalBanner(int id) override { return NewMedalTip::banner(id); }

  private:
    GameAi* director_;
    engine::Scene* scene_;
    engine::Ptr<BattleBar> bar_;
    engine::Ptr<BattleLayer> hud_;
};

BattleScreen BattleScreen::build(engine::Scene* scene, int mission) {
    Data::SAVE(KEY_MISSION, Data::i2s(mission));
    // The director's purse reads the gold-capacity level as it is made.
    if (repairStoredLevels()) engine::SettingsStore::shared().flush();
    BattleScreen s;
    s.scene = scene;
    s.map = Background::layer();
    s.director = GameAi::layer(s.map);
    // Same z-order: the map, added later, draws above the director's own layer.
    // Both sit under the bar so that the build queue's cards (added later at
    // the same z-order) rise from their buttons behind the gold counter.
    scene->addChild(s.director, PlayerBagLayer::kQueueCardZ, GameAi::kTag);
    scene->addChild(s.map, PlayerBagLayer::kQueueCardZ);
    s.bar = BattleBar::create(s.director);
    scene->addChild(s.bar, 0, PlayerBagLayer::kTag);
    // The bar's console hides the bottom of the field.
    s.map->setCoveredByPlate(
        [bar = engine::Ptr<PlayerBagLayer>(s.bar)] { return bar->coveredRect(); });
    s.bar->makeAidsPanel = [](GameAi* ai) -> engine::Node* {
        AidsPanel* panel = AidsPanel::create();
        if (panel) panel->setDirector(ai);
        return panel;
    };
    auto view = std::make_unique<ScreenView>(s.director, scene, s.bar);
    s.view = view.get();
    s.director->setView(std::move(view));
    return s;
}

BattleLayer* BattleScreen::addHud() const {
    BattleLayer* hud = BattleLayer::layer(director);
    if (!hud) return nullptr;
    view->setHud(hud);
    scene->addChild(hud, 0, BattleLayer::kTag);
    return hud;
}

void BattleScreen::gameStart() const {
    bar->start();
    bar->toFull();
}
