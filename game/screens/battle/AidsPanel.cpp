/*
 * Shows the window from which the player calls a support into the battle, and resumes the battle
 * when it closes. onEnter builds the box and has createItem make one row per support; the labels
 * and buttons stored there are what setSupportNum, flushLabel and noMoreSupport later change. A
 * press runs callSupport, which deducts a support only after the director has accepted the call,
 * then closes the window. Counts come from Globals and the running state from the director;
 * setSupportNum joins the two into what a row shows.
 */
#include "game/screens/battle/AidsPanel.h"

#include <cstdio>
#include <string>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/GameAi.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/Texts.h"

using namespace engine;

namespace {

// pictureIsFrame tells picture() whether the name is a sprite frame or an image file of its own.
struct SupportRow {
    const char* picture;
    bool pictureIsFrame;
    TextId description;
};

// The position in this table is the support's code: it also indexes the label arrays, the counts
// in Globals and the cases of callDirector, so rows can't be reordered alone.
constexpr SupportRow kRows[AidsPanel::kSupports] = {
    {"plain_6_lv_15.png", true, TEXT_AIDS_PLAIN},
    {"img/icon_special_bomb.png", false, TEXT_AIDS_MISSILE},
    {"img/icon_ice.png", false, TEXT_AIDS_FREEZE},
};

constexpr float kBoxTopAbove = 282.5f;  // the box hangs this far above the centre
constexpr float kCloseAcross = 0.46f;   // of the box width, from its centre
constexpr float kCloseDrop = 20;
constexpr float kPlateDrop = 2;
constexpr float kPlateScale = 0.5f;
constexpr float kTitleSize = 40;  // descenders stay inside the 50-high box
constexpr float kTitleHeight = 50;
constexpr Color3B kTitleColour = Palette::kYellow;
constexpr Vec2 kFirstItem{-267, -78};  // top-left corner, from the box's top centre
// Rows start 78, 232 and 386 below the box's top edge.
constexpr float kItemStep = 154;
constexpr float kOpenScale = 0.8f;
constexpr float kOpenTime = 0.6f;

// Inside an item.
constexpr Size kPictureSize{66, 66};
constexpr float kPictureRise = 10;
constexpr float kDescriptionSize = 23;
constexpr Size kDescriptionBox{270, 64};
constexpr float kDescriptionX = 124;
constexpr float kDescriptionDrop = 16;
constexpr float kCountSize = 22;
constexpr Size kCountBox{100, 120};
constexpr Vec2 kCountAt{65, 32};
constexpr Color3B kCountColour = Palette::kYellow;
constexpr float kCallSize = 30;
constexpr Size kCallBox{200, 60};
constexpr Color3B kCallColour{0, 255, 255};
constexpr Size kCallShown{138, 118};
constexpr Color3B kCallOffTint{110, 110, 110};
constexpr Color3B kCallOffText{120, 140, 140};
constexpr float kCallRight = 74;  // the call button's centre, from the item's right edge
constexpr int kMenuZ = 5;
constexpr float kBlinkTime = 0.6f;
constexpr int kBlinks = 3;

Size window() {
    return Director::instance().designSize();
}

// Stretches width and height separately, so a picture of any proportions fills the same square. An
// empty size is left unscaled, which avoids dividing by zero.
Sprite* picture(const SupportRow& row) {
    Sprite* s = row.pictureIsFrame ? Sprite::createWithSpriteFrameName(row.picture)
                                   : Sprite::create(row.picture);
    if (!s) return nullptr;
    const Size size = s->contentSize();
    if (size.width > 0 && size.height > 0)
        s->setScale(kPictureSize.width / size.width, kPictureSize.height / size.height);
    return s;
}

// snprintf cuts the text at 63 bytes, so a translated prefix has to leave room for the digits.
std::string countText(int count) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%d", Texts::get(TEXT_AIDS_NUM), count);
    return text;
}

}  // namespace

AidsPanel* AidsPanel::create() {
    return build<AidsPanel>(nullptr, nullptr, nullptr, kDefaultDim);
}

AidsPanel::AidsPanel() {
    setTag(kTag);
}

AidsPanel::~AidsPanel() = default;

// Everything hangs from the box, so without one the rest is skipped. The counts must be loaded
// before addItems, because createItem reads them to decide between button and "None".
void AidsPanel::onEnter() {
    PopWindow::onEnter();
    const Size w = window();
    // Both coordinates are cut to whole numbers: a design height of 640 gives 320 + 282.5 = 602.5,
    // so 602.
    NineSliceSprite* box = windowBox(
        kBoxSize, {float(int(0.5f * w.width)), float(int(0.5f * w.height + kBoxTopAbove))});
    if (!box) return;
    box_ = box;
    contentLayer()->addChild(box_);
    closeItem_ = imageItem("close_0.png", "close_1.png", [this](Node*) { closeCall(); });
    if (closeItem_) {
        // Half the width plus 0.46 of it puts the button's centre at 96% of the box width, near
        // the right edge.
        closeItem_->setPosition(0.5f * kBoxSize.width + kCloseAcross * kBoxSize.width,
                                kBoxSize.height - kCloseDrop);
        Menu* menu = Menu::create({closeItem_});
        menu->setPosition(0, 0);
        box_->addChild(menu, kMenuZ);
    }
    addTitle();
    if (!Globals::instance()->supportsLoaded()) Globals::instance()->loadSupports();
    addItems();
    Layer* content = contentLayer();
    content->setScale(kOpenScale);
    content->runAction(EaseElasticOut::create(ScaleTo::create(kOpenTime, 1.0f)));
}

