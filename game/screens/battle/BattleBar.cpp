/*
 * Turns the director's purse and weapon counts into the look of the build row, and presses on that
 * row into builds and armed weapons. A change of gold shown through showGold rewrites the counter
 * and then has setButtonStatus bring the buttons up to date. A tank press puts a maker card in the
 * scene, starts a cooldown on the button and takes the cost from the purse. The support button
 * comes in two stages: setAidButton makes it hidden, onLocationReady slides it into place.
 */
#include "game/screens/battle/BattleBar.h"

#include "engine/action/Actions.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BagTables.h"
#include "game/battle/GameAi.h"
#include "game/data/Data.h"
#include "game/screens/battle/AidsPanel.h"
#include "game/screens/battle/PlainMaker.h"
#include "game/screens/battle/PlayerBagParts.h"
#include "game/ui/Button.h"
#include "game/ui/GameStyle.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/Texts.h"
#include "game/units/BattleSound.h"
#include "game/units/NumTip.h"

using namespace engine;
using namespace player_bag;

BattleBar* BattleBar::create(GameAi* director) {
    return engine::autoreleasedIfInit(new BattleBar(director),
                                      [](auto& bar) { return bar.initRow(); });
}

int BattleBar::getCurrentMoney() const {
    return director_ ? director_->purse().gold() : 0;
}

int BattleBar::getMaxMoney() const {
    return director_ ? director_->purse().capacity() : 0;
}

void BattleBar::onEnter() {
    Layer::onEnter();
    setButtonStatus();
    setBackKeyEnabled(true);
}

void BattleBar::flushLabel() {
    PlayerBagLayer::flushLabel();
    if (Scene* scene = runningScene()) {
        if (auto* aids = dynamic_cast<AidsPanel*>(scene->getChildByTag(AidsPanel::kTag)))
            aids->flushLabel();
    }
}

// --- the purse ---

void BattleBar::showGold(int amount, bool withTip) {
    if (withTip) {
        if (Scene* scene = runningScene()) {
            // The previous tip goes first, so pickups of 10 and 20 in quick succession leave one
            // tip for 20 and not two on the same spot.
            scene->removeChildByTag(kGoldTipTag);
            if (NumTip* tip = NumTip::tipWithNum(amount, kGoldTipColour, true)) {
                tip->setIcon("icon_stone.png");
                tip->setPosition(kGoldTipAt);
                scene->addChild(tip, 99, kGoldTipTag);
            }
        }
        jumpGoldIcon();
        playBattleEffect("sound/getSpar.mp3");
    }
    Label* label = goldLabel();
    const Color3B colour = director_ && director_->purse().isFull() ? kCyan : kWhite;
    // Only the red parts are compared, so the label is recoloured just when the purse becomes full
    // or stops being full. The two colours must keep different red values for this to work.
    if (label->color().r != colour.r) label->setColor(colour);
    label->setString(number(getCurrentMoney()));
    setButtonStatus();
}

void BattleBar::setButtonStatus() {
    const int gold = getCurrentMoney();
    for (const auto& b : tankButtons()) {
        const int kind = b->tag();
        if (!Data::GET_HAVE_PLAIN(kind)) continue;
        // Having exactly the cost is enough: 100 gold lights a tank that costs 100 and greys one
        // that costs 101.
        const bool affordable = static_cast<float>(gold) >= tankCost(kind, tankLevel(kind));
        // The disabled flag holds the affordable value itself, true for a button that can be paid
        // for, so a plain comparison finds the buttons whose state has changed.
        if (affordable != b->getDisabled()) showTankAffordable(b.get(), affordable);
    }
    for (const auto& b : bombButtons()) {
        // An armed weapon is left as it is while selected, even if its count has dropped to 0.
        if (b->getSelected()) continue;
        const bool usable = bombCount(b->tag() - kBombTagBase) >= 1;
        if (usable != b->getDisabled()) showBombUsable(b.get(), usable);
    }
}

void BattleBar::showTankAffordable(Button* button, bool affordable) {
    button->setDisabled(affordable);
    const Color3B iconColour = affordable ? kWhite : kDimIcon;
    Node* icon = button->getChildByTag(kIconTag);
    tint(icon, iconColour);
    if (icon) tint(icon->getChildByTag(kCannonTag), iconColour);
    colourLabel(button->getChildByTag(kCostTag), affordable ? kWhite : kDimText);
}

void BattleBar::showBombUsable(Button* button, bool usable) {
    button->setDisabled(usable);
    tint(button->getChildByTag(kBombIconTag), usable ? kWhite : kDimIcon);
    colourLabel(button->getChildByTag(kQtyTag), usable ? kWhite : kDimText);
    colourLabel(button->getChildByTag(kCountTag), usable ? kWhite : kDimText);
}

// --- presses ---

