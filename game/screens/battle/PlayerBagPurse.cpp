// The build bar's purse: gold as it comes and goes, the gems and the medals
// they earn, and which buttons the gold pays for.

#include "game/screens/battle/PlayerBagLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BagTables.h"
#include "game/battle/GameAi.h"
#include "game/battle/MedalAward.h"
#include "game/battle/MedalTable.h"
#include "game/data/Data.h"
#include "game/data/Saturating.h"
#include "game/screens/battle/AidsPanel.h"
#include "game/screens/battle/NewMedalMark.h"
#include "game/screens/battle/NewMedalTip.h"
#include "game/screens/battle/PlainMaker.h"
#include "game/screens/battle/PlayerBagParts.h"
#include "game/screens/battle/Tutorial.h"
#include "game/shell/AllValue.h"
#include "game/shell/LoadingScene.h"
#include "game/ui/Button.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/Texts.h"
#include "game/ui/TipWindow.h"
#include "game/units/BattleSound.h"
#include "game/units/NumTip.h"

using namespace engine;
using namespace player_bag;

// --- gold ---

void PlayerBagLayer::setCurrentMoney(int delta, bool showTip) {
    // The tip hangs on the running scene rather than on this bar, under one fixed tag. Removing
    // the old one first means quick pickups replace the tip instead of stacking several.
    if (showTip) {
        if (Scene* scene = runningScene()) {
            scene->removeChildByTag(kGoldTipTag);
            if (NumTip* tip = NumTip::tipWithNum(delta, kGoldTipColour, true)) {
                tip->setIcon("icon_stone.png");
                tip->setPosition(kGoldTipAt);
                scene->addChild(tip, 99, kGoldTipTag);
            }
        }
        jump(goldIcon_, goldIconHome_);
        playBattleEffect("sound/getSpar.mp3");
    }
    // Only the top is clamped, so a caller that spends must first check that the gold covers the
    // cost. With 90 held and a capacity of 100, a delta of 30 gives 120 and is cut to 100.
    // Reaching the capacity exactly also counts as full and turns the label cyan.
    gold_ += delta;
    if (gold_ < maxGold_) {
        // Red alone tells the two colours apart: it is 255 in white and 0 in cyan.
        if (goldLabel_->color().r != kWhite.r) goldLabel_->setColor(kWhite);
    } else {
        gold_ = maxGold_;
        if (goldLabel_->color().r != kCyan.r) goldLabel_->setColor(kCyan);
    }
    goldLabel_->setString(number(gold_));
    // Must come after the clamp, since the tank buttons are judged against the final gold_.
    setButtonStatus();
}

// Replaces whatever gold is held with the starting amount for the stored level, so calling it in
// mid-battle would discard earnings.
void PlayerBagLayer::flushMoney() {
    const int level = Data::LOAD(KEY_GOLD_MAX_LEVEL);
    gold_ = goldAtStart(level);
    maxGold_ = goldCapacity(level);
    goldLabel_->setString(number(gold_));
    maxLabel_->setString(number(maxGold_));
    jump(goldIcon_, goldIconHome_);
}

void PlayerBagLayer::jump(Node* icon, Vec2 home) {
    if (!icon) return;
    // A jump may still be running. The new one ends at the fixed home position, so interrupted
    // jumps can't make the icon drift.
    icon->stopAllActions();
    icon->runAction(JumpTo::create(0.4f, home, 3, 2));
}