void AidsPanel::addTitle() {
    const Vec2 top{0.5f * kBoxSize.width, kBoxSize.height - kPlateDrop};
    // The plate's frame name is looked up in this atlas, so it has to be loaded first.
    loadMedalAtlas();
    if (NineSliceSprite* plate =
            NineSliceSprite::createWithSpriteFrameName("medal_minibox_0.png")) {
        plate->setScale(kPlateScale);
        plate->setAnchorPoint({0.5f, 1});
        plate->setPosition(top);
        box_->addChild(plate);
    }
    title_ = Label::create(Texts::get(TEXT_AIDS_TITLE), GameFonts::kBold, kTitleSize,
                           {kBoxSize.width, kTitleHeight}, TextAlignment::Center,
                           VerticalTextAlignment::Center);
    title_->setColor(kTitleColour);
    // Hung from the same point as its plate, so it reads inside it.
    title_->setAnchorPoint({0.5f, 1});
    title_->setPosition(top);
    box_->addChild(title_);
}

void AidsPanel::addItems() {
    const Vec2 top{0.5f * kBoxSize.width, kBoxSize.height};
    for (int i = 0; i < kSupports; ++i) {
        const Vec2 corner{top.x + kFirstItem.x, top.y + kFirstItem.y - kItemStep * i};
        createItem(i, corner, kItemSize, Texts::language());
    }
}

// Builds one row with its top-left corner at point and registers its parts under code. Returns
// null for an unknown code or a missing background. If only the button can't be made, the row
// still shows picture, text and count, and the empty slots are skipped by the null checks
// elsewhere.
Node* AidsPanel::createItem(int code, Vec2 point, Size size, Lan_Type language) {
    if (code < 0 || code >= kSupports) return nullptr;
    const SupportRow& row = kRows[code];
    NineSliceSprite* panel = NineSliceSprite::create("img/infoBox.png");
    if (!panel) return nullptr;
    panel->setPreferredSize(size);
    panel->setAnchorPoint({0, 1});
    panel->setPosition(point);
    box_->addChild(panel);

    if (Sprite* image = picture(row)) {
        image->setPosition(kCountAt.x, 0.5f * size.height + kPictureRise);
        panel->addChild(image);
    }
    Label* description =
        Label::create(Texts::row(row.description)[language], GameFonts::kBold, kDescriptionSize,
                      kDescriptionBox, TextAlignment::Left, VerticalTextAlignment::Top);
    description->setAnchorPoint({0, 1});
    description->setPosition(kDescriptionX, size.height - kDescriptionDrop);
    panel->addChild(description);
    descriptions_[static_cast<size_t>(code)] = description;

    // Created empty; setSupportNum at the end of this method fills it in.
    Label* count = Label::create("", GameFonts::kBold, kCountSize, kCountBox, TextAlignment::Center,
                                 VerticalTextAlignment::Center);
    count->setColor(kCountColour);
    count->setPosition(kCountAt);
    panel->addChild(count);
    countLabels_[static_cast<size_t>(code)] = count;

    MenuItemSpriteEx* call = MenuItemSpriteEx::itemWithFrameName(
        "btB_0.png", "btB_1.png", "btB_1.png", Texts::row(TEXT_AIDS_CALL)[language], kCallColour,
        kCallColour, kCallColour, kCallBox, TextAlignment::Center, VerticalTextAlignment::Center,
        GameFonts::kBold, kCallSize, MenuItemSpriteEx::bind(this, &AidsPanel::callSupport));
    if (call) {
        const Size shown = call->contentSize();
        // Scales the whole item, caption included, to kCallShown, whatever size its plate has.
        if (shown.width > 0 && shown.height > 0)
            call->setScale(kCallShown.width / shown.width, kCallShown.height / shown.height);
        // The disabled plate is the pressed one; dimmed, a running support reads as off.
        if (Node* off = call->disabledImage()) off->setColor(kCallOffTint);
        // callSupport subtracts kCallTagBase from the tag to learn which support was pressed.
        call->setTag(kCallTagBase + code);
        call->setPosition(size.width - kCallRight, 0.5f * size.height);
        Menu* menu = Menu::create({call});
        menu->setPosition(0, 0);
        panel->addChild(menu, kMenuZ);
        // Where the button stands while none is held: nothing to press, only a word.
        Label* none =
            Label::create(Texts::row(TEXT_AIDS_NONE)[language], GameFonts::kBold, kCallSize,
                          kCallShown, TextAlignment::Center, VerticalTextAlignment::Center);
        none->setColor(kCallOffText);
        // Taken from the button, so this must come after the button has its final position.
        none->setPosition(call->position());
        panel->addChild(none);
        noneLabels_[static_cast<size_t>(code)] = none;
        callItems_[static_cast<size_t>(code)] = call;
    }
    // Has to come last: it sets the text, visibility and enabled state of the parts registered
    // above.
    setSupportNum(code, Globals::instance()->supportCount(code));
    return panel;
}

