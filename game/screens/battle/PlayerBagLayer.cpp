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
#include "game/battle/GameAi.h"
#include "game/battle/MedalAward.h"
#include "game/battle/MedalTable.h"
#include "game/data/Data.h"
#include "game/data/Saturating.h"
#include "game/screens/battle/AidsPanel.h"
#include "game/screens/battle/BagTables.h"
#include "game/screens/battle/NewMedalMark.h"
#include "game/screens/battle/NewMedalTip.h"
#include "game/screens/battle/PlainMaker.h"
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

namespace {

constexpr int kTankKinds = 6;
constexpr int kBombKinds = 3;
constexpr int kMaxTankLevel = 15;
constexpr int kMaxGoldLevel = 20;
constexpr int kCannonTag = 1;
constexpr int kGemMedals[] = {5, 6, 7, 8, 9};

// Layout, relative to the layer's origin at the bottom centre of the window.
constexpr float kCreatedY = -141;
constexpr float kFullY = 119.04f;
constexpr float kHalfY = -0.014f;  // of the window height
constexpr float kButtonY = -53;
constexpr float kTankStartX = -0.53f;  // of the window width
constexpr float kTankStepWithBombs = 90;
constexpr float kTankStep = 97;
constexpr float kBombStartX = 0.46f;
constexpr float kBombStep = 174;
constexpr Vec2 kArrowAt{0.485f, -52};
constexpr float kPageShift = 0.97f;
constexpr float kPageFlipX = 300;
constexpr float kCounterY = 43;
constexpr float kNumBackgroundX = -0.21f;
constexpr Size kTankIconBox{56, 72};
constexpr Vec2 kTankIconAt{0.5f, 0.55f};  // of the button's size
constexpr Vec2 kNewMarkAt{0.5f, 0.2f};
// A weapon button's "QTY:" over its count, both in the part right of the icon.
constexpr Vec2 kBombIconAt{0.3f, 0.5f};  // of the button's size
constexpr Vec2 kQtyAt{0.76f, 0.63f};
constexpr Vec2 kCountAt{0.76f, 0.36f};
constexpr Vec2 kGoldTipAt{192, 218};
constexpr Vec2 kGemTipOffset{40, 91};
constexpr Vec2 kUpgradeFullAt{-0.5f, -0.12f};
constexpr Vec2 kUpgradeHalfAt{-0.5f, -0.78f};
constexpr float kAidDrop = 11;
constexpr float kToTitleFade = 0.4f;

// Where the counters sit on the number plate (the art decides these).
constexpr float kGoldIconX = -0.21f * 640 - 125;
constexpr float kGoldRightX = -0.21f * 640 + 20;
constexpr float kGemIconX = 0.13f * 640;

const Color3B kWhite{255, 255, 255};
const Color3B kCyan{0, 255, 255};
const Color3B kDimIcon{120, 120, 120};
const Color3B kDimText{155, 155, 155};
const Color3B kGoldTipColour{230, 230, 230};
const Color3B kGemTipColour{0, 0, 0};
const Color3B kAidColour{0, 255, 0};
const Color3B kTutorialTipColour{255, 255, 0};

Size window() {
    return Director::instance().designSize();
}

std::string number(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

void flush() {
    SettingsStore::shared().flush();
}

int bombCount(int kind) {
    return Data::LOAD(static_cast<KEYS>(KEY_BOMBS_UNLOCKED + kind));
}

int bombLevel(int kind) {
    return Data::LOAD(static_cast<KEYS>(KEY_BOMB_COUNT_3 + kind));
}

int tankLevel(int kind) {
    return std::clamp(Data::GET_PLAIN_LEVEL(kind), 1, kMaxTankLevel);
}

Label* digitLabel(const std::string& text, float size, Size box, TextAlignment align) {
    return Label::create(text, AllValue::digitFont(), size, box, align,
                         VerticalTextAlignment::Center);
}

void tint(Node* node, Color3B colour) {
    if (!node) return;
    node->runAction(TintTo::create(0.1f, colour));
}

void colourLabel(Node* label, Color3B colour) {
    if (label) label->setColor(colour);
}

Scene* runningScene() {
    return Director::instance().runningScene();
}

}  // namespace

PlayerBagLayer* PlayerBagLayer::layer(BagType type) {
    auto* bar = new PlayerBagLayer(type);
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

PlayerBagLayer::~PlayerBagLayer() = default;

bool PlayerBagLayer::init() {
    setTag(kTag);
    repairLevels();
    const int capacityLevel = Data::LOAD(KEY_GOLD_MAX_LEVEL);
    gold_ = goldAtStart(capacityLevel);
    maxGold_ = goldCapacity(capacityLevel);
    buildBackground();
    buildCounters();
    buildTankButtons();
    if (Data::LOAD(KEY_BOMBS_UNLOCKED) != 0) buildBombButtons();
    setPosition(0.5f * window().width, kCreatedY);
    return true;
}

// Stored levels outside their tables are put back in range before anything reads them.
void PlayerBagLayer::repairLevels() {
    if (Data::LOAD(KEY_GOLD_RATE_LEVEL) > kMaxGoldLevel) {
        Data::SAVE(KEY_GOLD_RATE_LEVEL, Data::i2s(kMaxGoldLevel));
        flush();
    } else if (Data::LOAD(KEY_GOLD_MAX_LEVEL) <= 0) {
        Data::SAVE(KEY_GOLD_MAX_LEVEL, Data::i2s(1));
    }
    for (int kind = 1; kind <= kTankKinds; ++kind) {
        const int level = Data::GET_PLAIN_LEVEL(kind);
        if (level > kMaxTankLevel) Data::SET_PLAIN_LEVEL(kind, kMaxTankLevel);
        if (level <= 0) Data::SET_PLAIN_LEVEL(kind, 1);
    }
}

void PlayerBagLayer::buildBackground() {
    const float w = window().width;
    if (Sprite* right = Sprite::createWithSpriteFrameName("dijia.png")) {
        right->setAnchorPoint({1, 0.5f});
        right->setPosition(0.5f, -17);
        addChild(right);
    }
    if (Sprite* left = Sprite::createWithSpriteFrameName("dijia.png")) {
        left->setAnchorPoint({1, 0.5f});
        left->setScaleX(-1);
        left->setPosition(-0.5f, -17);
        addChild(left);
    }
    if (Sprite* plate = Sprite::createWithSpriteFrameName("numBackground.png")) {
        plate->setPosition(kNumBackgroundX * w, kCounterY);
        addChild(plate);
    }
    if (Sprite* left = Sprite::createWithSpriteFrameName("dijia2.png")) {
        left->setAnchorPoint({0, 0.5f});
        left->setPosition(-0.5f * w, -10);
        addChild(left, -1);
    }
    if (Sprite* right = Sprite::createWithSpriteFrameName("dijia2.png")) {
        right->setAnchorPoint({0, 0.5f});
        right->setScaleX(-1);
        right->setPosition(0.5f * w, -10);
        addChild(right, -1);
    }
}

void PlayerBagLayer::buildCounters() {
    goldIcon_ = Sprite::createWithSpriteFrameName("icon_stone.png");
    goldIconHome_ = {kGoldIconX, kCounterY};
    if (goldIcon_) {
        goldIcon_->setPosition(goldIconHome_);
        addChild(goldIcon_, 1, kGoldIconTag);
    }
    gemIcon_ = Sprite::createWithSpriteFrameName("icon_gem.png");
    gemIconHome_ = {kGemIconX, kCounterY};
    if (gemIcon_) {
        gemIcon_->setPosition(gemIconHome_);
        addChild(gemIcon_, 1, kGemIconTag);
    }
    goldLabel_ = digitLabel(number(gold_), 26, {200, 48}, TextAlignment::Right);
    goldLabel_->setAnchorPoint({1, 0.5f});
    goldLabel_->setPosition(kGoldRightX, kCounterY);
    addChild(goldLabel_, 1);
    // The digit face has no slash.
    slashLabel_ = Label::create("/", GameFonts::kBold, 26, {20, 48}, TextAlignment::Center,
                                VerticalTextAlignment::Center);
    slashLabel_->setPosition(kGoldRightX + 10, kCounterY);
    addChild(slashLabel_, 1);
    maxLabel_ = digitLabel(number(maxGold_), 24, {300, 48}, TextAlignment::Left);
    maxLabel_->setAnchorPoint({0, 0.5f});
    maxLabel_->setPosition(kGoldRightX + 20, kCounterY);
    addChild(maxLabel_, 1);
    shownGems_ = Data::LOAD(KEY_GEMS);
    gemLabel_ = digitLabel(number(shownGems_), 24, {300, 48}, TextAlignment::Left);
    gemLabel_->setAnchorPoint({0, 0.5f});
    gemLabel_->setPosition(gemIconHome_.x + 24, kCounterY);
    addChild(gemLabel_, 1);
}

void PlayerBagLayer::buildTankButtons() {
    const float step = Data::LOAD(KEY_BOMBS_UNLOCKED) != 0 ? kTankStepWithBombs : kTankStep;
    for (int kind = 1; kind <= kTankKinds; ++kind) {
        Button* button = makeTankButton(kind, kTankStartX * window().width + kind * step);
        if (!button) continue;
        tankButtons_.emplace_back(button);
        // Only the first new tank is announced; the others keep their marks.
        if (Data::GET_HAVE_PLAIN(kind) && Data::GET_PLAIN_IS_NEW(kind) && !getChildByTag(kTipTag))
            showNewTankTip(button);
    }
}

Button* PlayerBagLayer::makeTankButton(int kind, float x) {
    Button* button =
        Button::buttonWithSpriteFrameName("bt_plain_0.png", "bt_plain_1.png", "bt_plain_3.png",
                                          "bt_plain_4.png", this, &PlayerBagLayer::selectItem);
    if (!button) return nullptr;
    button->setTag(kind);
    button->setPosition(x, kButtonY);
    addChild(button, 2);
    const Size size = button->contentSize();
    const bool owned = Data::GET_HAVE_PLAIN(kind);
    const int level = tankLevel(kind);
    if (!owned) {
        if (Sprite* lock = Sprite::createWithSpriteFrameName("icon_lock.png")) {
            lock->setPosition(kTankIconAt.x * size.width, kTankIconAt.y * size.height);
            button->addChild(lock, 1, kIconTag);
        }
        // A tank the player does not own can be looked at at home, never ordered.
        if (type_ == BAG_BATTLE) button->setDisabled(false);
        return button;
    }
    placeTankIcon(button, kind, level);
    Label* cost = digitLabel(number(static_cast<int>(tankCost(kind, level))), 22, {size.width, 24},
                             TextAlignment::Center);
    cost->setPosition(0.5f * size.width, 14);
    button->addChild(cost, 2, kCostTag);
    if (Data::GET_PLAIN_IS_NEW(kind)) {
        if (Sprite* mark = Sprite::createWithSpriteFrameName(Texts::newBadgeFrame())) {
            mark->setPosition(kNewMarkAt.x * size.width, kNewMarkAt.y * size.height);
            button->addChild(mark, 3, kNewTag);
        }
    }
    return button;
}

void PlayerBagLayer::placeTankIcon(Button* button, int kind, int level) {
    button->removeChildByTag(kIconTag);
    if (Sprite* icon = Globals::getPlainIcon(kind, level, kTankIconBox)) {
        const Size size = button->contentSize();
        icon->setPosition(kTankIconAt.x * size.width, kTankIconAt.y * size.height);
        button->addChild(icon, 1, kIconTag);
    }
}

void PlayerBagLayer::showTankLevel(int kind) {
    Button* button = tankButton(kind);
    if (!button || !Data::GET_HAVE_PLAIN(kind)) return;
    const int level = tankLevel(kind);
    placeTankIcon(button, kind, level);
    if (auto* cost = dynamic_cast<Label*>(button->getChildByTag(kCostTag)))
        cost->setString(number(static_cast<int>(tankCost(kind, level))));
}

void PlayerBagLayer::buildBombButtons() {
    for (int kind = 1; kind <= kBombKinds; ++kind) {
        Button* button = makeBombButton(kind, kBombStartX * window().width + kBombStep * kind);
        if (button) bombButtons_.emplace_back(button);
    }
    Button* arrow = Button::buttonWithSpriteFrameName(
        "bt_arrow_0.png", "bt_arrow_1.png", "", "bt_arrow_4.png", this, &PlayerBagLayer::btnsAnm);
    if (arrow) {
        arrow->setPosition(kArrowAt.x * window().width, kArrowAt.y);
        addChild(arrow, 2, kArrowTag);
    }
    if (Data::GET_HAVE_TUTORIAL(3)) return;
    if (getChildByTag(kTipTag)) {
        bombTourWaiting_ = true;
    } else {
        startBombTour();
    }
}

Button* PlayerBagLayer::makeBombButton(int kind, float x) {
    Button* button =
        Button::buttonWithSpriteFrameName("bt_bomb_0.png", "bt_bomb_1.png", "bt_bomb_3.png",
                                          "bt_bomb_4.png", this, &PlayerBagLayer::selectBomb);
    if (!button) return nullptr;
    button->setTag(kBombTagBase + kind);
    button->setPosition(x, kButtonY);
    addChild(button, 2);
    const Size size = button->contentSize();
    placeBombIcon(button, kind, std::max(bombLevel(kind), 1));
    Label* qty = Label::create(Texts::get(TEXT_BAG_QTY), GameFonts::kBold, 18, {70, 24},
                               TextAlignment::Center, VerticalTextAlignment::Center);
    qty->setPosition(kQtyAt.x * size.width, kQtyAt.y * size.height);
    button->addChild(qty, 2, kQtyTag);
    Label* count = digitLabel(number(bombCount(kind)), 24, {70, 28}, TextAlignment::Center);
    count->setPosition(kCountAt.x * size.width, kCountAt.y * size.height);
    button->addChild(count, 2, kCountTag);
    return button;
}

void PlayerBagLayer::placeBombIcon(Button* button, int kind, int level) {
    button->removeChildByTag(kBombIconTag);
    if (Sprite* icon = Sprite::createWithSpriteFrameName(Globals::getBombFile(kind, level))) {
        const Size size = button->contentSize();
        const float fit = std::min(1.0f, 0.7f * size.height / icon->contentSize().height);
        icon->setScale(fit);
        icon->setPosition(kBombIconAt.x * size.width, kBombIconAt.y * size.height);
        button->addChild(icon, 1, kBombIconTag);
    }
}

void PlayerBagLayer::showBombLevel(int kind, int capacity) {
    Button* button = bombButton(kind);
    if (!button) return;
    placeBombIcon(button, kind, std::max(bombLevel(kind), 1));
    if (auto* label = dynamic_cast<Label*>(button->getChildByTag(kCapacityTag)))
        label->setString(std::string("/").append(number(capacity)));
}

void PlayerBagLayer::showBombCount(int kind) {
    Button* button = bombButton(kind);
    if (!button) return;
    if (auto* label = dynamic_cast<Label*>(button->getChildByTag(kCountTag)))
        label->setString(number(bombCount(kind)));
}

// --- scene entry and exit ---

void PlayerBagLayer::onEnter() {
    Layer::onEnter();
    if (type_ == BAG_HOME && Data::LOAD(KEY_OPEN_STAGE_SELECT) == 0 && !upgradePanel_ &&
        links.makeUpgradePanel) {
        upgradePanel_ = links.makeUpgradePanel();
        if (upgradePanel_) {
            upgradePanelNode_ = upgradePanel_->node();
            upgradePanelNode_->setPosition(kUpgradeFullAt.x * window().width,
                                           kUpgradeFullAt.y * window().height);
            addChild(upgradePanelNode_.get(), -3);
            schedule(&PlayerBagLayer::createUpgradeLayer, 0.4f);
        }
    } else if (type_ == BAG_BATTLE) {
        setButtonStatus();
    }
    setBackKeyEnabled(true);
}

void PlayerBagLayer::onExit() {
    setTouchEnabled(false);
    tankButtons_.clear();
    bombButtons_.clear();
    Layer::onExit();
}

void PlayerBagLayer::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    for (const auto& b : tankButtons_) b->setTouchEnabled(enabled);
    for (const auto& b : bombButtons_) b->setTouchEnabled(enabled);
    if (aidMenu_) aidMenu_->setEnabled(enabled);
}

Button* PlayerBagLayer::tankButton(int kind) const {
    for (const auto& b : tankButtons_)
        if (b->tag() == kind) return b.get();
    return nullptr;
}

Button* PlayerBagLayer::bombButton(int kind) const {
    for (const auto& b : bombButtons_)
        if (b->tag() == kBombTagBase + kind) return b.get();
    return nullptr;
}

void PlayerBagLayer::setDirector(GameAi* director) {
    director_ = director;
    if (director_) wireWeaponHooks();
}

// The director arms, counts down and re-enables the weapon buttons through these.
void PlayerBagLayer::wireWeaponHooks() {
    WeaponHooks& hooks = director_->weaponHooks;
    hooks.setSelected = [](Node* b, bool on) { static_cast<Button*>(b)->setSelected(on); };
    hooks.setTouchEnabled = [](Node* b, bool on) { static_cast<Button*>(b)->setTouchEnabled(on); };
    hooks.showCount = [](Node* b, int count) {
        if (auto* label = dynamic_cast<Label*>(b->getChildByTag(kCountTag)))
            label->setString(number(count));
    };
}

// --- gold ---

void PlayerBagLayer::setCurrentMoney(int delta, bool showTip) {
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
    gold_ += delta;
    if (gold_ < maxGold_) {
        if (goldLabel_->color().r != kWhite.r) goldLabel_->setColor(kWhite);
    } else {
        gold_ = maxGold_;
        if (goldLabel_->color().r != kCyan.r) goldLabel_->setColor(kCyan);
    }
    goldLabel_->setString(number(gold_));
    setButtonStatus();
}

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
    icon->stopAllActions();
    icon->runAction(JumpTo::create(0.4f, home, 3, 2));
}

