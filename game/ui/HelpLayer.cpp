/*
 * Shows a scrolling list of help pages for the currencies, tanks and special weapons, where
 * entries the player has not unlocked appear as unknown. onEnter adds the title, panel, back arrow
 * and list, then slides the content in. Each page goes through createPage, whether its icon is a
 * plain frame or an assembled tank. The title, panel and list sit on the content layer, but the
 * back arrow hangs on the window itself, so closeCall hides it separately.
 */
#include "game/ui/HelpLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "game/art/UnitArt.h"
#include "game/data/Data.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/ScrollLayerEx.h"
#include "game/ui/Texts.h"

using namespace engine;

namespace {

constexpr Color3B kTitleColor{210, 195, 125};
constexpr Color3B kTitleBackgroundColor = Palette::kSmoke;
constexpr Color3B kCurrencyColor{100, 220, 210};
constexpr Color3B kTankColor{200, 200, 150};
constexpr Color3B kWeaponColor{215, 165, 127};
constexpr Color3B kLockedColor{170, 170, 170};
constexpr float kTitleSize = 32;
constexpr float kTitleBackgroundHeight = 60;
constexpr float kTextSize = 24;
constexpr Size kTextBox{440, 172};
constexpr Size kPageBackground{560, 176};
// This order counts among the window's own children, while the title's counts inside the content
// layer, so the two numbers are not compared with each other.
constexpr int kBackZOrder = 11;
constexpr int kTitleZOrder = 10;
constexpr PopWindow::Slide kSlideIn{1, 0.2f, PopWindow::SlideEase::ExponentialOut};
constexpr PopWindow::Slide kSlideOut{1, 0.3f, PopWindow::SlideEase::ExponentialOut};

// Indexed by kind - 1. The loops in buildPages run to 6 for tanks and 3 for weapons and must match
// the lengths of these two tables.
constexpr TextId kTankTexts[] = {TEXT_HELP_TANK_1, TEXT_HELP_TANK_2, TEXT_HELP_TANK_3,
                                 TEXT_HELP_TANK_4, TEXT_HELP_TANK_5, TEXT_HELP_TANK_6};
constexpr TextId kWeaponTexts[] = {TEXT_HELP_WEAPON_1, TEXT_HELP_WEAPON_2, TEXT_HELP_WEAPON_3};

// Per screen class: title y, panel height, panel top.
float tallOr(float tall, float normal) {
    return PopWindow::isTall() ? tall : normal;
}

}  // namespace

HelpLayer* HelpLayer::initWithSEL(Ref* target, WindowCallback actionCallback,
                                  WindowCallback closeCallback, Color4B dimColor) {
    return build<HelpLayer>(target, actionCallback, closeCallback, dimColor);
}

// The title and the panel must exist before addBack, which takes its position from both.
void HelpLayer::onEnter() {
    PopWindow::onEnter();
    addTitle();
    addPanel();
    addBack();
    addList();
    slideContentIn(kSlideIn);
}

void HelpLayer::addBack() {
    backItem_ = cornerBackItem(MenuItemSpriteEx::bind(this, &HelpLayer::onBack));
    if (!backItem_) return;
    // On the title bar at the right, inside the window's frame.
    if (panel_ && title_)
        backItem_->setPosition(insideTopRight(backItem_->contentSize(), *panel_).x,
                               title_->position().y);
    Menu* menu = Menu::create({backItem_});
    menu->setPosition(0, 0);
    addChild(menu, kBackZOrder);
}

void HelpLayer::addTitle() {
    const Size size = visibleSize();
    const Vec2 at{size.width / 2, tallOr(1078, 880)};
    char text[128];
    std::snprintf(text, sizeof text, "· %s ·", Texts::get(TEXT_HELP));
    title_ = Label::create(text, GameFonts::kBold, kTitleSize);
    title_->setColor(kTitleColor);
    title_->setPosition(at);
    // The title and its bar lie above the list, which is added without a z order, so pages scroll
    // beneath them.
    contentLayer()->addChild(title_, kTitleZOrder);
    titleBackground_ = NineSliceSprite::createWithSpriteFrameName("numBackground.png");
    if (!titleBackground_) return;
    titleBackground_->setPreferredSize({size.width * 0.88f, kTitleBackgroundHeight});
    titleBackground_->setColor(kTitleBackgroundColor);
    titleBackground_->setPosition(at);
    contentLayer()->addChild(titleBackground_, kTitleZOrder - 1);
}

void HelpLayer::addPanel() {
    const Size size = visibleSize();
    // Cut to whole points. addList repeats the same cuts, and a change to the size or top here
    // must be made there too, or the list no longer fits the panel.
    panel_ = windowBox({float(int(size.width * 0.9f)), tallOr(1064, 864)},
                       {float(int(size.width / 2)), tallOr(1114, 914)});
    if (panel_) contentLayer()->addChild(panel_);
}

