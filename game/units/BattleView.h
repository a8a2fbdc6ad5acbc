#pragma once
// Everything the battle shows on its screen, one call for each thing it shows:
// the HUD, the build bar, the director's signs, prompt, result panel and medal
// banner. The battle screen implements it and hands it to the director as it
// builds the battle; units, projectiles and pickups reach it through their
// director. Every call does nothing by default, so a battle without a screen
// (a test's, the benchmark's) shows nothing and no caller checks for one.

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class BattleView {
  public:
    virtual ~BattleView() = default;

    // --- the HUD ---
    // `side` is the headquarters' winnerType: 1 the player's, 0 the enemy's.
    virtual void showStationLife(int /*side*/, int /*maxLife*/, int /*life*/) {}
    // The pause button goes dead once the battle is decided.
    virtual void setPauseEnabled(bool /*enabled*/) {}

    // --- the build bar ---
    // The purse changed by `amount`: the refill, a pickup's (`withTip` shows
    // its floating "+N") or a payment.
    virtual void showGold(int /*amount*/, bool /*withTip*/) {}
    // The gems in the save store changed.
    virtual void showGems() {}
    // Greys out what the gold and the weapon counts no longer pay for.
    virtual void showButtonStates() {}
    // The icon a pickup of `TypeDrop` flies to; null: it lands where it lies.
    virtual engine::Node* pickupTarget(int /*type*/) { return nullptr; }
    // A special-weapon button, as the bar handed it to the director.
    virtual void setWeaponSelected(engine::Node* /*button*/, bool /*selected*/) {}
    virtual void setWeaponEnabled(engine::Node* /*button*/, bool /*enabled*/) {}
    virtual void showWeaponCount(engine::Node* /*button*/, int /*count*/) {}

    // --- what the director puts up ---
    // The sign that blinks above a boss as it enters, at `at` in the scene.
    virtual void showBossWarning(engine::Vec2 /*at*/) {}
    // The prompt whose tap chooses where an armed weapon lands; the director
    // puts it in its scene and removes it. Null: no prompt.
    virtual engine::Node* placementPrompt() { return nullptr; }
    // The result panel for `winner` (0 the player, 1 the enemy); null: none.
    virtual engine::Node* resultPanel(int /*winner*/) { return nullptr; }
    // The banner of a medal just granted; null: none.
    virtual engine::Node* medalBanner(int /*id*/) { return nullptr; }
};