void PlayerBagLayer::flushGem() {
    const int gems = Data::LOAD(KEY_GEMS);
    removeChildByTag(kGemTipTag);
    if (NumTip* tip = NumTip::tipWithNum(gems - shownGems_, kGemTipColour, true)) {
        tip->setIcon("icon_gem.png");
        tip->setPosition(gemIconHome_.x + kGemTipOffset.x,
                         gemLabel_->position().y + kGemTipOffset.y);
        addChild(tip, 999, kGemTipTag);
    }
    shownGems_ = gems;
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
    if (auto* home =
            scene ? dynamic_cast<NewMedalMark*>(scene->getChildByTag(NewMedalMark::kTag)) : nullptr)
        home->addNewMedalIcon();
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
        if (!Data::GET_HAVE_PLAIN(kind)) continue;
        const bool affordable = static_cast<float>(gold_) >= tankCost(kind, tankLevel(kind));
        if (affordable != b->getDisabled()) showTankAffordable(b.get(), kind, affordable);
    }
    for (const auto& b : bombButtons_) {
        if (b->getSelected()) continue;
        const bool usable = bombCount(b->tag() - kBombTagBase) >= 1;
        if (usable != b->getDisabled()) showBombUsable(b.get(), usable);
    }
}

void PlayerBagLayer::showTankAffordable(Button* button, int /*kind*/, bool affordable) {
    button->setDisabled(affordable);
    const Color3B iconColour = affordable ? kWhite : kDimIcon;
    Node* icon = button->getChildByTag(kIconTag);
    tint(icon, iconColour);
    if (icon) tint(icon->getChildByTag(kCannonTag), iconColour);
    colourLabel(button->getChildByTag(kCostTag), affordable ? kWhite : kDimText);
}

