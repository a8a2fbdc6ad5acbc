/*
 * Pays out a medal's bonus and shows what was given. The payment is a static step of its own:
 * collect checks and writes the store and returns a MedalBonus, which onEnter keeps in bonus_ for
 * the drawing methods. The box is built before the buttons and the amounts, because both are
 * placed from its position. The bag bar of the running scene is brought up to date last, and only
 * when something was paid.
 */
#include "game/screens/home/GetMedalBonusTip.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/MedalTable.h"
#include "game/data/Data.h"
#include "game/data/Saturating.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/shell/AllValue.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/Texts.h"
#include "game/units/BombStats.h"

using namespace engine;

namespace {

constexpr Color3B kTitleColour = Palette::kYellow;
constexpr Color3B kAmountColour = Palette::kYellow;
constexpr float kBoxHeight = 420;
constexpr float kPanelHeight = 150;
constexpr float kOpenScale = 0.7f;
constexpr float kOpenTime = 0.1f;

Size window() {
    return PopWindow::visibleSize();
}

// Relies on the keys of a series standing in a row in KEYS, in order of kind: kind 1 gives first
// itself, kind 3 the key two after it. A kind of 0 would hit the key before the series.
KEYS keyOf(KEYS first, int kind) {
    return static_cast<KEYS>(first + kind - 1);
}

// The format must take exactly one int; text beyond 31 characters is cut.
std::string number(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Null when no scene is running or when the scene has no bag bar under that tag, so callers have
// to check.
PlayerBagLayer* buildBar() {
    Scene* scene = Director::instance().runningScene();
    return scene ? dynamic_cast<PlayerBagLayer*>(scene->getChildByTag(PlayerBagLayer::kTag))
                 : nullptr;
}

// The weapon part of a bonus; nothing before special weapons are available.
void giveWeapons(const MedalInfo& medal, MedalBonus& out) {
    // Leaves weaponKind at 0, which addBonus and refreshBuildBar read as a bonus without weapons.
    if (Data::LOAD(KEY_BOMBS_UNLOCKED) == 0) return;
    const int kind = medal.weaponKind;
    // A stored level of 0 counts as 1 here, since bombCapacity answers 0 for a level below 1.
    const int level = std::clamp(Data::LOAD(keyOf(KEY_BOMB_LEVEL_1, kind)), 1, kBombLevels);
    const int held = Data::LOAD(keyOf(KEY_BOMB_COUNT_1, kind));
    const int capacity = bombCapacity(kind, level);
    // Capped at what can be carried; a count already over it is not cut back.
    const int count = std::max(held, std::min(saturatingAdd(held, medal.weaponCount), capacity));
    // With 4 held, a bonus of 3 and a capacity of 5 this writes 5; with 7 held it writes 7 again.
    Data::SET_BOMB_COUNT(kind, count);
    out.weaponKind = kind;
    out.weaponLevel = level;
    // The medal's own count, not the gain: in the case of 4 held and a capacity of 5 it is 3,
    // though only 1 was added.
    out.weaponBonus = medal.weaponCount;
    out.weaponCount = count;
}

}  // namespace

GetMedalBonusTip* GetMedalBonusTip::initWithMedalID(int id) {
    // Null for an unknown medal, before any window is built.
    if (!MedalTable::find(id)) return nullptr;
    GetMedalBonusTip* tip = build<GetMedalBonusTip>(nullptr, nullptr, nullptr, kDefaultDim);
    // Set only once build has returned, so whatever needs the id has to wait for onEnter.
    if (tip) tip->id_ = id;
    return tip;
}

MedalBonus GetMedalBonusTip::collect(int id) {
    MedalBonus out;
    const MedalInfo* medal = MedalTable::find(id);
    // On this way out nothing has been written and paid is still false. The unknown medal is
    // tested first, so the store is asked only about ids in the table.
    if (!medal || !Data::GET_HAVE_MEDAL(id) || Data::GET_HAVE_MEDAL_BONUS(id)) return out;
    giveWeapons(*medal, out);
    Data::SET_HAVE_MEDAL_BONUS(id, true);
    Data::ADD(KEY_GEMS, medal->gems);
    // Comes after the last write, so that the weapons, the collected flag and the gems are flushed
    // together.
    SettingsStore::shared().flush();
    out.paid = true;
    out.gems = medal->gems;
    return out;
}

void GetMedalBonusTip::onEnter() {
    PopWindow::onEnter();
    if (!paid_) {
        // Entering again (a window moved between parents) must not pay twice.
        paid_ = true;
        bonus_ = collect(id_);
    }
    addBox();
    addButtons();
    addBonus();
    Layer* content = contentLayer();
    // The content starts at 0.7 of its size and springs a little past full size before it settles.
    content->setScale(kOpenScale);
    content->runAction(EaseBackOut::create(ScaleTo::create(kOpenTime, 1.0f)));
    // Needed for a bonus without weapons too, because the gem count has changed.
    if (bonus_.paid) refreshBuildBar();
}

void GetMedalBonusTip::addBox() {
    const Size w = window();
    // The casts drop fractions so that the box sits on whole units: a window 960 high puts it at
    // 691, not 691.2.
    box_ = windowBox({float(int(w.width * 0.9f)), kBoxHeight},
                     {float(int(w.width / 2)), float(int(w.height * 0.72f))});
    if (!box_) return;
    contentLayer()->addChild(box_);
    // The rows are measured downwards from here, as the box's position stands for the middle of
    // its top edge: the title 72 below it, the panel 190.
    const Vec2 top = box_->position();
    if (NineSliceSprite* panel = NineSliceSprite::createWithSpriteFrameName("numBackground.png")) {
        panel->setPreferredSize({box_->contentSize().width - 60, kPanelHeight});
        panel->setPosition(top.x, top.y - 190);
        contentLayer()->addChild(panel);
    }
    Label* title = Label::create(Texts::get(TEXT_MEDAL_BONUS_TITLE), GameFonts::kBold, 32,
                                 {box_->contentSize().width - 40, 44}, TextAlignment::Center,
                                 VerticalTextAlignment::Center);
    title->setColor(kTitleColour);
    title->setPosition(top.x, top.y - 72);
    contentLayer()->addChild(title);
}

void GetMedalBonusTip::addButtons() {
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    if (box_) {
        const Vec2 top = box_->position();
        closeItem_ = imageItem("close_0.png", "close_1.png",
                               MenuItemSpriteEx::bind(this, &GetMedalBonusTip::onClose));
        if (closeItem_) {
            closeItem_->setPosition(top.x + box_->contentSize().width * 0.46f, top.y - 20);
            menu->addChild(closeItem_);
        }
        okItem_ = MenuItemSpriteEx::itemWithCommonLook(
            Texts::get(TEXT_OK), MenuItemSpriteEx::bind(this, &GetMedalBonusTip::onClose));
        if (okItem_) {
            // 420 - 70 puts the button 350 below the top edge, clear of the panel.
            okItem_->setPosition(top.x, top.y - kBoxHeight + 70);
            menu->addChild(okItem_);
        }
    }
    contentLayer()->addChild(menu);
}

void GetMedalBonusTip::addBonus() {
    const MedalInfo* medal = MedalTable::find(id_);
    if (!medal || !box_) return;
    const Size w = window();
    // The same 190 as the panel in addBox; the two have to change together or the amounts leave
    // the panel.
    const float y = box_->position().y - 190;
    const bool weapon = bonus_.weaponKind != 0;
    // One item sits in the middle; two share the panel.
    const float gemX = w.width * (weapon ? 0.2f : 0.36f);
    // In a window 640 wide the gem stands at 128 beside a weapon and at about 230 when alone.
    if (Sprite* gem = Sprite::createWithSpriteFrameName("icon_gem.png")) {
        gem->setPosition(gemX, y);
        contentLayer()->addChild(gem);
    }
    Label* gems = Label::create(number("%d", medal->gems), AllValue::digitFont(), 34, {200, 44},
                                TextAlignment::Left, VerticalTextAlignment::Center);
    gems->setColor(kAmountColour);
    gems->setAnchorPoint({0, 0.5f});
    gems->setPosition(gemX + 36, y - 3);
    contentLayer()->addChild(gems);
    if (!weapon) return;
    const float bombX = w.width * 0.64f;
    if (Sprite* bomb = Sprite::createWithSpriteFrameName(
            Globals::getBombFile(bonus_.weaponKind, bonus_.weaponLevel))) {
        bomb->setPosition(bombX, y);
        contentLayer()->addChild(bomb);
    }
    Label* count = Label::create(number("x%d", bonus_.weaponBonus), GameFonts::kBold, 32, {100, 44},
                                 TextAlignment::Left, VerticalTextAlignment::Center);
    count->setColor(kAmountColour);
    count->setAnchorPoint({0, 0.5f});
    count->setPosition(bombX + 44, y);
    contentLayer()->addChild(count);
}

void GetMedalBonusTip::refreshBuildBar() {
    PlayerBagLayer* bar = buildBar();
    if (!bar) return;
    // The label is set from the count that collect stored, so the bar agrees with the store
    // without reading it again.
    if (bonus_.weaponKind != 0) {
        if (Node* button = bar->bombButton(bonus_.weaponKind)) {
            if (auto* label =
                    dynamic_cast<Label*>(button->getChildByTag(PlayerBagLayer::kCountTag)))
                label->setString(number("%d", bonus_.weaponCount));
        }
    }
    // May in turn grant the gem medals.
    bar->flushGem();
}
