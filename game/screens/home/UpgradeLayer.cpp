/*
 * Runs the upgrade panel of the home screen: two gold panels above a third one that shows either a
 * tank or a weapon. An upgrade goes from a tap to a touchUp method, which opens a dialog, and from
 * there to an agree method, which takes the gems, saves the new level, flushes and then refreshes
 * labels, bar and effects. The touchUp methods are also the refreshers: with the panel itself as
 * sender they update the price or the top-level look and open no dialog. selection_ decides
 * whether the tank or the weapon handlers act, and the bar is reached through the parent, so it
 * may be absent.
 */
#include "game/screens/home/UpgradeLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/battle/BagTables.h"
#include "game/battle/MedalAward.h"
#include "game/data/Data.h"
#include "game/data/LevelRepair.h"
#include "game/data/Saturating.h"
#include "game/screens/battle/HomeBar.h"
#include "game/screens/battle/NewMedalMark.h"
#include "game/screens/battle/NewMedalTip.h"
#include "game/screens/home/UpgradeTables.h"
#include "game/screens/home/UpgradeTip.h"
#include "game/shell/AllValue.h"
#include "game/ui/Button.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/Texts.h"
#include "game/ui/TipWindow.h"
#include "game/units/BombStats.h"
#include "game/units/TankStats.h"
#include "game/units/UnitKinds.h"

using namespace engine;