void PlayerBagLayer::showBombUsable(Button* button, bool usable) {
    button->setDisabled(usable);
    tint(button->getChildByTag(kBombIconTag), usable ? kWhite : kDimIcon);
    colourLabel(button->getChildByTag(kQtyTag), usable ? kWhite : kDimText);
    colourLabel(button->getChildByTag(kCountTag), usable ? kWhite : kDimText);
}

// --- presses ---

void PlayerBagLayer::selectItem(Node* node) {
    auto* button = dynamic_cast<Button*>(node);
    if (!button) return;
    const int kind = button->tag();
    if (Data::GET_PLAIN_IS_NEW(kind)) {
        if (Node* mark = button->getChildByTag(kNewTag)) mark->setVisible(false);
        Data::SET_PLAIN_IS_NEW(kind, false);
        flush();
    }
    if (type_ == BAG_BATTLE) {
        orderTank(button, kind);
    } else {
        selectInHome(button, false, kind);
    }
}

void PlayerBagLayer::orderTank(Button* button, int kind) {
    if (!director_) return;
    director_->cancleBomb();
    if (!Data::GET_HAVE_PLAIN(kind)) return;
    const int level = tankLevel(kind);
    const int cost = static_cast<int>(tankCost(kind, level));
    if (cost > gold_) return;
    // Every build must have a slot to wait in; a full queue takes no more gold.
    if (director_->makerList.size() >= kQueueSlots) return;
    Scene* scene = runningScene();
    if (!scene) return;
    PlainMaker* maker = PlainMaker::makePlainWithAiAndId(director_, kind);
    if (!maker) return;
    maker->setPosition(button->convertToWorldSpaceAR({0, 0}));
    scene->addChild(maker, kMakerZ);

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
    setCurrentMoney(-cost, false);
    playBattleEffect("sound/btBuild.wav");
}

