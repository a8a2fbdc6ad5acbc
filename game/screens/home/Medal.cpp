/*
 * Runs the medal window from its slide in to the return of the home layer. The first onEnter
 * builds the header, counters and list and starts the slide; when that ends, anmEnd scrolls the
 * list in and gives touches back to the player's bar. closeCall plays the way out with the bar
 * locked, and layerClosed puts a new home layer in the scene and unlocks the bar. The parts of
 * each medal are kept in entries_ under its id, which also travels as the button's tag, so a touch
 * can be traced back to its medal.
 */
#include "game/screens/home/Medal.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/battle/MedalTable.h"
#include "game/data/Data.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/screens/home/GetMedalBonusTip.h"
#include "game/screens/home/HomeLayer.h"
#include "game/shell/AllValue.h"
#include "game/ui/Button.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/ScrollLayerEx.h"
#include "game/ui/Texts.h"

using namespace engine;

namespace {

constexpr const char* kMiniBox = "medal_minibox_0.png";
constexpr Color3B kCaptionColour{210, 210, 210};
constexpr Color3B kCounterColour{67, 218, 206};
constexpr Color3B kDescriptionColour{178, 178, 178};
constexpr Color3B kOwnedName{210, 174, 78};
constexpr Color3B kLockedName = Palette::kSmoke;
constexpr Color3B kLockedLabel{100, 100, 100};
constexpr Color3B kBonusLabel = Palette::kYellow;
constexpr Color3B kLockedIcon{90, 90, 90};
constexpr uint8_t kLockedIconOpacity = 130;
constexpr float kOpenTime = 0.3f;
constexpr float kCloseTime = 0.4f;
constexpr float kListInTime = 0.8f;
constexpr float kListOutTime = 0.7f;
constexpr float kHideTime = 0.2f;
constexpr int kBackMenuZ = 20;

// Positions that differ on tall screens.
struct Layout {
    float boxK, buttonK, nameK;
    float listOffset;
    int pagesHidden;
};
constexpr Layout kNormal{0.65f, 0.63f, 0.7f, 820, 0};
constexpr Layout kTall{0.7f, 0.68f, 0.75f, 990, 1};

const Layout& layout() {
    return PopWindow::isTall() ? kTall : kNormal;
}

Size window() {
    return PopWindow::visibleSize();
}

Label* label(const std::string& text, const std::string& font, float size, Size box,
             TextAlignment align, VerticalTextAlignment valign, Color3B colour) {
    Label* l = Label::create(text, font, size, box, align, valign);
    l->setColor(colour);
    return l;
}

// Returns null when the frame is missing, so callers test the result before placing it.
NineSliceSprite* slice(const char* frame, Size size) {
    NineSliceSprite* s = NineSliceSprite::createWithSpriteFrameName(frame);
    if (s) s->setPreferredSize(size);
    return s;
}

// Marks a button as collected. The tag check keeps a second call from adding another icon; fx and
// fy are fractions of the button's size.
void putGetIcon(Button* button, float fx, float fy) {
    if (button->getChildByTag(Medal::kGetIconTag)) return;
    Sprite* got = Sprite::createWithSpriteFrameName("icon_get.png");
    if (!got) return;
    const Size size = button->contentSize();
    got->setPosition(fx * size.width, fy * size.height);
    button->addChild(got, 1, Medal::kGetIconTag);
}

Node* buttonLabel(Button* button) {
    return button->getChildByTag(Medal::kLabelTag);
}

}  // namespace

Medal* Medal::initWithSEL(Ref* target, WindowCallback actionCallback, WindowCallback closeCallback,
                          Color4B dimColor) {
    return build<Medal>(target, actionCallback, closeCallback, dimColor);
}

void Medal::onEnter() {
    PopWindow::onEnter();
    if (list_) return;  // built once
    setName("Medal");
    addFrame();
    addHeader();
    addCounters();
    addBackItem();
    buildList();
    // Starts half a window height up and slides down into place; anmEnd runs only once the slide
    // is over.
    setPosition(0, window().height / 2);
    runAction(Sequence::create({EaseSineOut::create(MoveTo::create(kOpenTime, {0, 0})),
                                CallFunc::create([this] { anmEnd(); })}));
}

void Medal::addFrame() {
    const Size w = window();
    // One picture serves both sides: the right half is flipped, and each is anchored to its own
    // outer edge.
    for (bool right : {false, true}) {
        Sprite* half = Sprite::create("img/medal_box.png");
        if (!half) continue;
        half->setFlippedX(right);
        half->setAnchorPoint({right ? 1.0f : 0.0f, 0.5f});
        half->setPosition(right ? w.width : 0, w.height / 2);
        addChild(half, 0);
    }
}

