#pragma once
// The home base between battles: a roof slides in from the top with MEDAL,
// BATTLE and the options button, a light fades up and a fire burns under the
// roof. BATTLE hides it and brings in the stage select; the stage select's
// back item brings a new one. Tag 1096 in the home scene.

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "game/screens/battle/NewMedalMark.h"

namespace engine {
class Menu;
class MenuItem;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine
class MenuItemSpriteEx;
class PlayerBagLayer;

class HomeLayer : public engine::Layer, public NewMedalMark {
  public:
    static constexpr int kTag = NewMedalMark::kTag;
    static constexpr int kNewMedalTag = 9812;

    static HomeLayer* layer();

    bool init();
    void onEnter() override;

    void addNewMedalIcon() override;
    virtual void initMedalFromHome(engine::Node* sender);
    virtual void initMissionFromHome(engine::Node* sender);
    virtual void addOptionFromeHome(engine::Node* sender);
    virtual void addLight(engine::Node* sender);
    virtual void hideHome();
    virtual void homeHidden(engine::Node* sender);
    // Relabels after a language change; the options window calls it.
    virtual void flushLabel();

    engine::Menu* menu() const { return menu_; }
    MenuItemSpriteEx* medalItem() const { return medalItem_; }
    MenuItemSpriteEx* battleItem() const { return battleItem_; }
    engine::MenuItem* optionItem() const { return optionItem_; }
    engine::Sprite* roof() const { return roof_; }
    engine::Sprite* light() const { return light_; }
    engine::ParticleSystem* fire() const { return fire_; }

  private:
    // Where each moving part waits off screen and where it shows.
    struct Place {
        engine::Vec2 hidden, shown;
    };

    void computePlaces();
    void addRoof();
    void addFire();
    void addMenu();
    void addLightSprite();
    void checkNewMedal();
    void slideIn();
    static PlayerBagLayer* buildBar(engine::Node* parent);

    engine::Menu* menu_ = nullptr;
    engine::MenuItem* optionItem_ = nullptr;
    MenuItemSpriteEx* medalItem_ = nullptr;
    MenuItemSpriteEx* battleItem_ = nullptr;
    engine::Sprite* roof_ = nullptr;
    engine::ParticleSystem* fire_ = nullptr;
    engine::Sprite* light_ = nullptr;
    PlayerBagLayer* bag_ = nullptr;
    Place roofPlace_, firePlace_, optionPlace_, medalPlace_, battlePlace_;
};