void PlayerBagLayer::cooldownCompleted(Node* indicator, Button* button) {
    Ptr<Node> keep(indicator);
    if (director_) director_->effectList.remove(indicator);
    indicator->removeFromParent(true);
    button->setTouchEnabled(true);
}

void PlayerBagLayer::selectBomb(Node* node) {
    auto* button = dynamic_cast<Button*>(node);
    if (!button) return;
    const int kind = button->tag() - kBombTagBase;
    if (type_ == BAG_HOME) {
        selectInHome(button, true, kind);
        return;
    }
    if (!director_) return;
    if (button->getSelected()) {
        director_->cancleBomb();
        button->setSelected(false);
    } else if (bombCount(kind) >= 1) {
        director_->creatBomb(kind, button);
        deselectAll();
        button->setSelected(true);
        playBattleEffect("sound/readyBomb.wav");
    }
}

void PlayerBagLayer::selectInHome(Button* button, bool bomb, int kind) {
    if (!upgradePanel_ || button->getSelected()) return;
    deselectAll();
    button->setSelected(true);
    if (bomb) {
        upgradePanel_->showBomb(kind);
    } else {
        upgradePanel_->showPlain(kind);
    }
    playBattleEffect("sound/btSelect.wav");
}

void PlayerBagLayer::deselectAll() {
    for (const auto& b : tankButtons_) b->setSelected(false);
    for (const auto& b : bombButtons_) b->setSelected(false);
}