// Brings one row in line with count; changes no stored number.
void AidsPanel::setSupportNum(int index, int count) {
    if (index < 0 || index >= kSupports) return;
    if (Label* label = countLabels_[static_cast<size_t>(index)]) label->setString(countText(count));
    // None held: no button to press, the word "None" in its place.
    const bool held = count > 0;
    if (MenuItemSpriteEx* item = callItems_[static_cast<size_t>(index)]) item->setVisible(held);
    if (Label* none = noneLabels_[static_cast<size_t>(index)]) none->setVisible(!held);
    // The plain support stays callable however often it is used; the others are blocked while the
    // director reports them started. With no director nothing counts as running.
    const bool running =
        index != GameAi::kSupportPlain && director_ && director_->isSupportStarted(index);
    setSupportButtonEnable(index, !running);
}

void AidsPanel::setSupportButtonEnable(int index, bool enabled) {
    if (index < 0 || index >= kSupports) return;
    if (MenuItemSpriteEx* item = callItems_[static_cast<size_t>(index)]) item->setEnabled(enabled);
}

void AidsPanel::callSupport(Node* sender) {
    // The window shrinks before it goes, so a second press can still arrive; isClosing keeps it
    // from spending another support.
    if (!sender || isClosing()) return;
    const int index = sender->tag() - kCallTagBase;
    if (index < 0 || index >= kSupports) return;
    Globals* globals = Globals::instance();
    if (globals->supportCount(index) < 1) {
        noMoreSupport(index);
        return;
    }
    // The director is asked before anything is deducted, so a refused call costs nothing and
    // leaves the window open.
    if (!director_ || !callDirector(index)) return;
    globals->subSupportBy(index, 1);
    SettingsStore::shared().flush();
    setSupportNum(index, globals->supportCount(index));
    // setSupportNum has just set the button by what the director reports; this turns it off
    // regardless of that answer.
    if (index != GameAi::kSupportPlain) setSupportButtonEnable(index, false);
    closeCall();
}

// Relies on callSupport having checked both director_ and index, so default is reached only by the
// remaining support.
bool AidsPanel::callDirector(int index) {
    switch (index) {
        case GameAi::kSupportPlain:
            return director_->doSupportPlain(1);
        case GameAi::kSupportMissile:
            return director_->doSupportMissile();
        default:
            return director_->doSupportFreeze();
    }
}

void AidsPanel::noMoreSupport(int index) {
    Label* count = countLabels_[static_cast<size_t>(index)];
    // A blink still running swallows further presses, so blinks don't pile up and the sound isn't
    // repeated.
    if (!count || count->numberOfRunningActions() > 0) return;
    // Show runs after the blink so the count is sure to end up visible.
    count->runAction(Sequence::create({Blink::create(kBlinkTime, kBlinks), Show::create()}));
    ClickSound::play();
}

// Rewrites the texts in the current language without rebuilding the rows.
void AidsPanel::flushLabel() {
    if (title_) title_->setString(Texts::get(TEXT_AIDS_TITLE));
    for (int i = 0; i < kSupports; ++i) {
        if (Label* d = descriptions_[static_cast<size_t>(i)])
            d->setString(Texts::get(kRows[i].description));
        if (MenuItemSpriteEx* call = callItems_[static_cast<size_t>(i)])
            call->setString(Texts::get(TEXT_AIDS_CALL));
        if (Label* none = noneLabels_[static_cast<size_t>(i)])
            none->setString(Texts::get(TEXT_AIDS_NONE));
        // The count's text begins with a translated word, so it has to be composed again too.
        setSupportNum(i, Globals::instance()->supportCount(i));
    }
}

// Only starts the closing; the battle stays paused until layerClosed runs.
void AidsPanel::closeCall() {
    shrinkAndClose(box_);
}

void AidsPanel::layerClosed() {
    // The base call may release the last reference to this panel, and resumed_ is still needed
    // after it.
    Ptr<AidsPanel> keep(this);
    PopWindow::layerClosed();
    // A second call must not resume again, since the battle may have been paused for something
    // else by then.
    if (resumed_) return;
    resumed_ = true;
    // Finds the battle by tag in the running scene instead of using director_, so if that scene
    // holds none, nothing is resumed.
    Scene* scene = Director::instance().runningScene();
    if (auto* ai = scene ? dynamic_cast<GameAi*>(scene->getChildByTag(GameAi::kTag)) : nullptr)
        ai->resumeGame();
}
