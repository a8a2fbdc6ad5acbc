/*
 * Turns the battle's button row into a picker for upgrades. Both kinds of press end in select,
 * which moves the highlight and tells the panel what to show; without a panel, presses do nothing.
 * The panel slides along in toFull and toHalf. Gold figures come from the stored level at each
 * call, so nothing here has to be kept in step with it.
 */
#include "game/screens/battle/HomeBar.h"

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "game/battle/BagTables.h"
#include "game/data/Data.h"
#include "game/screens/battle/NewMedalMark.h"
#include "game/screens/battle/PlayerBagParts.h"
#include "game/units/BattleSound.h"

using namespace engine;
using namespace player_bag;

HomeBar* HomeBar::create() {
    return engine::autoreleasedIfInit(new HomeBar(), [](auto& bar) { return bar.initRow(); });
}

int HomeBar::getCurrentMoney() const {
    return goldAtStart(Data::LOAD(KEY_GOLD_MAX_LEVEL));
}

int HomeBar::getMaxMoney() const {
    return goldCapacity(Data::LOAD(KEY_GOLD_MAX_LEVEL));
}

void HomeBar::onEnter() {
    Layer::onEnter();
    // The maker must be set before the bar enters the scene. A panel made on an earlier entry is
    // kept, so entering again neither builds a second one nor repeats the first selection.
    if (Data::LOAD(KEY_OPEN_STAGE_SELECT) == 0 && !upgradePanel_ && makeUpgradePanel) {
        upgradePanel_ = makeUpgradePanel();
        if (upgradePanel_) {
            upgradePanelNode_ = upgradePanel_->node();
            upgradePanelNode_->setPosition(kUpgradeFullAt.x * window().width,
                                           kUpgradeFullAt.y * window().height);
            addChild(upgradePanelNode_.get(), -3);
            schedule(&HomeBar::openFirstTank, 0.4f);
            // The new-tank text would lie on the rows of stats the tank is about
            // to show: it stands on top of the tank panel, over the gold panels,
            // whose tour comes next.
            raiseNewTankTextOver(*upgradePanelNode_, upgradePanel_->tankPanelBox());
        }
    }
    setBackKeyEnabled(true);
}

// The timer would fire every 0.4 seconds; unscheduling at once makes it a single shot, so it
// cannot pull the player's later choice back to the item tagged 1.
void HomeBar::openFirstTank(float /*dt*/) {
    unschedule(&HomeBar::openFirstTank);
    selectItem(getChildByTag(1));
}

void HomeBar::toFull() {
    PlayerBagLayer::toFull();
    // The home background's slide comes with the home screen.
    if (upgradePanelNode_) {
        const Size w = window();
        upgradePanelNode_->runAction(
            MoveTo::create(0.2f, {kUpgradeFullAt.x * w.width, kUpgradeFullAt.y * w.height}));
    }
}

void HomeBar::toHalf() {
    PlayerBagLayer::toHalf();
    if (upgradePanelNode_) {
        const Size w = window();
        upgradePanelNode_->runAction(
            MoveTo::create(0.2f, {kUpgradeHalfAt.x * w.width, kUpgradeHalfAt.y * w.height}));
    }
}

void HomeBar::flushLabel() {
    PlayerBagLayer::flushLabel();
    if (upgradePanel_) upgradePanel_->flushLabel();
}

// The new level has to be saved before this call, as both numbers are worked out from the stored
// value.
void HomeBar::flushMoney() {
    goldLabel()->setString(number(getCurrentMoney()));
    maxLabel()->setString(number(getMaxMoney()));
    jumpGoldIcon();
}

void HomeBar::pressTank(Button* button, int kind) {
    select(button, false, kind);
}

void HomeBar::pressBomb(Button* button, int kind) {
    select(button, true, kind);
}

void HomeBar::select(Button* button, bool bomb, int kind) {
    // Pressing the button that is already selected stops here, so the panel is not refreshed and
    // the sound does not repeat.
    if (!upgradePanel_ || button->getSelected()) return;
    // Clearing comes first; after setSelected it would wipe the new highlight too.
    deselectAll();
    button->setSelected(true);
    if (bomb) {
        upgradePanel_->showBomb(kind);
    } else {
        upgradePanel_->showPlain(kind);
    }
    playBattleEffect("sound/btSelect.wav");
}

// The home layer's "new" mark on MEDAL.
void HomeBar::gemMedalGranted() {
    // With no running scene, or one whose child at that tag is missing or of another type, the
    // pointer is null and no mark is added.
    Scene* scene = runningScene();
    if (auto* home =
            scene ? dynamic_cast<NewMedalMark*>(scene->getChildByTag(NewMedalMark::kTag)) : nullptr)
        home->addNewMedalIcon();
}