void PlayerBagLayer::createUpgradeLayer(float /*dt*/) {
    unschedule(&PlayerBagLayer::createUpgradeLayer);
    selectItem(getChildByTag(1));
}

void PlayerBagLayer::resumeGame() {
    Scene* scene = runningScene();
    if (auto* ai = scene ? dynamic_cast<GameAi*>(scene->getChildByTag(GameAi::kTag)) : nullptr)
        ai->resumeGame();
}

// --- the page of weapon buttons ---

void PlayerBagLayer::btnsAnm(Node* node) {
    auto* arrow = dynamic_cast<Button*>(node);
    if (!arrow) return;
    float shift = kPageShift * window().width;
    if (arrow->position().x > kPageFlipX) shift = -shift;
    const auto slide = [shift](Node* n) {
        const Vec2 p = n->position();
        return EaseBackOut::create(MoveTo::create(0.35f, {p.x + shift, p.y}));
    };
    for (const auto& b : tankButtons_) b->runAction(slide(b.get()));
    for (const auto& b : bombButtons_) b->runAction(slide(b.get()));
    arrow->setTouchEnabled(false);
    arrow->runAction(Sequence::create(
        {slide(arrow), CallFuncN::create(this, &PlayerBagLayer::btnsAnmCompleted)}));
    playBattleEffect("sound/btSound_3.wav");
}