void BattleBar::pressTank(Button* button, int kind) {
    if (!started_ || !director_) return;
    // A tank press calls off an armed weapon even if the build is then refused for a tank not
    // owned, too little gold or a full queue.
    director_->cancleBomb();
    if (!Data::GET_HAVE_PLAIN(kind)) return;
    const int level = tankLevel(kind);
    const int cost = static_cast<int>(tankCost(kind, level));
    if (!director_->purse().canPay(cost)) return;
    // Every build must have a slot to wait in; a full queue takes no more gold.
    if (director_->makerList.size() >= kQueueSlots) return;
    Scene* scene = runningScene();
    if (!scene) return;
    PlainMaker* maker = PlainMaker::makePlainWithAiAndId(director_, kind);
    if (!maker) return;
    maker->setPosition(button->convertToWorldSpaceAR({0, 0}));
    scene->addChild(maker, kQueueCardZ);

    // One build per cooldown: the button takes no touches until the shade has run from 100 down to
    // 0 and cooldownCompleted turns them on again.
    button->setTouchEnabled(false);
    if (Sprite* image = Sprite::createWithSpriteFrameName("progressImg.png")) {
        ProgressTimer* indicator = ProgressTimer::create(image);
        indicator->setType(ProgressTimer::Type::Radial);
        indicator->setReverseDirection(true);
        indicator->setPercentage(100);
        const Size size = button->contentSize();
        indicator->setPosition(0.5f * size.width, 0.5f * size.height - 2);
        button->addChild(indicator, kMakerZ);
        director_->effectList.add(indicator);
        indicator->runAction(Sequence::create({
            ProgressFromTo::create(tankCooldown(kind, level), 100, 0),
            CallFunc::create([this, indicator, button] { cooldownCompleted(indicator, button); }),
        }));
    }
    // Paid last, after the checks that can refuse the build, so a refused press costs nothing.
    director_->addGold(-cost, false);
    playBattleEffect("sound/btBuild.wav");
}

void BattleBar::cooldownCompleted(Node* indicator, Button* button) {
    // Leaving the list and the parent can drop the last other references to the indicator, so this
    // one keeps it alive to the end of the method.
    Ptr<Node> keep(indicator);
    if (director_) director_->effectList.remove(indicator);
    indicator->removeFromParent(true);
    button->setTouchEnabled(true);
}

void BattleBar::pressBomb(Button* button, int kind) {
    if (!started_ || !director_) return;
    if (button->getSelected()) {
        director_->cancleBomb();
        button->setSelected(false);
    } else if (bombCount(kind) >= 1) {
        director_->creatBomb(kind, button);
        // The old selection is cleared before this one is set, so switching straight from one
        // weapon to another leaves only the new one marked.
        deselectAll();
        button->setSelected(true);
        playBattleEffect("sound/readyBomb.wav");
    }
}

void BattleBar::resumeGame() {
    if (director_) director_->resumeGame();
}

// --- the support button ---

void BattleBar::setAidButton(Vec2 minimapBottomCentre, float minimapFrameHeight) {
    if (aidMenu()) return;
    MenuItemSpriteEx* item = MenuItemSpriteEx::itemWithSpriteFiles(
        "img/bt_support_0.png", "img/bt_support_1.png", "img/bt_support_1.png",
        Texts::get(TEXT_BAG_AID), kAidColour, kAidColour, kAidColour, {200, 24},
        TextAlignment::Center, VerticalTextAlignment::Center, GameFonts::kBold, kAidFontSize,
        [this](Node* sender) { callForAid(sender); });
    if (!item) return;
    item->setTag(kAidTag);
    item->setVisible(false);
    item->setEnabled(false);
    aidItem_ = item;
    Menu* menu = Menu::create({item});
    setAidMenu(menu);
    addChild(menu, 5, kAidTag);
    // The bar is still sliding up: the place is worked out once it has arrived.
    aidTarget_ = {minimapBottomCentre.x, minimapBottomCentre.y - kAidDrop - minimapFrameHeight};
}

void BattleBar::onLocationReady() {
    if (!aidItem_) return;
    // The target was kept in world space, but the item moves in its menu's space. It slides there
    // from y = 0 in 0.4 seconds and can be pressed only after that, when onSupportReady enables
    // it.
    aidPlace_ = aidMenu()->convertToNodeSpace(aidTarget_);
    aidItem_->setPosition(aidItem_->position().x, 0);
    aidItem_->setVisible(true);
    aidItem_->runAction(Sequence::create({
        EaseSineOut::create(MoveTo::create(0.4f, aidPlace_)),
        CallFunc::create(this, &BattleBar::onSupportReady),
    }));
}

void BattleBar::onSupportReady() {
    if (aidItem_) aidItem_->setEnabled(true);
}

void BattleBar::callForAid(Node* /*sender*/) {
    Scene* scene = runningScene();
    if (!scene || !director_) return;
    Node* panel = makeAidsPanel ? makeAidsPanel(director_) : nullptr;
    // The battle is paused only once a panel exists; pausing first would leave it stopped with
    // nothing opened. An unset maker counts as no panel, because calling an empty std::function
    // throws.
    if (!panel) {
        ENGINE_LOG_INFO("Support panel: none in this scene");
        return;
    }
    director_->pauseGame();
    scene->addChild(panel);
    playBattleEffect("sound/btSound_1.mp3");
}