// Works from the stored gem total, so the new amount must be saved before the call. The tip shows
// the difference from the last total shown: 50 shown and 70 stored gives 20.
void PlayerBagLayer::flushGem() {
    const int gems = Data::LOAD(KEY_GEMS);
    removeChildByTag(kGemTipTag);
    if (NumTip* tip = NumTip::tipWithNum(gems - shownGems_, kGemTipColour, true)) {
        tip->setIcon("icon_gem.png");
        tip->setPosition(gemIconHome_.x + kGemTipOffset.x,
                         gemLabel_->position().y + kGemTipOffset.y);
        addChild(tip, 999, kGemTipTag);
    }
    // Updated only after the tip has used the old value; otherwise the difference would be zero.
    shownGems_ = gems;
    // One gain can reach several medals, so the loop goes on after the first.
    for (int medal : kGemMedals) {
        if (!isMedalReached(medal)) continue;
        NewMedalTip::award(medal);
        if (type_ == BAG_HOME) markNewMedalAtHome();
    }
    gemLabel_->setString(number(gems));
    jump(gemIcon_, gemIconHome_);
    playBattleEffect("sound/getGem.wav");
}

void PlayerBagLayer::markNewMedalAtHome() {
    Scene* scene = runningScene();
    // A missing scene or child, or a child of another type, gives null here, and the mark is
    // skipped.
    if (auto* home =
            scene ? dynamic_cast<NewMedalMark*>(scene->getChildByTag(NewMedalMark::kTag)) : nullptr)
        home->addNewMedalIcon();
}

// Fetches the texts and the badge frame again for buttons already built; a button without the
// tagged child is passed over.
void PlayerBagLayer::flushLabel() {
    for (const auto& b : bombButtons_) {
        if (auto* qty = dynamic_cast<Label*>(b->getChildByTag(kQtyTag)))
            qty->setString(Texts::get(TEXT_BAG_QTY));
    }
    for (const auto& b : tankButtons_) {
        if (auto* mark = dynamic_cast<Sprite*>(b->getChildByTag(kNewTag)))
            mark->setSpriteFrame(std::string(Texts::newBadgeFrame()));
    }
    if (upgradePanel_) upgradePanel_->flushLabel();
    if (Scene* scene = runningScene()) {
        if (auto* aids = dynamic_cast<AidsPanel*>(scene->getChildByTag(AidsPanel::kTag)))
            aids->flushLabel();
    }
}

// --- affordability ---

void PlayerBagLayer::setButtonStatus() {
    for (const auto& b : tankButtons_) {
        const int kind = b->tag();
        // Tanks the player doesn't own keep their present look, whatever the gold.
        if (!Data::GET_HAVE_PLAIN(kind)) continue;
        const bool affordable = static_cast<float>(gold_) >= tankCost(kind, tankLevel(kind));
        // The button's flag runs opposite to its name here: true means affordable. Comparing first
        // avoids restarting the tints on every gold change.
        if (affordable != b->getDisabled()) showTankAffordable(b.get(), kind, affordable);
    }
    for (const auto& b : bombButtons_) {
        // A selected weapon is left alone, even if its count has dropped to zero.
        if (b->getSelected()) continue;
        // Weapon tags start at 100, so tag 102 reads the count of kind 2.
        const bool usable = bombCount(b->tag() - kBombTagBase) >= 1;
        if (usable != b->getDisabled()) showBombUsable(b.get(), usable);
    }
}

void PlayerBagLayer::showTankAffordable(Button* button, int /*kind*/, bool affordable) {
    button->setDisabled(affordable);
    const Color3B iconColour = affordable ? kWhite : kDimIcon;
    Node* icon = button->getChildByTag(kIconTag);
    tint(icon, iconColour);
    // The cannon is a child of the icon and gets its own tint, so both fade together.
    if (icon) tint(icon->getChildByTag(kCannonTag), iconColour);
    colourLabel(button->getChildByTag(kCostTag), affordable ? kWhite : kDimText);
}

void PlayerBagLayer::showBombUsable(Button* button, bool usable) {
    // As with the tanks, true marks the button as usable.
    button->setDisabled(usable);
    tint(button->getChildByTag(kBombIconTag), usable ? kWhite : kDimIcon);
    colourLabel(button->getChildByTag(kQtyTag), usable ? kWhite : kDimText);
    colourLabel(button->getChildByTag(kCountTag), usable ? kWhite : kDimText);
}