void PlayerBagLayer::btnsAnmCompleted(Node* node) {
    if (auto* arrow = dynamic_cast<Button*>(node)) arrow->setTouchEnabled(true);
}

// --- sliding in and out ---

void PlayerBagLayer::toFull() {
    const Size w = window();
    // At home the bar comes up again each time the home layer returns; it is on the stack once.
    Globals::instance()->removeWin(this);
    Globals::instance()->pushWin(this);
    runAction(Sequence::create({
        EaseExponentialOut::create(MoveTo::create(0.7f, {0.5f * w.width, kFullY})),
        CallFunc::create(this, &PlayerBagLayer::onLocationReady),
    }));
    if (type_ == BAG_BATTLE) return;
    // The home background's slide comes with the home screen.
    if (upgradePanelNode_) {
        upgradePanelNode_->runAction(
            MoveTo::create(0.2f, {kUpgradeFullAt.x * w.width, kUpgradeFullAt.y * w.height}));
    }
}

void PlayerBagLayer::toHalf() {
    const Size w = window();
    runAction(EaseBackOut::create(MoveTo::create(0.4f, {0.5f * w.width, kHalfY * w.height})));
    if (upgradePanelNode_) {
        upgradePanelNode_->runAction(
            MoveTo::create(0.2f, {kUpgradeHalfAt.x * w.width, kUpgradeHalfAt.y * w.height}));
    }
}

// --- the support button ---

void PlayerBagLayer::setAidButton(Vec2 minimapBottomCentre, float minimapFrameHeight) {
    if (aidMenu_) return;
    MenuItemSpriteEx* item = MenuItemSpriteEx::itemWithSpriteFiles(
        "img/bt_support_0.png", "img/bt_support_1.png", "img/bt_support_1.png",
        Texts::get(TEXT_BAG_AID), kAidColour, kAidColour, kAidColour, {200, 24},
        TextAlignment::Center, VerticalTextAlignment::Center, GameFonts::kBold, 13,
        [this](Node* sender) { callForAid(sender); });
    if (!item) return;
    item->setTag(kAidTag);
    item->setVisible(false);
    item->setEnabled(false);
    aidItem_ = item;
    aidMenu_ = Menu::create({item});
    addChild(aidMenu_, 5, kAidTag);
    // The bar is still sliding up: the place is worked out once it has arrived.
    aidTarget_ = {minimapBottomCentre.x, minimapBottomCentre.y - kAidDrop - minimapFrameHeight};
}

void PlayerBagLayer::onLocationReady() {
    if (!aidItem_) return;
    aidPlace_ = aidMenu_->convertToNodeSpace(aidTarget_);
    aidItem_->setPosition(aidItem_->position().x, 0);
    aidItem_->setVisible(true);
    aidItem_->runAction(Sequence::create({
        EaseSineOut::create(MoveTo::create(0.4f, aidPlace_)),
        CallFunc::create(this, &PlayerBagLayer::onSupportReady),
    }));
}

void PlayerBagLayer::onSupportReady() {
    if (aidItem_) aidItem_->setEnabled(true);
}

void PlayerBagLayer::callForAid(Node* /*sender*/) {
    Scene* scene = runningScene();
    auto* ai = scene ? dynamic_cast<GameAi*>(scene->getChildByTag(GameAi::kTag)) : nullptr;
    if (!ai) return;
    Node* panel = links.makeAidsPanel ? links.makeAidsPanel(ai) : nullptr;
    if (!panel) {
        ENGINE_LOG_INFO("Support panel: none in this scene");
        return;
    }
    ai->pauseGame();
    scene->addChild(panel);
    playBattleEffect("sound/btSound_1.mp3");
}

// --- the back key ---

void PlayerBagLayer::backKeyPressed() {
    if (Globals::instance()->topWin() != this || tutorialStepOpen_ ||
        Globals::instance()->isGameRunning())
        return;
    openTip(Texts::get(TEXT_BAG_BACK_TO_MENU), kWhite, {},
            windowCallback(&PlayerBagLayer::backToHome), kBackTipTag);
}

void PlayerBagLayer::backToHome() {
    ClickSound::play();
    if (!Data::GET_HAVE_TUTORIAL(1)) {
        const Size w = window();
        openTip(Texts::get(TEXT_BAG_IN_TUTORIAL), kTutorialTipColour,
                {0.9f * w.width, 0.38f * w.height}, nullptr, Node::kNoTag);
        return;
    }
    Globals::instance()->cleanWinStack();
    Director::instance().replaceScene(
        TransitionFade::create(kToTitleFade, LoadingScene::scene(SCENE_MAIN_MENU)));
}

void PlayerBagLayer::openTip(const char* text, Color3B colour, Size content, WindowCallback confirm,
                             int tag) {
    Scene* scene = runningScene();
    if (!scene) return;
    TipWindow* tip = TipWindow::initWithSEL(this, confirm, nullptr);
    if (!tip) return;
    tip->setText(text);
    // Above the bar; the window builds its box and text as it enters.
    scene->addChild(tip, zOrder() + 1, tag);
    tip->setTextColor(colour);
    if (content.width > 0 && tip->box()) tip->box()->setContentSize(content);
}