void Medal::addHeader() {
    const Size w = window();
    if (NineSliceSprite* head = slice("medal_head.png", {w.width, 180})) {
        head->setAnchorPoint({0.5f, 1});
        // The head is 180 tall with its top 25 above the window, so its lower edge lies 155 below
        // the window's top. makeEntry uses the same 155 to limit button touches.
        head->setPosition(w.width / 2, w.height + 25);
        addChild(head, 10);
    }
    for (bool right : {false, true}) {
        Sprite* mask = Sprite::createWithSpriteFrameName("medal_mask_2.png");
        if (!mask) continue;
        mask->setAnchorPoint({0, 0});
        mask->setPosition(right ? w.width : 0, 0);
        // Mirrors about the left anchor, which sits on the right edge, so the mask reaches back
        // into the window.
        if (right) mask->setScaleX(-1);
        addChild(mask, 10);
    }
    if (Sprite* icon = Sprite::createWithSpriteFrameName("icon_medal.png")) {
        icon->setPosition(w.width * 0.09f, w.height * 0.925f);
        addChild(icon, 12);
    }
    if (NineSliceSprite* strip = slice("numBackground.png", {w.width * 1.1f, 92})) {
        strip->setPosition(w.width / 2, w.height * 0.924f);
        strip->setOpacity(155);
        addChild(strip, 11);
    }
    for (float x : {0.0f, w.width}) {
        // Sized lying down and then turned by 90 degrees, so the window height becomes the rail's
        // length.
        NineSliceSprite* rail = slice("numBackground.png", {w.height, 52});
        if (!rail) continue;
        rail->setRotation(90);
        rail->setOpacity(90);
        rail->setPosition(x, w.height * 0.38f);
        addChild(rail, 11);
    }
}

void Medal::addCounters() {
    const Size w = window();
    const Vec2 first{w.width * 0.3f, w.height * 0.94f};
    const float column = w.width * 0.35f;
    // Values move 27 further right in languages other than Chinese. At a width of 640 the first
    // caption is at 192 and its value at 192 + 104 + 27 = 323, or 296 in Chinese.
    const float k = Texts::language() == LAN_CHINESE ? 0 : 27;
    struct Counter {
        TextId caption;
        KEYS key;
        Vec2 at;
        float valueDx;
    };
    // The row order is also the order of counters_, which counters() promises to its callers.
    const Counter rows[] = {
        {TEXT_MEDAL_PASS_STAGE, KEY_MISSION_DONE, first, 104},
        {TEXT_MEDAL_USE_WEAPONS, KEY_BOMBS_USED, {first.x + column, first.y}, 148},
        {TEXT_MEDAL_DESTROY_ENEMIES, KEY_KILLS, {first.x, first.y - 34}, 104},
        {TEXT_MEDAL_DESTROY_LARGE, KEY_BOSS_KILLS, {first.x + column, first.y - 34}, 148},
    };
    size_t i = 0;
    for (const Counter& row : rows) {
        Label* caption = label(Texts::get(row.caption), GameFonts::kBold, 15, {180, 30},
                               TextAlignment::Left, VerticalTextAlignment::Bottom, kCaptionColour);
        caption->setPosition(row.at);
        addChild(caption, 13);
        char text[16];
        std::snprintf(text, sizeof text, "%d", Data::LOAD(row.key));
        Label* value = label(text, AllValue::digitFont(), 20, {180, 30}, TextAlignment::Left,
                             VerticalTextAlignment::Bottom, kCounterColour);
        value->setPosition(row.at.x + row.valueDx + k, row.at.y - 1);
        addChild(value, 14);
        counters_[i++] = value;
    }
}

void Medal::addBackItem() {
    backItem_ = cornerBackItem([this](Node*) { closeCall(); });
    if (!backItem_) return;
    // Z 20 places the back item above the header parts, which use 10 to 14.
    Menu* menu = Menu::create({backItem_});
    menu->setPosition(0, 0);
    addChild(menu, kBackMenuZ);
}