namespace {

constexpr float kPanelWidth = 0.9f;  // of the window, for each of the three panels

constexpr Color3B kLabelNormal = Palette::kSand;
constexpr Color3B kLabelActive = Palette::kSky;
constexpr Color3B kLabelDisabled{220, 200, 150};
constexpr Color3B kValueColour = Palette::kSand;
constexpr Color3B kCostColour = Palette::kYellow;
constexpr Color3B kTitleColour{220, 200, 150};
constexpr Color3B kUnitColour{190, 190, 190};
constexpr Color4B kTipDim{0, 0, 0, 255};
// The UPGRADE items are stretched; their text is squeezed back.
constexpr Vec2 kItemScale{1.4f, 0.7f};
constexpr Vec2 kItemTextScale{0.7f, 1.3f};
constexpr Vec2 kItemTextNudge{54, -2};
constexpr Vec2 kItemTextNudgeAgain{50, -2};
// No sideways shift here: at the top level the gem and the cost are hidden, so the text can stand
// in the middle.
constexpr Vec2 kMaxTextNudge{0, -2};
constexpr float kGemBeside = 120;  // the gem icon left of its item
// Places the middle of a box 200 wide. Its text is left aligned, so the digits start 124 - 100 =
// 24 to the right of the gem's centre.
constexpr Vec2 kCostFromGem{124, -6};
constexpr int kFirstTopMedal = 18;  // medals 18..23: tank kinds 1..6 at the top level
// This tag and the next must match the ones the bar gives the icons inside its buttons. If they
// differ, the preview does not fly in but appears on the spot.
constexpr int kTankIconTag = 9;
constexpr int kBombIconTag = 30;
constexpr float kPreviewFly = 0.6f;
// Half the flying time, so the old picture is gone when the new one is still on its way.
constexpr float kPreviewFade = 0.3f;

// The glow under a tank's preview, by kind.
constexpr Color3B kPlainGlow[] = {
    {71, 255, 35}, {255, 90, 0}, {105, 225, 255}, {255, 196, 8}, {255, 0, 0}, {0, 0, 255},
};

Size window() {
    return Director::instance().designSize();
}

bool isTall() {
    return window().height >= 1136;
}

std::string integer(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// The format must take exactly one floating-point value. Text beyond 23 characters is cut off.
std::string formatted(const char* format, float value) {
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The format must take a string and then an int, in that order; \"%s%d\" with \"+\" and 12 gives
// \"+12\".
std::string printed(const char* format, const char* text, int value) {
    char line[64];
    std::snprintf(line, sizeof line, format, text, value);
    return line;
}

std::string levelText(int level) {
    return printed("%s %d", Texts::get(TEXT_UP_LEVEL), level);
}

void flush() {
    SettingsStore::shared().flush();
}

void playEffect(const char* file) {
    Audio& audio = Audio::shared();
    if (audio.effectsVolume() > 0) audio.playEffect(file);
}

int gems() {
    return Data::LOAD(KEY_GEMS);
}

// Does no check of its own, so callers compare the price with gems() first. It does not flush
// either: callers do that after saving the level or count bought, so one flush covers both
// changes.
void spendGems(int amount) {
    Data::ADD(KEY_GEMS, -amount);
}

// Relies on the keys of the kinds following each other in the enum: kind 3 is KEY_BOMB_LEVEL_1 +
// 2. The two functions below rely on the same order.
KEYS bombLevelKey(int kind) {
    return static_cast<KEYS>(KEY_BOMB_LEVEL_1 + kind - 1);
}

KEYS bombCountKey(int kind) {
    return static_cast<KEYS>(KEY_BOMB_COUNT_1 + kind - 1);
}

KEYS plainLevelKey(int kind) {
    return static_cast<KEYS>(KEY_PLAIN_LEVEL_1 + kind - 1);
}

// A missing row turns into a default one, so callers can read its fields without a test.
// payForUpgrade and touchBuyBomb refuse prices that are not above zero.
BombTableRow bombRow(int kind, int level) {
    return bombTableRow(kind, level).value_or(BombTableRow{});
}

// Number labels hang from the edge they are aligned to, so that condensing
// them keeps the text starting (or ending) where its box put it.
Label* digitLabel(float size, Size box, TextAlignment align, Color3B colour) {
    Label* label =
        Label::create("", AllValue::digitFont(), size, box, align, VerticalTextAlignment::Center);
    label->setColor(colour);
    const float edge = align == TextAlignment::Left ? 0 : align == TextAlignment::Right ? 1 : 0.5f;
    label->setAnchorPoint({edge, 0.5f});
    label->setScaleX(UpgradeTip::kDigitCondense);
    return label;
}

// Places a number label as if centred on `centre`.
void centreAt(Label* label, Vec2 centre) {
    // Uses the box width before condensing. A left-aligned box 200 wide has its anchor at 0, so it
    // is placed at centre.x - 100; a right-aligned one goes to centre.x + 100.
    const float width = label->dimensions().width;
    label->setPosition(centre.x + (label->anchorPoint().x - 0.5f) * width, centre.y);
}

Label* textLabel(const char* text, float size, Size box, TextAlignment align,
                 VerticalTextAlignment vertical = VerticalTextAlignment::Center) {
    return Label::create(text, GameFonts::kBold, size, box, align, vertical);
}

// kind indexes the glow table as kind - 1, so it must be checked before the call, as selectPlain
// does. Without an icon the result is null; without the particle file the picture just has no
// glow.
Sprite* plainPreview(int kind, int level) {
    Sprite* preview = Globals::getPlainIcon(kind, level, {});
    if (!preview) return nullptr;
    // Makes the fade in replacePreview reach the children of the picture as well.
    preview->setCascadeOpacity(true);
    if (ParticleSystem* glow = ParticleSystem::create("plist/plain_effect_1.plist")) {
        const Color3B c = kPlainGlow[kind - 1];
        const Color4F colour{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
        glow->setStartColor(colour);
        // The end colour differs from the start only in its alpha of 0, so the particles fade out
        // without changing hue.
        glow->setEndColor({colour.r, colour.g, colour.b, 0});
        glow->setScale(0.3f);
        const Size size = preview->contentSize();
        glow->setPosition(size.width / 2, size.height * 0.2f);
        preview->addChild(glow, -1);
    }
    return preview;
}

}  // namespace

UpgradeLayer* UpgradeLayer::layer() {
    auto* panel = makeAutoreleased<UpgradeLayer>();
    return panel->init() ? panel : nullptr;
}

bool UpgradeLayer::init() {
    setName("UpgradeLayer");
    // The same repair the battle's build bar runs: both show and use one level.
    static_assert(kMaxGoldLevel == kStoredCapacityLevels.highest &&
                  kMaxPlainLevel == kStoredTankLevels.highest &&
                  kMaxBombLevel == kStoredWeaponLevels.highest);
    // Runs before any level is read for display, and writes to disk only when something was
    // repaired.
    if (repairStoredLevels()) flush();
    // The order matters: the layout supplies the positions for all that follows, the costs are
    // placed beside items the menu step made, and the refreshes at the end write into labels of
    // both gold panels.
    computeLayout();
    buildPanels();
    buildMenu();
    buildStats();
    buildCosts();
    buildGoldPanels();
    showRows(true);
    // Passing the panel itself as sender fills in prices and the top-level look without opening a
    // dialog.
    touchUpRate(this);
    touchUpMax(this);
    return true;
}

void UpgradeLayer::computeLayout() {
    const Size w = window();
    // The panels keep the height of their image; the tank panel is taller.
    const SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName("upgrade_box.png");
    // Without the frame the height is 0: the gold panels then have no height and the tank panel
    // keeps just its extra 100.
    const Size box = frame ? frame->originalSize() : Size{};
    // One width and one left edge for the three: a column of panels, not a stack of
    // ragged ones.
    ratePanelAt_ = {w.width / 2, w.height * 0.77f};
    ratePanel_ = {w.width * kPanelWidth, box.height};
    maxPanelAt_ = {w.width / 2, w.height * 0.586f};
    maxPanel_ = {w.width * kPanelWidth, box.height};
    plainPanelAt_ = {w.width / 2, w.height * 0.35f};
    plainPanel_ = {w.width * kPanelWidth, box.height + 100};
    spotAt_ = {w.width * 0.19f, w.height * 0.387f};
    firstRowAt_ = {w.width * 0.46f, w.height * (isTall() ? 0.43f : 0.44f)};
    // Both cases give rows about 52 apart: 0.046 * 1136 is 52.3 and 0.054 * 960 is 51.8.
    rowStep_ = w.height * (isTall() ? 0.046f : 0.054f);
}

engine::Rect UpgradeLayer::tankPanelBox() const {
    // Panels are stored by their centre, a rectangle by its corner: 400 by 200 centred on (300,
    // 400) gives the corner (100, 300).
    return {plainPanelAt_.x - plainPanel_.width / 2, plainPanelAt_.y - plainPanel_.height / 2,
            plainPanel_.width, plainPanel_.height};
}

void UpgradeLayer::buildPanels() {
    const std::pair<Vec2, Size> panels[] = {
        {ratePanelAt_, ratePanel_}, {maxPanelAt_, maxPanel_}, {plainPanelAt_, plainPanel_}};
    for (const auto& [at, size] : panels) {
        if (NineSliceSprite* panel =
                NineSliceSprite::createWithSpriteFrameName("upgrade_box.png")) {
            panel->setPreferredSize(size);
            panel->setPosition(at);
            addChild(panel);
        }
    }
    if (Sprite* spot = Sprite::createWithSpriteFrameName("upgrade_box_mini.png")) {
        spot->setPosition(spotAt_);
        addChild(spot);
    }
    // The strips back the stone, level and numbers of the gold panels. buildGoldPanels adds those
    // later at nearly the same height, and among children of equal order the later ones are drawn
    // on top.
    const std::pair<Vec2, float> strips[] = {{ratePanelAt_, ratePanel_.height * 0.33f},
                                             {maxPanelAt_, maxPanel_.height * 0.34f}};
    for (const auto& [at, rise] : strips) {
        if (NineSliceSprite* strip =
                NineSliceSprite::createWithSpriteFrameName("upgrade_box_bg.png")) {
            strip->setPreferredSize({window().width * 0.6f, strip->originalSize().height});
            strip->setPosition(at.x, at.y + rise);
            addChild(strip);
        }
    }
}

MenuItemSpriteEx* UpgradeLayer::upgradeItem(Vec2 at, void (UpgradeLayer::*callback)(Node*)) {
    MenuItemSpriteEx* item = MenuItemSpriteEx::itemWithFrameName(
        "bt_main_0.png", "bt_main_1.png", "bt_main_4.png", Texts::get(TEXT_UP_UPGRADE),
        kLabelNormal, kLabelActive, kLabelDisabled, {200, 36}, TextAlignment::Center,
        GameFonts::kBold, 28, MenuItemSpriteEx::bind(this, callback));
    // Null when the item could not be made; the places that use the items test for that.
    if (!item) return nullptr;
    item->setPosition(at);
    item->setScale(kItemScale.x, kItemScale.y);
    item->setTextScale(kItemTextScale.x, kItemTextScale.y);
    item->setTextPositionFineTuning(kItemTextNudge.x, kItemTextNudge.y);
    return item;
}

void UpgradeLayer::buildMenu() {
    const float x = window().width / 2;
    rate_.item =
        upgradeItem({x, ratePanelAt_.y - ratePanel_.height * 0.22f}, &UpgradeLayer::touchUpRate);
    max_.item =
        upgradeItem({x, maxPanelAt_.y - maxPanel_.height * 0.2f}, &UpgradeLayer::touchUpMax);
    // Tank and weapon items share this spot, and showRows keeps one of them visible at a time.
    const Vec2 plainAt{x, plainPanelAt_.y - plainPanel_.height * 0.29f};
    plainItem_ = upgradeItem(plainAt, &UpgradeLayer::touchUpPlain);
    bombItem_ = upgradeItem(plainAt, &UpgradeLayer::touchUpBomb);
    buyItem_ = MenuItemSpriteEx::itemWithFrameName(
        "btB_0.png", "btB_1.png", "btB_1.png", Texts::get(TEXT_UP_BUY), kLabelActive, kLabelActive,
        kLabelDisabled, {200, 28}, TextAlignment::Center, GameFonts::kBold, 26,
        MenuItemSpriteEx::bind(this, &UpgradeLayer::touchBuyBomb));
    if (buyItem_) {
        buyItem_->setPosition(plainPanelAt_.x + plainPanel_.width * 0.3f, spotAt_.y);
        buyItem_->setTextPositionFineTuning(2, -23);
    }
    menu_ = Menu::create();
    menu_->setPosition(0, 0);
    for (MenuItemSpriteEx* item : {rate_.item, max_.item, plainItem_, bombItem_, buyItem_}) {
        if (item) menu_->addChild(item);
    }
    if (bombItem_) bombItem_->setVisible(false);
    if (buyItem_) buyItem_->setVisible(false);
    addChild(menu_);
}

void UpgradeLayer::buildStats() {
    struct Caption {
        Row row;
        TextId text;
        int column, step;
    };
    // DUR takes DEF's place when a weapon is shown.
    constexpr Caption kCaptions[] = {
        {ROW_LEVEL, TEXT_UP_LEVEL, 0, 0}, {ROW_ATT, TEXT_UP_ATT, 0, 1},
        {ROW_DEF, TEXT_UP_DEF, 0, 2},     {ROW_DUR, TEXT_UP_DUR, 0, 2},
        {ROW_LIFE, TEXT_UP_LIFE, 1, 0},   {ROW_SPD, TEXT_UP_SPD, 1, 1},
        {ROW_RANGE, TEXT_UP_RANGE, 1, 2},
    };
    // The second column starts at 0.46 + 0.32 = 0.78 of the window width; on a window 640 wide the
    // columns are at about 294 and 499.
    const float columnGap = window().width * 0.32f;
    for (const Caption& c : kCaptions) {
        Label* caption = textLabel(Texts::get(c.text), 24, {200, 32}, TextAlignment::Left,
                                   VerticalTextAlignment::Bottom);
        caption->setPosition(firstRowAt_.x + columnGap * float(c.column),
                             firstRowAt_.y - rowStep_ * float(c.step));
        addChild(caption);
        captions_[c.row] = caption;
        Label* value = digitLabel(26, {200, 32}, TextAlignment::Left, kValueColour);
        addChild(value);
        values_[c.row] = value;
    }
    // The value labels have no position until now. It is derived from the captions, so all of
    // these must exist first.
    resetNumPos();
}

Label* UpgradeLayer::costBeside(MenuItemSpriteEx* item, Sprite** icon) {
    if (!item) return nullptr;
    // Gem and cost become children of the panel, not of the item, so the item's uneven scale does
    // not distort them. In return they do not hide with the item; showMaxState has to do that.
    const Vec2 at{item->position().x - kGemBeside, item->position().y};
    if (Sprite* gem = Sprite::createWithSpriteFrameName("icon_gem.png")) {
        gem->setPosition(at);
        addChild(gem, 1);
        *icon = gem;
    }
    Label* cost = digitLabel(26, {200, 32}, TextAlignment::Left, kCostColour);
    centreAt(cost, at + kCostFromGem);
    addChild(cost, 1);
    return cost;
}

void UpgradeLayer::buildCosts() {
    rate_.cost = costBeside(rate_.item, &rate_.gem);
    max_.cost = costBeside(max_.item, &max_.gem);
    // This one label and gem also serve the weapon item, which stands in the same place. Whichever
    // of touchUpPlain and touchUpBomb ran last decides what they show.
    plainCost_ = costBeside(plainItem_, &plainGem_);
    if (!buyItem_) return;
    // Here the gem and price are children of the item, so positions are in its own space and both
    // appear and vanish with it.
    const Size buy = buyItem_->contentSize();
    const Vec2 at{buy.width * 0.26f, buy.height * 0.67f};
    if (Sprite* gem = Sprite::createWithSpriteFrameName("icon_gem.png")) {
        gem->setPosition(at);
        buyItem_->addChild(gem, 1);
    }
    buyCost_ = digitLabel(26, {200, 32}, TextAlignment::Left, kCostColour);
    centreAt(buyCost_, {at.x + buy.width * 0.76f, at.y - 6});
    buyItem_->addChild(buyCost_, 1);
}

void UpgradeLayer::buildGoldPanels() {
    const float x = window().width / 2;
    rateTitle_ = textLabel(Texts::get(TEXT_UP_RATE_TITLE), 24, {600, 32}, TextAlignment::Center);
    rateTitle_->setColor(kTitleColour);
    rateTitle_->setPosition(x, ratePanelAt_.y + ratePanel_.height * 0.09f);
    addChild(rateTitle_);
    maxTitle_ = textLabel(Texts::get(TEXT_UP_CAPACITY_TITLE), 24, {600, 32}, TextAlignment::Center);
    maxTitle_->setColor(kTitleColour);
    maxTitle_->setPosition(x, maxPanelAt_.y + maxPanel_.height * 0.1f);
    addChild(maxTitle_);

    const float stoneX = window().width * 0.29f;
    const Vec2 stones[] = {{stoneX, ratePanelAt_.y + ratePanel_.height * 0.35f - 2},
                           {stoneX, maxPanelAt_.y + maxPanel_.height * 0.35f}};
    for (const Vec2& at : stones) {
        if (Sprite* stone = Sprite::createWithSpriteFrameName("icon_stone.png")) {
            stone->setScale(0.7f);
            stone->setPosition(at);
            addChild(stone);
        }
    }
    const float levelX = stoneX + ratePanel_.width * 0.22f;
    rate_.level = textLabel("", 22, {180, 32}, TextAlignment::Left);
    rate_.level->setPosition(levelX, stones[0].y - 6);
    addChild(rate_.level);
    max_.level = textLabel("", 22, {180, 32}, TextAlignment::Left);
    max_.level->setPosition(levelX, stones[1].y - 4);
    addChild(max_.level);

    // Level and value share nearly the same box 180 wide: the level is aligned to its left edge
    // and the number to its right, so both fit on one strip.
    const float valueX = levelX + 8;
    rateValue_ = digitLabel(26, {180, 32}, TextAlignment::Right, kValueColour);
    centreAt(rateValue_, {valueX, rate_.level->position().y});
    addChild(rateValue_);
    rateUnit_ = textLabel("", 24, {180, 32}, TextAlignment::Left);
    rateUnit_->setColor(kUnitColour);
    // The number ends at valueX + 90 and this box begins at valueX + 186 - 90, so the unit follows
    // the last digit after a gap of 6, however long the number is.
    rateUnit_->setPosition(valueX + 186, rate_.level->position().y);
    addChild(rateUnit_);

    startGold_ = digitLabel(26, {180, 32}, TextAlignment::Right, kValueColour);
    centreAt(startGold_, {valueX, max_.level->position().y - 1});
    addChild(startGold_);
    capacity_ = digitLabel(23, {180, 32}, TextAlignment::Left, kUnitColour);
    centreAt(capacity_, {valueX + 186, max_.level->position().y - 4});
    addChild(capacity_);
}

HomeBar* UpgradeLayer::bar() const {
    // Null when the panel is not a child of a HomeBar. Callers test for it and treat the bar's
    // refresh as optional, after the data has been saved.
    return dynamic_cast<HomeBar*>(parent());
}

// --- selection ---

void UpgradeLayer::showPlain(int kind) {
    // Uses the bar's own button as sender, so a selection from code takes the same path as a tap,
    // including the flight from the icon. A null button is ignored.
    if (PlayerBagLayer* b = bar()) selectPlain(b->tankButton(kind));
}

void UpgradeLayer::showBomb(int kind) {
    if (PlayerBagLayer* b = bar()) selectBomb(b->bombButton(kind));
}

void UpgradeLayer::showRows(bool plain) {
    // Level and attack are missing from this list because tanks and weapons both have them. The
    // shared gem and cost are left to touchUpPlain and touchUpBomb, which know whether the top
    // level is reached.
    for (Row row : {ROW_LIFE, ROW_SPD, ROW_DEF, ROW_RANGE}) {
        captions_[row]->setVisible(plain);
        values_[row]->setVisible(plain);
    }
    captions_[ROW_DUR]->setVisible(!plain);
    values_[ROW_DUR]->setVisible(!plain);
    if (plainItem_) plainItem_->setVisible(plain);
    if (bombItem_) bombItem_->setVisible(!plain);
    if (buyItem_) buyItem_->setVisible(!plain);
}

int UpgradeLayer::storedLevel(KEYS key, int top) {
    const int stored = Data::LOAD(key);
    // An out-of-range level is corrected in the store too, not just for display: a stored 0
    // becomes 1 and is saved, while anything above top becomes top.
    const int level = std::clamp(stored, 1, top);
    if (level != stored) {
        Data::SAVE(key, Data::i2s(level));
        flush();
    }
    return level;
}

void UpgradeLayer::removeTmpSprite() {
    // Called both at the end of a fade and before a new one starts, so finding nothing to remove
    // is normal.
    if (!tmpSprite_) return;
    tmpSprite_->removeFromParent(true);
    tmpSprite_ = nullptr;
}

// The shown picture fades out while the new one flies from the button's icon to the spot.
void UpgradeLayer::replacePreview(Sprite* next, Node* button, int iconTag) {
    // At most one picture fades at a time. With A fading and B in flight, picking C removes A at
    // once, lets B fade and sends C flying.
    removeTmpSprite();
    if (preview_) {
        tmpSprite_ = preview_;
        // Ends a flight still under way, so the old picture fades where it is.
        tmpSprite_->stopAllActions();
        tmpSprite_->runAction(Sequence::create(
            {FadeOut::create(kPreviewFade), CallFunc::create([this] { removeTmpSprite(); })}));
        preview_ = nullptr;
    }
    if (!next) return;
    // Also the target of the flight: with no button or no icon child the new picture starts where
    // it ends and does not move.
    Vec2 from = spotAt_;
    if (Node* icon = button ? button->getChildByTag(iconTag) : nullptr)
        from = convertToNodeSpace(icon->convertToWorldSpaceAR({0, 0}));
    next->setPosition(from);
    next->runAction(EaseExponentialOut::create(MoveTo::create(kPreviewFly, spotAt_)));
    addChild(next, 2);
    preview_ = next;
}

// The button's tag is the tank kind. Selection, kind and level are set before the calls at the
// end, because resetNumPos, touchUpPlain and flushNum all read them.
void UpgradeLayer::selectPlain(Node* sender) {
    if (!sender) return;
    const int kind = sender->tag();
    if (kind < 1 || kind > kTankKinds) return;
    showRows(true);
    selection_ = Selection::Plain;
    plainKind_ = kind;
    plainLevel_ = storedLevel(plainLevelKey(kind), kMaxPlainLevel);
    replacePreview(plainPreview(kind, plainLevel_), sender, kTankIconTag);
    resetNumPos();
    touchUpPlain(this);
    flushNum();
}

void UpgradeLayer::selectBomb(Node* sender) {
    if (!sender) return;
    // Weapon tags are shifted by a base to keep them apart from tank tags: base + 3 is kind 3. A
    // tank button's tag does not pass as a weapon unless it falls in the shifted range.
    const int kind = sender->tag() - PlayerBagLayer::kBombTagBase;
    if (kind < 1 || kind > kBombKinds) return;
    showRows(false);
    selection_ = Selection::Bomb;
    bombKind_ = kind;
    bombLevel_ = storedLevel(bombLevelKey(kind), kMaxBombLevel);
    replacePreview(Sprite::createWithSpriteFrameName(Globals::getBombFile(kind, bombLevel_)),
                   sender, kBombIconTag);
    if (buyCost_) buyCost_->setString(integer(bombRow(kind, bombLevel_).price));
    resetNumPos();
    touchUpBomb(this);
    flushNum();
}

// --- texts ---

void UpgradeLayer::flushNum() {
    if (selection_ == Selection::Plain) {
        const auto row = tankTableRow(plainKind_, plainLevel_);
        // Without a table row the previous texts stay as they are.
        if (!row) return;
        values_[ROW_LEVEL]->setString(integer(plainLevel_));
        values_[ROW_LIFE]->setString(integer(row->life));
        values_[ROW_ATT]->setString(integer(row->attack));
        values_[ROW_SPD]->setString(formatted("%3.2f", row->speed));
        values_[ROW_DEF]->setString(integer(row->defence));
        // The format needs a floating-point argument, hence the conversion; a range of 3 reads
        // \"3.0\".
        values_[ROW_RANGE]->setString(formatted("%3.1f", float(row->range)));
    } else if (selection_ == Selection::Bomb) {
        const BombTableRow row = bombRow(bombKind_, bombLevel_);
        values_[ROW_LEVEL]->setString(integer(bombLevel_));
        values_[ROW_ATT]->setString(integer(row.damage));
        values_[ROW_DUR]->setString(formatted("%3.2f", row.duration));
    }
}

// Chinese captions are narrower for the tank and wider for the weapon.
void UpgradeLayer::resetNumPos() {
    // Before the first selection the tank layout is used.
    const bool bomb = selection_ == Selection::Bomb;
    float shift = 0;
    if (Texts::language() == LAN_CHINESE) shift = bomb ? 20 : -30;
    for (int row = 0; row < ROW_COUNT; ++row) {
        const bool used =
            bomb ? (row == ROW_LEVEL || row == ROW_ATT || row == ROW_DUR) : row != ROW_DUR;
        if (!used) continue;
        const Vec2 at = captions_[row]->position();
        // The box is 200 wide and left aligned, so adding 100 makes the digits start exactly at
        // the caption's x. The Chinese shift moves that start 30 to the left for a tank and 20 to
        // the right for a weapon.
        centreAt(values_[row], {at.x + 100 + shift, at.y});
    }
}

// Captions hold the text they were given when built, so a change of language has to write each of
// them again.
void UpgradeLayer::flushLabel() {
    const std::pair<Row, TextId> captions[] = {
        {ROW_LEVEL, TEXT_UP_LEVEL}, {ROW_LIFE, TEXT_UP_LIFE}, {ROW_ATT, TEXT_UP_ATT},
        {ROW_SPD, TEXT_UP_SPD},     {ROW_DEF, TEXT_UP_DEF},   {ROW_DUR, TEXT_UP_DUR},
        {ROW_RANGE, TEXT_UP_RANGE},
    };
    for (const auto& [row, text] : captions) captions_[row]->setString(Texts::get(text));
    rateTitle_->setString(Texts::get(TEXT_UP_RATE_TITLE));
    maxTitle_->setString(Texts::get(TEXT_UP_CAPACITY_TITLE));
    if (buyItem_) buyItem_->setString(Texts::get(TEXT_UP_BUY));
    // An item's enabled flag tells which of the two texts it carries, so hidden items get the
    // right one as well. resetNumPos at the end is needed because the value positions depend on
    // the language.
    for (MenuItemSpriteEx* item : {rate_.item, max_.item, plainItem_, bombItem_}) {
        if (item)
            item->setString(Texts::get(item->isEnabled() ? TEXT_UP_UPGRADE : TEXT_UP_MAX_LEVEL));
    }
    flushGoldPanels();
    resetNumPos();
}

// --- the UPGRADE items ---

void UpgradeLayer::showMaxState(MenuItemSpriteEx* item, Label* cost, Sprite* icon, bool max) {
    // Set on each call, even when the item's state does not change, because tank and weapon share
    // them: after a tank at its top level hid the cost, a weapon that can still be raised must
    // show it again.
    if (cost) cost->setVisible(!max);
    if (icon) icon->setVisible(!max);
    if (!item) return;
    // The enabled flag remembers which look is in place, so text and position are touched only
    // when the state really changes.
    if (max && item->isEnabled()) {
        item->setEnabled(false);
        item->setString(Texts::get(TEXT_UP_MAX_LEVEL));
        item->setTextPosition(0.5f, 0.5f);
        item->setTextPositionFineTuning(kMaxTextNudge.x, kMaxTextNudge.y);
    } else if (!max && !item->isEnabled()) {
        item->setEnabled(true);
        item->setString(Texts::get(TEXT_UP_UPGRADE));
        item->setTextPosition(0.5f, 0.5f);
        item->setTextPositionFineTuning(kItemTextNudgeAgain.x, kItemTextNudgeAgain.y);
    }
}

void UpgradeLayer::openTip(int type, int level, int kind, void (UpgradeLayer::*agree)()) {
    Scene* scene = Director::instance().runningScene();
    UpgradeTip* tip = UpgradeTip::initLayer(static_cast<UpgradeTip::UpgradeTyp>(type), level, kind,
                                            this, windowCallback(agree), nullptr, kTipDim);
    // The dialog goes on the running scene, not on this panel. If either is missing, nothing opens
    // and no click is heard.
    if (!scene || !tip) return;
    scene->addChild(tip, kTipZOrder);
    ClickSound::play();
}

void UpgradeLayer::sparkle(const char* effect, Vec2 at, float scale, Node* parent) {
    ParticleSystem* sparks = ParticleSystem::create(effect);
    if (!sparks || !parent) return;
    // The effect removes itself when it ends, so no pointer to it is kept. The position given is
    // in the parent's space.
    sparks->setAutoRemoveOnFinish(true);
    sparks->setScale(scale);
    sparks->setPosition(at);
    parent->addChild(sparks, 10);
}

void UpgradeLayer::touchUpPlain(Node* sender) {
    if (selection_ != Selection::Plain) return;
    const bool max = plainLevel_ >= kMaxPlainLevel;
    showMaxState(plainItem_, plainCost_, plainGem_, max);
    if (max) return;
    if (sender == this) {
        plainCost_->setString(integer(plainUpgradeCost(plainKind_, plainLevel_)));
        return;
    }
    openTip(UpgradeTip::TYPE_PLAIN, plainLevel_, plainKind_, &UpgradeLayer::upPlain_agree);
}

void UpgradeLayer::upPlain_agree() {
    // The answer comes later than the tap, so selection and level are tested again, and the cost
    // is taken from the current level instead of the one the dialog was opened with.
    if (selection_ != Selection::Plain || plainLevel_ >= kMaxPlainLevel) return;
    const int cost = plainUpgradeCost(plainKind_, plainLevel_);
    // Payment comes first: when it fails, level, store and display stay unchanged.
    if (!payForUpgrade(cost, plainCost_)) return;
    ++plainLevel_;
    Data::SET_PLAIN_LEVEL(plainKind_, plainLevel_);
    flush();

    flushNum();
    PlayerBagLayer* b = bar();
    if (b) {
        b->flushGemSpentOn(plainItem_);
        b->showTankLevel(plainKind_);
    }
    // The new look stays where the old one stood.
    if (Sprite* next = plainPreview(plainKind_, plainLevel_)) {
        // Needs no flight or fade, since the tank is the same one. If no new picture can be made,
        // the old one stays.
        if (preview_) preview_->removeFromParent(true);
        next->setPosition(spotAt_);
        addChild(next, 2);
        preview_ = next;
    }
    sparkle("plist/upgrade_plain_effect.plist", spotAt_, 1.0f, this);
    playEffect("sound/upgrade.wav");
    if (plainLevel_ < kMaxPlainLevel) {
        plainCost_->setString(integer(plainUpgradeCost(plainKind_, plainLevel_)));
        return;
    }
    // At the top level this switches the item to its disabled look and hides the price. Below it,
    // the new price is all that has to change.
    touchUpPlain(this);
    awardTopLevelMedals();
}

void UpgradeLayer::awardTopLevelMedals() {
    // Goes through all kinds, not just the one raised now, so a tank that reached the top earlier
    // without its medal gets it here. Kind 3 stands for medal 18 + 3 - 1 = 20, and one already
    // owned is skipped.
    for (int kind = 1; kind <= kTankKinds; ++kind) {
        const int medal = kFirstTopMedal + kind - 1;
        if (Data::GET_PLAIN_LEVEL(kind) > kMaxPlainLevel - 1 && !Data::GET_HAVE_MEDAL(medal)) {
            NewMedalTip::award(medal);
            markNewMedalAtHome();
        }
    }
}

// The home screen's MEDAL button says NEW at once, not at the next visit.
void UpgradeLayer::markNewMedalAtHome() {
    // The mark is looked up by tag and type in the running scene; when no such child is there,
    // nothing happens.
    Scene* scene = Director::instance().runningScene();
    if (auto* home =
            scene ? dynamic_cast<NewMedalMark*>(scene->getChildByTag(NewMedalMark::kTag)) : nullptr)
        home->addNewMedalIcon();
}

void UpgradeLayer::touchUpBomb(Node* sender) {
    if (selection_ != Selection::Bomb) return;
    const bool max = bombLevel_ >= kMaxBombLevel;
    // Works on the cost label and gem of the tank item, which the two share.
    showMaxState(bombItem_, plainCost_, plainGem_, max);
    if (max) return;
    if (sender == this) {
        plainCost_->setString(integer(bombRow(bombKind_, bombLevel_).upgradeCost));
        return;
    }
    openTip(UpgradeTip::TYPE_BOMB, bombLevel_, bombKind_, &UpgradeLayer::upBomb_agree);
}

void UpgradeLayer::upBomb_agree() {
    if (selection_ != Selection::Bomb || bombLevel_ >= kMaxBombLevel) return;
    // A row holds the cost of leaving its own level, so this has to be read before the level goes
    // up.
    const int cost = bombRow(bombKind_, bombLevel_).upgradeCost;
    if (!payForUpgrade(cost, plainCost_)) return;
    ++bombLevel_;
    Data::SET_BOMB_LEVEL(bombKind_, bombLevel_);
    flush();

    flushNum();
    // The row of the new level supplies three things at once: the price of one weapon, the
    // capacity the bar shows and the cost of the next upgrade.
    const BombTableRow row = bombRow(bombKind_, bombLevel_);
    if (buyCost_) buyCost_->setString(integer(row.price));
    if (PlayerBagLayer* b = bar()) {
        b->flushGemSpentOn(bombItem_);
        b->showBombLevel(bombKind_, row.capacity);
    }
    // The sprite stays and only its frame changes, so a flight still under way goes on
    // undisturbed. An unknown frame leaves the old picture.
    if (preview_) {
        if (SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(
                Globals::getBombFile(bombKind_, bombLevel_)))
            preview_->setSpriteFrame(frame);
    }
    sparkle("plist/upgrade_plain_effect.plist", spotAt_, 1.0f, this);
    playEffect("sound/upgrade.wav");
    if (bombLevel_ < kMaxBombLevel) {
        plainCost_->setString(integer(row.upgradeCost));
        return;
    }
    touchUpBomb(this);
}

void UpgradeLayer::touchBuyBomb(Node*) {
    if (selection_ != Selection::Bomb) return;
    ClickSound::play();
    const BombTableRow row = bombRow(bombKind_, bombLevel_);
    // Also ends the purchase when the table has no row and the default price is not above zero.
    // Nothing is spent until the gem and capacity checks below have passed too.
    if (row.price <= 0) return;
    // Too few gems get the answer an upgrade gets, not silence.
    if (gems() < row.price) {
        showNotice(Texts::get(TEXT_UP_NO_GEMS));
        return;
    }
    const int count = Data::LOAD(bombCountKey(bombKind_));
    // Holding exactly the capacity already counts as full: with room for 5, the fifth can be
    // bought and a sixth is refused.
    if (count >= row.capacity) {
        std::string text = Texts::get(TEXT_UP_NO_CAPACITY);
        // The advice to raise the capacity is added only while the weapon can still gain a level.
        if (bombLevel_ < kMaxBombLevel)
            text.append("\n").append(Texts::get(TEXT_UP_RAISE_CAPACITY));
        showNotice(text);
        return;
    }
    spendGems(row.price);
    Data::SET_BOMB_COUNT(bombKind_, saturatingAdd(count, 1));
    flush();
    PlayerBagLayer* b = bar();
    // The purchase is already saved here; without a bar only the display and the sparks are left
    // out.
    if (!b) return;
    b->flushGemSpentOn(buyItem_);
    b->showBombCount(bombKind_);
    if (Button* button = b->bombButton(bombKind_)) {
        const Size size = button->contentSize();
        sparkle("plist/upgrade_bt_effect.plist", {size.width / 2, size.height * 0.22f}, 0.4f,
                button);
    }
}

bool UpgradeLayer::payForUpgrade(int cost, Label* costLabel) {
    // Having exactly the cost is enough and leaves 0 gems. A cost of 0 or less is refused instead
    // of being free, and without a notice, as the test below shows.
    if (cost > 0 && gems() >= cost) {
        spendGems(cost);
        return true;
    }
    costLabel->setString(integer(cost));
    if (cost > 0) showNotice(Texts::get(TEXT_UP_NO_GEMS));
    return false;
}

void UpgradeLayer::showNotice(const std::string& text) {
    TipWindow* tip = TipWindow::initWithSEL(nullptr, nullptr, nullptr, kTipDim);
    if (!tip) return;
    tip->setText(text.c_str());
    // Added to this panel, unlike the dialog from openTip, which goes on the scene.
    addChild(tip, kTipZOrder);
    // Its parts exist once it has entered.
    if (tip->cancelItem()) tip->cancelItem()->setVisible(false);
    // The notice has only one answer, so the cancel item is hidden and the remaining one is moved
    // down by 20.
    if (MenuItem* ok = tip->okItem()) ok->setPosition(ok->position() - Vec2{0, 20});
    if (tip->box()) tip->box()->setPreferredSize({window().width * 0.9f, window().height * 0.42f});
}

// --- the gold panels ---

void UpgradeLayer::touchUpRate(Node* sender) {
    touchUpGold(rate_, sender, &UpgradeLayer::upRate_agree);
}

void UpgradeLayer::upRate_agree() {
    agreeGold(rate_);
}

void UpgradeLayer::touchUpMax(Node* sender) {
    touchUpGold(max_, sender, &UpgradeLayer::upMax_agree);
}

void UpgradeLayer::upMax_agree() {
    // A paid upgrade here also changes the starting gold and the capacity, so the bar's money
    // display has to follow; a refused one changes nothing.
    if (!agreeGold(max_)) return;
    if (HomeBar* b = bar()) b->flushMoney();
}

void UpgradeLayer::touchUpGold(GoldPanel& panel, Node* sender, void (UpgradeLayer::*agree)()) {
    const int level = storedLevel(panel.key, kMaxGoldLevel);
    // Placed before the top-level test, so the numbers are refreshed even when no further upgrade
    // is possible.
    flushGoldPanels();
    const bool max = level >= kMaxGoldLevel;
    showMaxState(panel.item, panel.cost, panel.gem, max);
    if (max) return;
    // Returns before agree is used, which is why agreeGold can pass null for it.
    if (sender == this) {
        panel.cost->setString(integer(goldUpgradeCost(level)));
        return;
    }
    // The gold panels belong to no unit, so the kind is 0.
    openTip(panel.tipType, level, 0, agree);
}

bool UpgradeLayer::agreeGold(GoldPanel& panel) {
    // Read from the store again when the dialog is answered, so the cost and the level saved below
    // fit what is stored at that moment.
    const int level = storedLevel(panel.key, kMaxGoldLevel);
    const int cost = goldUpgradeCost(level);
    if (level >= kMaxGoldLevel) return false;
    if (!payForUpgrade(cost, panel.cost)) return false;
    Data::SAVE(panel.key, Data::i2s(level + 1));
    flush();
    flushGoldPanels();
    if (PlayerBagLayer* b = bar()) b->flushGemSpentOn(panel.item);
    if (panel.item) {
        const Vec2 at = panel.item->position();
        sparkle("plist/upgrade_bt_effect.plist", {at.x, at.y + window().height * panel.effectRise},
                1.0f, this);
    }
    playEffect("sound/upgrade.wav");
    // Shows the next price, or the disabled look if this was the last level.
    touchUpGold(panel, this, nullptr);
    return true;
}

void UpgradeLayer::flushGoldPanels() {
    // Clamps for display only and does not save, unlike storedLevel. Both panels are drawn on each
    // call, while touchUpGold corrects just the key of its own panel, so the other level may still
    // be out of range.
    const int rate = std::clamp(Data::LOAD(KEY_GOLD_RATE_LEVEL), 1, kMaxGoldLevel);
    const int max = std::clamp(Data::LOAD(KEY_GOLD_MAX_LEVEL), 1, kMaxGoldLevel);
    rate_.level->setString(levelText(rate));
    rateValue_->setString(printed("%s%d", "+", goldPerTick(rate)));
    rateUnit_->setString(std::string("/").append(Texts::get(TEXT_UP_SECOND)));
    max_.level->setString(levelText(max));
    startGold_->setString(integer(goldAtStart(max)));
    // Continues the starting gold on its left: 50 at the start and room for 200 would read
    // \"50/200\".
    capacity_->setString(printed("%s%d", "/", goldCapacity(max)));
}