// --- tutorial tips ---

namespace {

constexpr float kTipFontSize = 24;
constexpr float kTallHeight = 1136;
const Color3B kTipColour{0, 255, 255};
const Color3B kNewTankTipColour{200, 200, 150};
const Color3B kBombTipColour{215, 165, 127};
// Bar tips stand here in the bar, which puts their origin at the window's
// when the bar is raised; their coordinates are window points.
constexpr float kTipBarY = -120;
constexpr Vec2 kNewTankTipAbove{0, 120};
constexpr Size kNewTankFrame{102, 132};
constexpr Size kNewTankText{520, 220};
constexpr float kNewTankTextX = 320;
constexpr float kNewTankTextAbove = 360;
constexpr int kBombPlusOne = 3;
constexpr float kBombGlowScale = 0.4f;
constexpr Vec2 kBombGlowAt{0.5f, 0.22f};
constexpr Vec2 kBombTextShiftInBattle{20, -16};

// One row of the upgrade-panel tour; y values for short and tall windows.
struct TourRow {
    float x, y, yTall;
    Size size;
    ArrowPosType arrow;
    TextId text;
    Size textSize;
    float textX, textY, textYTall;
};
constexpr std::array<TourRow, 4> kUpgradeTour{{
    {320, 350, 394, {540, 272}, ARROW_TOP, TEXT_TUTORIAL_UPGRADE_1, {520, 200}, 320, 610, 654},
    {320, 572, 652, {530, 190}, ARROW_TOP, TEXT_TUTORIAL_UPGRADE_2, {520, 160}, 320, 770, 850},
    {320, 748, 856, {520, 188}, ARROW_BOTTOM, TEXT_TUTORIAL_UPGRADE_3, {520, 160}, 320, 510, 618},
    {512, 906, 1068, {190, 96}, ARROW_LEFT, TEXT_TUTORIAL_UPGRADE_4, {280, 155}, 462, 776, 938},
}};

// The special-weapon tour: the page arrow, then each weapon button of the slid-in page.
struct BombRow {
    Vec2 at;
    TextId text;
    bool swallow;
};
constexpr Vec2 kBombArrowTipAt{606, 68};
constexpr Size kBombArrowFrame{80, 128};
constexpr Size kBombArrowText{400, 155};
constexpr Vec2 kBombArrowTextAt{430, 216};
constexpr Size kBombFrame{170, 124};
constexpr Size kBombText{520, 200};
constexpr Vec2 kBombTextAt{320, 320};
constexpr std::array<BombRow, 3> kBombTour{{
    {{168, 70}, TEXT_TUTORIAL_BOMB_1, false},
    {{342, 70}, TEXT_TUTORIAL_BOMB_2, false},
    {{516, 70}, TEXT_TUTORIAL_BOMB_3, true},
}};

// One tap-to-continue tip of the bar.
struct BarTip {
    Vec2 at;
    Size size;
    ArrowPosType arrow;
    std::string text;
    Size textSize;
    Vec2 textAt;
    Color3B colour;
    bool swallow;
};

BarTip tourTip(const TourRow& row) {
    const bool tall = window().height >= kTallHeight;
    return {{row.x, tall ? row.yTall : row.y},
            row.size,
            row.arrow,
            Texts::get(row.text),
            row.textSize,
            {row.textX, tall ? row.textYTall : row.textY},
            kTipColour,
            true};
}

BarTip bombTip(const BombRow& row) {
    return {row.at,    kBombFrame,  ARROW_TOP,      Texts::get(row.text),
            kBombText, kBombTextAt, kBombTipColour, row.swallow};
}

// A null step: the tap only ends the tip.
Tutorial* makeBarTip(const BarTip& plan, PlayerBagLayer* bar, void (PlayerBagLayer::*step)(Node*)) {
    Tutorial* tip =
        step ? Tutorial::create(plan.at, plan.size, plan.arrow, bar, step, true, plan.swallow)
             : Tutorial::create(plan.at, plan.size, plan.arrow, nullptr, nullptr, true,
                                plan.swallow);
    if (!tip) return nullptr;
    tip->setString(plan.text, plan.textSize, TextAlignment::Left, GameFonts::kBold, kTipFontSize,
                   plan.textAt, plan.colour);
    return tip;
}

}  // namespace

void PlayerBagLayer::addBarTip(Node* tip) {
    if (!tip) return;
    tip->setPosition(-0.5f * window().width, kTipBarY);
    addChild(tip, kTipZ, kTipTag);
}

void PlayerBagLayer::removeBarTip() {
    removeChildByTag(kTipTag);
}