void HelpLayer::addList() {
    const Size size = visibleSize();
    const float s = size.height / 960;
    // Without the panel or the title bar the list clips to where they would be.
    const float panelHeight = tallOr(1064, 864);
    const float panelWidth = float(int(size.width * 0.9f));
    const float panelLeft = int(size.width / 2) - panelWidth / 2;
    const float panelBottom = tallOr(1114, 914) - panelHeight;
    const float titleBottom = tallOr(1078, 880) - kTitleBackgroundHeight / 2;
    // The clip stays 2 points inside the panel's sides, 10 above its bottom and 2 below the title
    // bar. On a normal screen 640 wide the panel spans x 32 to 608 with its bottom at 50, and the
    // title bar ends at 850. That gives a clip at 34, 60 with a size of 572 by 788.
    const int clipX = int(panelLeft + 2);
    const int clipY = int(panelBottom + 10);
    const int clipWidth = int(panelWidth - 4);
    const int clipHeight = int(titleBottom - 2 - clipY);
    // Unlike the clip, which follows the panel, the two scaled arguments follow the screen height:
    // at 960 they are 805 and 150.
    list_ = ScrollLayerEx::layerWithLayers(buildPages(), int(s * 832 - 6 - 21), clipX, clipY,
                                           clipWidth, clipHeight, true, int(s * 150));
    if (!list_) return;
    // Touches are accepted over the whole visible area, not just within the clip.
    list_->setTouchRange(0, size.width, size.height, 0);
    contentLayer()->addChild(list_);
}

// The order here is the order of the list: two currencies, six tanks, three weapons, eleven pages
// whether or not they are unlocked.
std::vector<Layer*> HelpLayer::buildPages() {
    std::vector<Layer*> pages;
    pages.push_back(createLayer("icon_stone.png", Texts::get(TEXT_HELP_GOLD), kCurrencyColor));
    pages.push_back(createLayer("icon_gem.png", Texts::get(TEXT_HELP_GEM), kCurrencyColor));
    for (int kind = 1; kind <= 6; ++kind) pages.push_back(tankPage(kind));
    for (int kind = 1; kind <= 3; ++kind) pages.push_back(weaponPage(kind));
    return pages;
}

Layer* HelpLayer::tankPage(int kind) {
    // Tanks are unlocked one by one, whereas weaponPage asks a single key for all three weapons.
    if (!Data::GET_HAVE_PLAIN(kind)) {
        return createLayer("icon_unknown.png", Texts::get(TEXT_HELP_TANK_LOCKED), kLockedColor);
    }
    // A save without a level yet still shows the first one.
    const int level = std::clamp(Data::GET_PLAIN_LEVEL(kind), 1, kTankLevels);
    // A maximum of 0 by 0 turns shrinking off, so the tank appears at full size. A null icon is
    // fine, as createPage then leaves it out.
    return createPage(Globals::getPlainIcon(kind, level, {0, 0}), Texts::get(kTankTexts[kind - 1]),
                      kTankColor);
}

Layer* HelpLayer::weaponPage(int kind) {
    if (!Data::LOAD(KEY_BOMBS_UNLOCKED)) {
        return createLayer("icon_unknown.png", Texts::get(TEXT_HELP_WEAPON_LOCKED), kLockedColor);
    }
    const int level =
        std::clamp(Data::LOAD(static_cast<KEYS>(KEY_BOMB_LEVEL_1 + kind - 1)), 1, kBombLevels);
    const std::string frame = Globals::getBombFile(kind, level);
    return createLayer(frame.c_str(), Texts::get(kWeaponTexts[kind - 1]), kWeaponColor);
}

Layer* HelpLayer::createLayer(const char* frameName, const char* text, Color3B color) {
    return createPage(Sprite::createWithSpriteFrameName(frameName), text, color);
}

Layer* HelpLayer::createPage(Sprite* icon, const char* text, Color3B color) {
    const Size size = visibleSize();
    const float iconY = size.height * (isTall() ? 0.73f : 0.68f);
    Layer* page = Layer::create();
    if (NineSliceSprite* background =
            NineSliceSprite::createWithSpriteFrameName("numBackground.png")) {
        background->setPreferredSize(kPageBackground);
        background->setPosition(size.width * 0.5f, iconY);
        page->addChild(background);
    }
    if (icon) {
        icon->setPosition(size.width * 0.15f, iconY);
        page->addChild(icon);
    }
    Label* label = Label::create(text, GameFonts::kBold, kTextSize, kTextBox, TextAlignment::Left);
    // Anchored at its top left, so texts of different length start at the same corner. On a screen
    // 640 wide the text box runs from about 147 to 587, within the background's 40 to 600.
    label->setAnchorPoint({0, 1});
    label->setColor(color);
    label->setPosition(size.width * 0.23f, size.height * (isTall() ? 0.79f : 0.75f));
    page->addChild(label);
    return page;
}

void HelpLayer::closeCall() {
    cancelStep(Step::Close);
    if (isClosing()) return;
    // Uses the slide's own duration, so the list's movement and the window's slide take equally
    // long. The list is null when it could not be created.
    if (list_) list_->moveToPage(list_->getPageCount(), kSlideOut.seconds, 1);
    // The arrow is not on the content layer and would otherwise stay in place while the rest
    // slides away.
    if (backItem_) backItem_->setVisible(false);
    slideContentOut(kSlideOut);
    ClickSound::play();
    PopWindow::closeCall();
}
