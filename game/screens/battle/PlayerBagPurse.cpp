// The row's counters: the gold icon's jump, the gems and the medals they earn,
// and the texts a language change redraws.

#include "game/screens/battle/PlayerBagLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/MedalTable.h"
#include "game/data/Data.h"
#include "game/screens/battle/NewMedalTip.h"
#include "game/screens/battle/PlayerBagParts.h"
#include "game/ui/Button.h"
#include "game/ui/Texts.h"
#include "game/units/BattleSound.h"
#include "game/units/NumTip.h"

using namespace engine;
using namespace player_bag;

// --- counters ---

void PlayerBagLayer::jump(Node* icon, Vec2 home) {
    if (!icon) return;
    // A jump may still be running. The new one ends at the fixed home position, so interrupted
    // jumps can't make the icon drift.
    icon->stopAllActions();
    icon->runAction(JumpTo::create(0.4f, home, 3, 2));
}

void PlayerBagLayer::flushGem() {
    showGems(nullptr);
}

void PlayerBagLayer::flushGemSpentOn(Node* control) {
    showGems(control);
}

// Gems won pop up over the counter they fly to; gems spent on the control the
// player used, where the eye is, on the top edge of it.
void PlayerBagLayer::showGems(Node* spentOn) {
    const int gems = Data::LOAD(KEY_GEMS);
    removeChildByTag(kGemTipTag);
    Scene* scene = runningScene();
    if (scene) scene->removeChildByTag(kGemTipTag);
    if (NumTip* tip = NumTip::tipWithNum(gems - shownGems_, kGemTipColour, true)) {
        tip->setIcon("icon_gem.png");
        if (spentOn && scene) {
            const Size size = spentOn->contentSize();
            tip->setPosition(spentOn->convertToWorldSpace({size.width / 2, size.height}));
            scene->addChild(tip, kSpentTipZ, kGemTipTag);
        } else {
            tip->setPosition(gemIconHome_.x + kGemTipOffset.x,
                             gemLabel_->position().y + kGemTipOffset.y);
            addChild(tip, 999, kGemTipTag);
        }
    }
    shownGems_ = gems;
    for (int medal : kGemMedals) {
        if (!isMedalReached(medal)) continue;
        NewMedalTip::award(medal);
        gemMedalGranted();
    }
    gemLabel_->setString(number(gems));
    jump(gemIcon_, gemIconHome_);
    playBattleEffect("sound/getGem.wav");
}

void PlayerBagLayer::flushLabel() {
    for (const auto& b : bombButtons_) {
        if (auto* qty = dynamic_cast<Label*>(b->getChildByTag(kQtyTag)))
            qty->setString(Texts::get(TEXT_BAG_QTY));
    }
    for (const auto& b : tankButtons_) {
        if (auto* mark = dynamic_cast<Sprite*>(b->getChildByTag(kNewTag)))
            mark->setSpriteFrame(std::string(Texts::newBadgeFrame()));
    }
}