// The frame lies on the button; the same tap selects the tank and clears its mark.
void PlayerBagLayer::showNewTankTip(Button* button) {
    tutorialStepOpen_ = true;
    const Vec2 b = button->position();
    const std::string text = std::string(Texts::get(TEXT_TUTORIAL_NEW_TANK)) + "\n" +
                             Texts::get(static_cast<TextId>(TEXT_HELP_TANK_1 + button->tag() - 1));
    addBarTip(makeBarTip({{b.x + 0.5f * window().width, b.y + kNewTankTipAbove.y},
                          kNewTankFrame,
                          ARROW_TOP,
                          text,
                          kNewTankText,
                          {kNewTankTextX, b.y + kNewTankTextAbove},
                          kNewTankTipColour,
                          false},
                         this, &PlayerBagLayer::censorTutorial));
}

void PlayerBagLayer::censorTutorial(Node* /*tip*/) {
    tutorialStepOpen_ = true;
    if (Data::GET_HAVE_TUTORIAL(2)) {
        tutorialStepOpen_ = false;
        if (bombTourWaiting_) startBombTour();
        return;
    }
    addBarTip(makeBarTip(tourTip(kUpgradeTour[0]), this, &PlayerBagLayer::tutorial_2));
}

void PlayerBagLayer::tutorial_2(Node* /*tip*/) {
    removeBarTip();
    addBarTip(makeBarTip(tourTip(kUpgradeTour[1]), this, &PlayerBagLayer::tutorial_3));
}

void PlayerBagLayer::tutorial_3(Node* /*tip*/) {
    removeBarTip();
    addBarTip(makeBarTip(tourTip(kUpgradeTour[2]), this, &PlayerBagLayer::tutorial_4));
}

// The last tip of the tour only ends; a weapon tour that waited follows it.
void PlayerBagLayer::tutorial_4(Node* /*tip*/) {
    removeBarTip();
    addBarTip(makeBarTip(tourTip(kUpgradeTour[3]), this,
                         bombTourWaiting_ ? &PlayerBagLayer::bombTourAfterOthers : nullptr));
    Data::SET_HAVE_TUTORIAL(2, true);
    flush();
    tutorialStepOpen_ = false;
}

void PlayerBagLayer::bombTourAfterOthers(Node* /*tip*/) {
    if (bombTourWaiting_) startBombTour();
}

// The first tap on the page arrow also slides the weapon page in.
void PlayerBagLayer::startBombTour() {
    bombTourWaiting_ = false;
    tutorialStepOpen_ = true;
    Tutorial* tip = Tutorial::create(kBombArrowTipAt, kBombArrowFrame, ARROW_LEFT, this,
                                     &PlayerBagLayer::tutorial_bomb_1, true, false);
    if (!tip) return;
    tip->setString(Texts::get(TEXT_TUTORIAL_BOMB_ARROW), kBombArrowText, TextAlignment::Left,
                   GameFonts::kBold, kTipFontSize, kBombArrowTextAt, kTipColour);
    if (type_ == BAG_BATTLE)
        tip->setStringPos(static_cast<int>(kBombTextShiftInBattle.x),
                          static_cast<int>(kBombTextShiftInBattle.y));
    addBarTip(tip);
}

void PlayerBagLayer::tutorial_bomb_1(Node* /*tip*/) {
    removeBarTip();
    addBarTip(makeBarTip(bombTip(kBombTour[0]), this, &PlayerBagLayer::tutorial_bomb_2));
}

void PlayerBagLayer::tutorial_bomb_2(Node* /*tip*/) {
    removeBarTip();
    addBarTip(makeBarTip(bombTip(kBombTour[1]), this, &PlayerBagLayer::tutorial_bomb_3));
}

void PlayerBagLayer::tutorial_bomb_3(Node* /*tip*/) {
    removeBarTip();
    addBarTip(makeBarTip(bombTip(kBombTour[2]), this, &PlayerBagLayer::tutorial_bomb_4));
}

// The tour's gift: three Super bombs, past the carrying capacity if need be,
// and the Super bomb picked as if its button had been pressed.
void PlayerBagLayer::tutorial_bomb_4(Node* /*tip*/) {
    Data::SET_HAVE_TUTORIAL(3, true);
    const int count = saturatingAdd(bombCount(1), kBombPlusOne);
    Data::SET_BOMB_COUNT(1, count);
    flush();
    tutorialStepOpen_ = false;
    auto* button = dynamic_cast<Button*>(getChildByTag(kBombTagBase + 1));
    if (!button) return;
    if (auto* label = dynamic_cast<Label*>(button->getChildByTag(kCountTag)))
        label->setString(number(count));
    if (ParticleSystem* glow = ParticleSystem::create("plist/upgrade_bt_effect.plist")) {
        const Size size = button->contentSize();
        glow->setPosition(kBombGlowAt.x * size.width, kBombGlowAt.y * size.height);
        glow->setScale(kBombGlowScale);
        glow->setAutoRemoveOnFinish(true);
        button->addChild(glow);
    }
    selectBomb(button);
}