// Builds the list page of one medal and records its button, name and icon in entries_. The id
// indexes that array directly, so it must lie in 1 to 25; slot 0 stays unused. Box art is chosen
// here from ownership at this moment, and a page already built does not follow later changes.
Layer* Medal::makeEntry(int id) {
    const Size w = window();
    const Layout& l = layout();
    const float y1 = w.height * l.boxK;
    const bool owned = Data::GET_HAVE_MEDAL(id);
    Layer* page = Layer::create();
    Entry& entry = entries_[static_cast<size_t>(id)];

    if (Sprite* box = Sprite::createWithSpriteFrameName(owned ? kMiniBox : "medal_minibox_1.png")) {
        box->setPosition(w.width / 2, y1);
        page->addChild(box);
    }
    // Created here but placed near the end of the method, because it hangs below the name.
    Label* description = label(MedalTable::description(id), GameFonts::kPlain, 24, {260, 120},
                               TextAlignment::Left, VerticalTextAlignment::Top, kDescriptionColour);
    description->setAnchorPoint({0, 1});
    page->addChild(description);

    entry.button = Button::buttonWithSpriteFrameName("bt_buy_gem_0.png", "bt_buy_gem_1.png",
                                                     "bt_buy_gem_1.png", "bt_buy_gem_4.png", this,
                                                     &Medal::touchGet);
    if (entry.button) {
        // touchGet reads the tag back to learn which medal was touched.
        entry.button->setTag(id);
        // The height is cut to a whole number: 0.63 of 960 is 604.8 and gives 604.
        entry.button->setPosition(w.width * 0.81f, float(int(w.height * l.buttonK)));
        // Only where the list shows: not through the header or the bottom frame.
        entry.button->setTouchRange(0, w.width, w.height - 155, 150);
        const bool chinese = Texts::language() == LAN_CHINESE;
        Label* text =
            label(Texts::get(TEXT_MEDAL_GET_BONUS), GameFonts::kBold, chinese ? 24 : 20, {200, 30},
                  TextAlignment::Center, VerticalTextAlignment::Center, kBonusLabel);
        const Size size = entry.button->contentSize();
        text->setPosition(size.width / 2, size.height / 2 - 1);
        // buttonLabel finds the text by this tag, so showState and touchGet can recolour or hide
        // it without keeping a pointer.
        entry.button->addChild(text, 0, kLabelTag);
        page->addChild(entry.button, kButtonZ);
    }

    char frame[32];
    std::snprintf(frame, sizeof frame, "icon_medal_%d.png", id);
    Sprite* iconBox =
        Sprite::createWithSpriteFrameName(owned ? "icon_medal_box_0.png" : "icon_medal_box_1.png");
    const Vec2 boxAt{w.width * 0.19f, y1 - 4};
    if (iconBox) {
        iconBox->setPosition(boxAt);
        page->addChild(iconBox);
        // The icon is a child of its box and placed by the box's size, so without the box there is
        // no icon and medalIcon gives null.
        entry.icon = Sprite::createWithSpriteFrameName(frame);
        if (entry.icon) {
            const Size size = iconBox->contentSize();
            entry.icon->setPosition(size.width / 2, size.height * 0.55f);
            iconBox->addChild(entry.icon);
        }
    }
    entry.name = label(MedalTable::name(id), GameFonts::kBold, 28, {400, 40}, TextAlignment::Left,
                       VerticalTextAlignment::Center, kLockedName);
    entry.name->setAnchorPoint({0, 1});
    entry.name->setPosition(boxAt.x + 72, float(int(w.height * l.nameK)));
    page->addChild(entry.name);
    description->setPosition(entry.name->position().x,
                             entry.name->position().y - entry.name->contentSize().height * 0.96f);
    // Comes last because it colours the button, icon and name made above.
    showState(id, entry);
    return page;
}

// Sorts a medal into one of three looks. Not owned: grey name and label, dimmed icon. Owned with
// the bonus waiting: gold name and yellow label. Owned with the bonus taken: gold name, and the
// collected icon in place of the button's art and label. Button and icon may be null; the name is
// expected to exist.
void Medal::showState(int id, const Entry& entry) {
    Node* text = entry.button ? buttonLabel(entry.button) : nullptr;
    if (!Data::GET_HAVE_MEDAL(id)) {
        if (entry.button) entry.button->setDisabled(false);
        if (text) text->setColor(kLockedLabel);
        if (entry.icon) {
            entry.icon->setColor(kLockedIcon);
            entry.icon->setOpacity(kLockedIconOpacity);
        }
        entry.name->setColor(kLockedName);
        return;
    }
    entry.name->setColor(kOwnedName);
    if (!Data::GET_HAVE_MEDAL_BONUS(id)) {
        if (text) text->setColor(kBonusLabel);
        return;
    }
    if (!entry.button) return;
    putGetIcon(entry.button, 0.62f, 0.52f);
    entry.button->setOpacity(0);
    entry.button->setDisabled(false);
    if (text) text->setVisible(false);
}

void Medal::buildList() {
    const Size w = window();
    std::vector<Layer*> pages;
    // Pages follow the table's display order, so a page's place in the list is not its medal id;
    // look entries up by id instead.
    for (int id : MedalTable::displayOrder()) pages.push_back(makeEntry(id));
    SpriteFrame* mini = SpriteFrameCache::instance().spriteFrameByName(kMiniBox);
    // The page height comes from the untrimmed size of the box art, or is 0 if that frame is
    // missing.
    const int pageSize = mini ? int(mini->originalSize().height) : 0;
    list_ = ScrollLayerEx::layerWithLayers(pages, layout().listOffset, 0, 0, int(w.width),
                                           int(w.height), true, pageSize);
    if (!list_) return;
    // Tall screens drop one page from the count: 25 pages would become 24.
    list_->setPageCount(list_->getPageCount() - layout().pagesHidden);
    list_->setTouchRange(0, w.width, w.height, 0);
    list_->setVisible(false);
    addChild(list_, 0);
    // Parks the list out of the way while it is invisible. The 0.2 s this takes fits inside the
    // 0.3 s slide, so it is done before anmEnd shows the list.
    list_->moveToPage(kHiddenPage, kHideTime, 1);
}

void Medal::anmEnd() {
    if (list_) {
        list_->setVisible(true);
        list_->moveToPage(1, kListInTime, 0);
    }
    // The bar takes touches again, as it does whenever a window over it settles.
    if (PlayerBagLayer* bar = buildBar()) bar->setTouchEnabled(true);
}

void Medal::touchGet(Node* sender) {
    // The handler receives a plain node; anything that is not a button is ignored.
    auto* button = dynamic_cast<Button*>(sender);
    if (!button) return;
    button->setDisabled(false);
    putGetIcon(button, 0.6f, 0.42f);
    button->setOpacity(0);
    if (Node* text = buttonLabel(button)) text->setVisible(false);
    // The tag carries the medal id set in makeEntry. The tip becomes a child of this window, above
    // the list and header.
    if (GetMedalBonusTip* tip = GetMedalBonusTip::initWithMedalID(button->tag()))
        addChild(tip, kBonusTipZ);
}

void Medal::closeCall() {
    cancelStep(Step::Close);
    // A repeated call while the window is leaving stops here, so the animation and click are not
    // started twice.
    if (isClosing()) return;
    if (list_) list_->moveToPage(kLeavingPage, kListOutTime, 1);
    // If the window is closed while still opening, this ends the opening slide and the pending
    // anmEnd, which would otherwise bring the list back and turn the bar's touches on again.
    stopAllActions();
    runAction(EaseExponentialIn::create(MoveTo::create(kCloseTime, {0, window().height})));
    // The bar stays locked during the way out; layerClosed releases it.
    if (PlayerBagLayer* bar = buildBar()) bar->setTouchEnabled(false);
    ClickSound::play();
    PopWindow::closeCall();
}

void Medal::layerClosed() {
    cancelStep(Step::Closed);
    // However often this is called, only one home layer is added; the flag is set before the work
    // starts.
    if (!homeBack_) {
        homeBack_ = true;
        if (Scene* scene = Director::instance().runningScene()) {
            if (HomeLayer* home = HomeLayer::layer()) scene->addChild(home, 0, HomeLayer::kTag);
        }
        if (PlayerBagLayer* bar = buildBar()) bar->setTouchEnabled(true);
    }
    PopWindow::layerClosed();
}

// Looks the bar up by tag in the running scene and creates nothing. The result is null when there
// is no scene, no such child or a child of another type, so each caller tests it.
PlayerBagLayer* Medal::buildBar() {
    Scene* scene = Director::instance().runningScene();
    return scene ? dynamic_cast<PlayerBagLayer*>(scene->getChildByTag(PlayerBagLayer::kTag))
                 : nullptr;
}

// Ids outside 1 to 25 give null, as does an entry whose page has not been built yet. The two
// lookups below follow the same rule.
Button* Medal::bonusButton(int id) const {
    if (id < 1 || id > MedalTable::kCount) return nullptr;
    return entries_[static_cast<size_t>(id)].button;
}

Label* Medal::nameLabel(int id) const {
    if (id < 1 || id > MedalTable::kCount) return nullptr;
    return entries_[static_cast<size_t>(id)].name;
}

Sprite* Medal::medalIcon(int id) const {
    if (id < 1 || id > MedalTable::kCount) return nullptr;
    return entries_[static_cast<size_t>(id)].icon;
}
