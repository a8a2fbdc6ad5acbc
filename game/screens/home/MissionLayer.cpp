/*
 * Stage select, run as a sequence of phases. init parks the layer above the screen, onEnter slides
 * it down, and anmEnd then builds the stage rows behind closed doors and starts update, which
 * opens them. Input on the menu and the list is released only once the doors are open. Leaving
 * runs backwards: hideMission restarts update in its closing mode, closeDoors drops the list and
 * slides the layer up, and missionHidden puts a home layer in its place. The chosen stage travels
 * through KEY_MISSION in the save, which startGame reads.
 */
#include "game/screens/home/MissionLayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "game/data/Data.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/screens/home/EnergyDisplayLayer.h"
#include "game/screens/home/HomeLayer.h"
#include "game/shell/AllValue.h"
#include "game/shell/EnergyManager.h"
#include "game/shell/LoadingScene.h"
#include "game/ui/Button.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"
#include "game/ui/MaskSprite.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/ScrollLayerEx.h"
#include "game/ui/Texts.h"
#include "game/ui/TipWindow.h"
#include "game/ui/Util.h"

namespace {

using engine::Color3B;
using engine::Vec2;

constexpr Color3B kTitleColor{220, 190, 120};
constexpr Color3B kFightNormal = Palette::kYellow;
constexpr Color3B kFightSelected = Palette::kSky;
constexpr Color3B kLockedPlanet{90, 90, 90};
constexpr Color3B kLockedLabel{85, 85, 85};
constexpr uint8_t kLockedShadowOpacity = 165;
constexpr Color3B kPassedLabel{180, 180, 180};
constexpr Color3B kChosenLabel{0, 255, 255};
constexpr Color3B kTutorialText{0, 255, 255};
constexpr int kTopZ = 99;
constexpr int kBannerZ = 10000;
constexpr float kPlanetScale = 0.8f;
constexpr float kChosenScale = 1.0f;
constexpr float kPlanetGrow = 0.3f;
constexpr float kSlideDown = 0.5f;
constexpr float kSlideUp = 0.4f;
constexpr float kOpenSpeed = 44;
constexpr float kCloseSpeedMax = 32;
// Upper limit for the page anmEnd scrolls to, however many stages are passed.
constexpr int kLastScrollPage = 46;
constexpr float kScrollPerPage = 0.02f;
constexpr int kCost = EnergyManager::kBattleCost;
constexpr const char* kListSound = "sound/missionList.wav";
constexpr const char* kDoorSound = "sound/doolOpen.wav";

// Screen positions that differ on tall screens.
struct Layout {
    // titleK and fightK are fractions of the box height, measured up and down from the box's
    // position; doorK and entryY are fractions of the screen height.
    float titleK, fightK, doorK, entryY;
    // Taken off the list's page count in buildList: with 10 pages, 9 remain on a normal screen and
    // 8 on a tall one.
    int pagesHidden;
};
constexpr Layout kNormal{0.29f, 0.435f, 0.53f, 0.624f, 1};
constexpr Layout kTall{0.333f, 0.443f, 0.54f, 0.68f, 2};

engine::Size design() {
    return engine::Director::instance().designSize();
}

const Layout& layout() {
    return AllValue::tallScreen() ? kTall : kNormal;
}

void playEffect(const char* file) {
    engine::Audio& audio = engine::Audio::shared();
    if (audio.effectsVolume() > 0) audio.playEffect(file);
}

// Looked up afresh on each use instead of being kept, and null when there is no running scene or
// no bar in it, so callers check it.
PlayerBagLayer* buildBar() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    return scene ? dynamic_cast<PlayerBagLayer*>(scene->getChildByTag(PlayerBagLayer::kTag))
                 : nullptr;
}

engine::Label* stageLabel(Button* button) {
    return dynamic_cast<engine::Label*>(button->getChildByTag(MissionLayer::kStageLabelTag));
}

// Null when the art was missing and no planet was attached; the callers treat that as nothing to
// animate.
MaskSprite* planet(Button* button) {
    return dynamic_cast<MaskSprite*>(button->getChildByTag(MissionLayer::kPlanetTag));
}

void growPlanet(MaskSprite* mask, float scale) {
    // Stops a scaling still in progress, so that two of them never pull the same planet to
    // different sizes.
    mask->stopAllActions();
    mask->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kPlanetGrow, scale)));
}

int stagesPassed() {
    // The clamp keeps a damaged save from producing stage numbers outside the list: -3 counts as
    // 0, and anything above kStageCount as kStageCount.
    return std::clamp(Data::LOAD(KEY_MISSION_DONE), 0, MissionLayer::kStageCount);
}

}  // namespace

MissionLayer* MissionLayer::layer() {
    auto* layer = engine::makeAutoreleased<MissionLayer>();
    return layer->init() ? layer : nullptr;
}

// addBoxes has to come first, because the title and the fight button are placed relative to
// leftBox_. The final position, one screen height up, is where the slide in onEnter begins.
bool MissionLayer::init() {
    setName("MissionLayer");
    closing_ = false;
    addBoxes();
    addTitle();
    addMenu();
    addDoors();
    addEnergyDisplay();
    setPosition(0, design().height);
    return true;
}

void MissionLayer::addBoxes() {
    const float h = design().height;
    // One piece of art makes the whole frame: the second copy is flipped, and the two stand half a
    // width to either side of the centre so that they meet in the middle. Only the height is
    // stretched. The left one is remembered as the reference for the layout.
    for (bool mirrored : {false, true}) {
        engine::NineSliceSprite* box =
            engine::NineSliceSprite::createWithSpriteFrameName("mission_box.png");
        if (!box) continue;
        const float width = box->contentSize().width;
        box->setPosition(design().width / 2 + (mirrored ? width / 2 : -width / 2), h * 0.577f);
        box->setPreferredSize({width, h * 0.88f});
        if (mirrored) box->setScaleX(-1);
        addChild(box, 5);
        if (!mirrored) leftBox_ = box;
    }
}

void MissionLayer::addTitle() {
    if (!leftBox_) return;
    engine::Label* title =
        engine::Label::create(Texts::get(TEXT_STAGE_SELECT), GameFonts::kBold, 34, {400, 60},
                              engine::TextAlignment::Center, engine::VerticalTextAlignment::Center);
    title->setColor(kTitleColor);
    const Vec2 box = leftBox_->position();
    title->setPosition(design().width / 2,
                       box.y + static_cast<int>(leftBox_->contentSize().height * layout().titleK));
    addChild(title, 6);
}

void MissionLayer::addMenu() {
    fightItem_ = MenuItemSpriteEx::itemWithFrameName(
        "btA_0.png", "btA_1.png", "btA_1.png", Texts::get(TEXT_FIGHT), kFightNormal, kFightSelected,
        kFightSelected, {200, 40}, engine::TextAlignment::Center, GameFonts::kBold, 32,
        MenuItemSpriteEx::bind(this, &MissionLayer::startGame));
    menu_ = engine::Menu::create();
    // Without the box there is no reference height, so the fight button is not added to the menu
    // at all.
    if (fightItem_ && leftBox_) {
        const float boxH = leftBox_->contentSize().height;
        fightItem_->setPosition(design().width / 2,
                                leftBox_->position().y - static_cast<int>(boxH * layout().fightK));
        menu_->addChild(fightItem_);
    }
    engine::Sprite* backNormal = engine::Sprite::createWithSpriteFrameName("back_0.png");
    engine::Sprite* backPressed = engine::Sprite::createWithSpriteFrameName("back_1.png");
    if (backNormal) {
        backItem_ =
            engine::MenuItemSprite::create(backNormal, backPressed, nullptr,
                                           [this](engine::Node* sender) { hideMission(sender); });
        backItem_->setMinimumHitSize(TouchTargets::kMinimum);
        const engine::Size size = backItem_->contentSize();
        // Pushes the item 4 units past the top and right edges: on a 640-wide design, an item 80
        // wide gets its centre at 604 and its right edge at 644.
        backItem_->setPosition(design().width - size.width / 2 + 4,
                               design().height - size.height / 2 + 4);
        menu_->addChild(backItem_);
    }
    menu_->setPosition(0, 0);
    addChild(menu_, 7);
}

void MissionLayer::addDoors() {
    // The names are kept in members because onExit needs them again to drop the textures.
    leftDoorFile_ = AllValue::tallScreen() ? "img/door_l_b.png" : "img/door_l.png";
    rightDoorFile_ = AllValue::tallScreen() ? "img/door_r_b.png" : "img/door_r.png";
    leftDoor_ = engine::Sprite::create(leftDoorFile_);
    rightDoor_ = engine::Sprite::create(rightDoorFile_);
    // Both doors or none. placeDoors tests only the left one, so a single surviving door must not
    // be left behind.
    if (!leftDoor_ || !rightDoor_) {
        leftDoor_ = rightDoor_ = nullptr;
        return;
    }
    const float y = static_cast<int>(design().height * layout().doorK);
    leftDoor_->setPosition(design().width * 0.3385f, y);
    rightDoor_->setPosition(design().width * 0.6615f, y);
    // The layers work as a stack: the list at 0, the doors at 1 covering it, and the box frame at
    // 5 over both.
    addChild(leftDoor_, 1);
    addChild(rightDoor_, 1);
}

void MissionLayer::addEnergyDisplay() {
    auto* display = engine::makeAutoreleased<EnergyDisplayLayer>();
    if (!display->init()) return;
    constexpr float kScale = 1.4f;
    display->setScale(kScale);
    display->setAnchorPoint({0.5f, 0.5f});
    // Leaves 6 units above the scaled display: at a height of 50 and scale 1.4, the centre is 35 +
    // 6 = 41 below the top. The point is stored as the rest position for shakeEnergy.
    energyAt_ = {design().width / 2,
                 design().height - 0.5f * display->contentSize().height * kScale - 6};
    display->setPosition(energyAt_);
    addChild(display, 8, kEnergyTag);
}

void MissionLayer::onEnter() {
    engine::Layer::onEnter();
    closing_ = false;
    if (!Data::GET_HAVE_TUTORIAL(1)) showTutorialHint();
    // The rows are not built until the slide has ended, when anmEnd is called.
    runAction(engine::Sequence::create(
        {engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideDown, {0, 0})),
         engine::CallFunc::create([this] { anmEnd(this); })}));
    // Stays off until update finds the doors open, so neither fight nor back can be tapped during
    // the entrance.
    menu_->setEnabled(false);
    playEffect(kListSound);
    setBackKeyEnabled(true);
}

void MissionLayer::showTutorialHint() {
    // During the first tutorial, fight is the only way on: the back item disappears here and
    // backKeyPressed answers with a tip.
    if (backItem_) backItem_->setVisible(false);
    if (!fightItem_) return;
    const Vec2 at = fightItem_->position();
    if (auto* box = engine::NineSliceSprite::createWithSpriteFrameName("icon_tipBox.png")) {
        box->setPreferredSize(fightItem_->contentSize());
        box->setPosition(at);
        addChild(box, kTopZ);
    }
    if (engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("icon_arrow.png")) {
        const Vec2 from{at.x - 136, at.y};
        arrow->setRotation(-90);
        arrow->setPosition(from);
        addChild(arrow, kTopZ);
        // The first stroke covers 12 units to the left of the start; after that the arrow swings
        // 24 units between the two ends.
        arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::EaseSineOut::create(engine::MoveTo::create(0.6f, {from.x - 12, from.y})),
             engine::EaseSineIn::create(engine::MoveTo::create(0.6f, {from.x + 12, from.y}))})));
    }
}

// With 4 stages passed, stage 5 is saved as the choice, and the rows run from 1 to 5 plus
// kLockedShown locked ones, capped at kStageCount. Once all are passed, the last stage is the
// choice.
void MissionLayer::anmEnd(engine::Node*) {
    const int passed = stagesPassed();
    Data::SAVE(KEY_MISSION, Data::i2s(std::min(passed + 1, kStageCount)));
    const int shown = std::min(passed + 1 + kLockedShown, kStageCount);
    const float y0 = design().height * layout().entryY;
    std::vector<engine::Layer*> entries;
    for (int stage = 1; stage <= shown; ++stage) entries.push_back(stageEntry(stage, passed, y0));
    buildList(entries);
    if (passed >= 2) {
        // With 4 stages passed this is page 3, and the second argument becomes 3 * 0.02 = 0.06.
        // Below 2 passed stages the list stays at its start.
        const int page = std::min(passed - 1, kLastScrollPage);
        list_->moveToPage(page, page * kScrollPerPage, 0);
    }
    // An index, not a stage number: 4 passed gives buttons_[4], which belongs to stage 5. The cap
    // keeps it on the last stage when everything is passed.
    const int current = std::min(passed, kStageCount - 1);
    if (current < static_cast<int>(buttons_.size())) highlight(buttons_[current].get());
    playEffect(kDoorSound);
    openDoors();
    // From here on the back key reaches this layer; before that topWin is not this layer and a
    // press is ignored.
    Globals::instance()->pushWin(this);
}

// Makes one row and sets its look by comparing the stage with the number passed. With 4 passed,
// stages 1 to 4 are grey, 5 is selected and carries the new badge, and 6 onwards are darkened.
engine::Layer* MissionLayer::stageEntry(int stage, int passed, float y) {
    engine::Layer* entry = engine::Layer::create();
    Button* button = Button::buttonWithSpriteFrameName("bt_mission_0.png", "bt_mission_1.png",
                                                       "bt_mission_3.png", "bt_mission_4.png", this,
                                                       &MissionLayer::selectMission);
    if (!button) return entry;
    const engine::Size w = design();
    // The tag carries the stage number, which selectMission later writes to the save.
    button->setTag(stage);
    button->setPosition(w.width / 2, y);
    // Left, right, top and bottom, as in buildList: on a 640 by 960 design, x from about 77 to 563
    // and y from about 230 to 797.
    button->setTouchRange(w.width * 0.12f, w.width * 0.88f, w.height * 0.83f, w.height * 0.24f);
    entry->addChild(button);
    buttons_.emplace_back(button);
    const engine::Size size = button->contentSize();

    char frame[32];
    std::snprintf(frame, sizeof frame, "icon_planet_%d.png", stage);
    MaskSprite* mask = MaskSprite::maskWithFrameName(frame, "icon_planet_mask.png");
    engine::Sprite* shadow = engine::Sprite::createWithSpriteFrameName("icon_planet_shadow.png");
    const Vec2 maskAt{0.22f * size.width, size.height / 2};
    if (mask) {
        mask->setScale(kPlanetScale);
        mask->setPosition(maskAt);
        button->addChild(mask, 0, kPlanetTag);
        if (shadow) {
            shadow->setPosition(mask->contentSize().width / 2, mask->contentSize().height / 2);
            // A child of the planet, so it grows and shrinks along with it.
            mask->addChild(shadow);
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, "%s - %d", Texts::get(TEXT_STAGE), stage);
    engine::Label* label =
        engine::Label::create(text, GameFonts::kBold, 30, {200, 40}, engine::TextAlignment::Left,
                              engine::VerticalTextAlignment::Center);
    label->setPosition(maskAt.x + 160, maskAt.y - 2);
    button->addChild(label, 0, kStageLabelTag);

    if (stage - 1 > passed) {
        // Locked rows are the ones given false here. selectMission recolours only rows whose
        // getDisabled() is true, so these keep their dark label.
        button->setDisabled(false);
        if (mask) mask->setColor(kLockedPlanet);
        label->setColor(kLockedLabel);
        if (shadow) shadow->setOpacity(kLockedShadowOpacity);
    } else if (stage - 1 == passed) {
        button->setSelected(true);
        if (engine::Sprite* isNew =
                engine::Sprite::createWithSpriteFrameName(Texts::newBadgeFrame())) {
            isNew->setAnchorPoint({1, 0.5f});
            isNew->setPosition(size.width - 30, size.height / 2);
            button->addChild(isNew, kTopZ);
        }
    } else {
        label->setColor(kPassedLabel);
        // Reached for the last stage only when all are passed; no row is new then, and anmEnd
        // highlights this one.
        if (stage == kStageCount) button->setSelected(true);
    }
    return entry;
}

void MissionLayer::buildList(const std::vector<engine::Layer*>& entries) {
    if (!leftBox_ || entries.empty()) return;
    // The constants below are scaled by two factors: s is 1 on a 960-high screen, and u is 1 when
    // the left box is 249 wide.
    const float s = design().height / 960;
    const engine::Size box = leftBox_->contentSize();
    const Vec2 anchor = leftBox_->anchorPoint();
    // Position refers to the anchor, so the edge has to be worked out: a box 249 wide at x 195.5
    // with anchor 0.5 starts at 71.
    const float boxLeft = leftBox_->position().x - anchor.x * box.width;
    const float boxBottom = leftBox_->position().y - anchor.y * box.height;
    const float u = box.width / 249;
    list_ = ScrollLayerEx::layerWithLayers(
        entries, static_cast<int>(s * 884 - 5), static_cast<int>(u * 28 + boxLeft),
        static_cast<int>(boxBottom + 110), static_cast<int>(u * 452),
        static_cast<int>(box.height - 306), true,
        static_cast<int>(entries.front()->contentSize().height));
    if (!list_) return;
    // A row's planet reaches into the row below it: each row draws over the one below,
    // so no planet is cut by its neighbour.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (engine::Node* holder = entries[i]->parent())
            holder->reorderChild(entries[i], -static_cast<int>(i));
    }
    list_->setPageCount(list_->getPageCount() - layout().pagesHidden);
    list_->setTouchRange(0, design().width, design().height, 0);
    addChild(list_, 0);
    // Scrolling is released in update together with the menu, once the doors are open.
    list_->setTouchEnabled(false);
}

// Only adds the marks of the chosen row. Clearing the previous choice is up to the caller, as
// selectMission does.
void MissionLayer::highlight(Button* button) {
    button->setSelected(true);
    if (engine::Label* label = stageLabel(button)) label->setColor(kChosenLabel);
    if (MaskSprite* mask = planet(button)) {
        mask->startRun();
        growPlanet(mask, kChosenScale);
    }
}

Button* MissionLayer::stageButton(int stage) const {
    // Stages count from 1 and slots from 0. The lookup relies on stageEntry having added one
    // button per stage, in order.
    if (stage < 1 || stage > static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[stage - 1].get();
}

bool MissionLayer::doorsOpen() const {
    return !updating_ && !closing_ && list_ != nullptr;
}

void MissionLayer::openDoors() {
    // The two offsets move by the same amount in opposite directions, so in both opening and
    // closing they add up to 1.
    leftOffset_ = 1.0f;
    rightOffset_ = 0;
    doorSpeed_ = kOpenSpeed;
    updating_ = true;
    scheduleUpdate();
}

// The sprites stay in place; only the window onto their texture moves, which makes the picture
// appear to slide away. The size is passed back unchanged because update compares the offset with
// it.
void MissionLayer::placeDoors(float leftX, float rightX) {
    if (!leftDoor_) return;
    const engine::Size l = leftDoor_->textureRect().size;
    const engine::Size r = rightDoor_->textureRect().size;
    leftDoor_->setTextureRect({leftX, 0, l.width, l.height});
    rightDoor_->setTextureRect({rightX, 0, r.width, r.height});
}

// Steps count per frame, not per second. The speed starts at 44 and loses 2 each frame, so the
// offset goes 45, 87, 127 and so on; a door 400 wide is open at frame 13, at 417. The floor of 1
// keeps very wide doors moving.
void MissionLayer::update(float) {
    if (closing_) {
        closeDoors();
        return;
    }
    leftOffset_ += doorSpeed_;
    rightOffset_ -= doorSpeed_;
    doorSpeed_ = doorSpeed_ > 1 ? doorSpeed_ - 2 : 1;
    placeDoors(leftOffset_, rightOffset_);
    // Without doors the width is 0, so the first frame already counts as open and the input is
    // still released.
    const float doorWidth = leftDoor_ ? leftDoor_->textureRect().size.width : 0;
    if (leftOffset_ > doorWidth) {
        updating_ = false;
        unscheduleUpdate();
        menu_->setEnabled(true);
        if (list_) list_->setTouchEnabled(true);
    }
}

void MissionLayer::closeDoors() {
    // hideMission sets the speed to 0, so the steps are 0, 8, 16, 24 and then 32 per frame.
    // Closing starts from the current offset, even if the doors were still opening.
    leftOffset_ -= doorSpeed_;
    rightOffset_ += doorSpeed_;
    doorSpeed_ = doorSpeed_ < kCloseSpeedMax ? doorSpeed_ + 8 : kCloseSpeedMax;
    placeDoors(leftOffset_, rightOffset_ - 10);
    if (leftOffset_ > 0) return;
    // The list goes only now, when the doors hide it, and before the layer slides up.
    if (list_) {
        list_->removeFromParent(true);
        list_ = nullptr;
    }
    updating_ = false;
    unscheduleUpdate();
    runAction(engine::Sequence::create(
        {engine::EaseExponentialIn::create(engine::MoveTo::create(kSlideUp, {0, design().height})),
         engine::CallFunc::create([this] { missionHidden(this); })}));
}

void MissionLayer::selectMission(engine::Node* sender) {
    auto* chosen = dynamic_cast<Button*>(sender);
    if (!chosen) return;
    // Every row is reset, the chosen one included; highlight then stops its shrinking and lets it
    // grow instead.
    for (const engine::Ptr<Button>& button : buttons_) {
        button->setSelected(false);
        if (button->getDisabled()) {
            if (engine::Label* label = stageLabel(button.get())) label->setColor(kPassedLabel);
        }
        if (MaskSprite* mask = planet(button.get())) {
            mask->endRun();
            // Planets already at rest size are left alone, so only those that had grown are
            // animated back.
            if (mask->scale() != kPlanetScale) growPlanet(mask, kPlanetScale);
        }
    }
    highlight(chosen);
    Data::SAVE(KEY_MISSION, Data::i2s(chosen->tag()));
    ClickSound::play();
}

void MissionLayer::startGame(engine::Node*) {
    ClickSound::play();
    if (started_) return;
    // Tested before started_ is set, so a player short of energy can try again on the same screen.
    if (EnergyManager::energy() <= kCost - 1) {
        showNoEnergy();
        return;
    }
    // One start per screen: a second tap during the fade must not pay again.
    started_ = true;
    menu_->setEnabled(false);
    EnergyManager::getInstance()->consumeEnergy(kCost);
    // The menu is enabled only after anmEnd has saved a stage, so KEY_MISSION holds a choice from
    // this screen even if no row was tapped.
    Util::umStartLevel(Util::getLevelId(Data::LOAD(KEY_MISSION)));
    Globals::instance()->cleanWinStack();
    Globals::instance()->cleanSupports();
    engine::Director::instance().replaceScene(
        engine::TransitionFade::create(0.5f, LoadingScene::scene(SCENE_BATTLE)));
}

void MissionLayer::showNoEnergy() {
    engine::Label* banner =
        engine::Label::create(Texts::get(TEXT_NO_ENERGY), GameFonts::kBold, 38, {},
                              engine::TextAlignment::Center, engine::VerticalTextAlignment::Center);
    banner->setPosition(design().width / 2, design().height / 2);
    banner->setScaleX(1);
    // Starts flat, opens in 0.2 s, stands for 3 s, folds in 0.1 s and removes itself, so nothing
    // has to keep track of it.
    banner->setScaleY(0);
    addChild(banner, kBannerZ);
    banner->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1, 1), engine::DelayTime::create(3),
         engine::ScaleTo::create(0.1f, 1, 0), engine::RemoveSelf::create()}));
    shakeEnergy();
}

void MissionLayer::shakeEnergy() {
    engine::Node* display = getChildByTag(kEnergyTag);
    if (!display) return;
    const Vec2 p = energyAt_;
    // Repeated taps can interrupt a shake halfway. Going back to the stored rest position first
    // keeps the display from drifting upwards.
    display->stopAllActions();
    display->setPosition(p);
    display->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.14f, {p.x, p.y + 10}),
        engine::MoveTo::create(0.12f, p),
        engine::MoveTo::create(0.08f, {p.x, p.y + 6}),
        engine::MoveTo::create(0.04f, p),
    }));
}

void MissionLayer::backKeyPressed() {
    if (Globals::instance()->topWin() != this) return;
    if (!Data::GET_HAVE_TUTORIAL(1)) {
        TipWindow* tip = TipWindow::initWithSEL(nullptr, nullptr, nullptr, {0, 0, 0, 255});
        if (!tip) return;
        tip->setText(Texts::get(TEXT_MISSION_IN_TUTORIAL));
        engine::Director::instance().runningScene()->addChild(tip, zOrder() + 1);
        tip->setTextColor(kTutorialText);
        if (tip->cancelItem()) tip->cancelItem()->setVisible(false);
        if (tip->box())
            tip->box()->setPreferredSize({design().width * 0.9f, design().height * 0.38f});
        return;
    }
    // hideMission pops the window stack each time it runs, so a second press must not get through
    // and pop someone else's window.
    if (leaving_) return;
    leaving_ = true;
    hideMission(nullptr);
}

void MissionLayer::hideMission(engine::Node*) {
    Globals::instance()->popWin();
    doorSpeed_ = 0;
    menu_->setEnabled(false);
    // Switches update over to closeDoors, and doorsOpen reports false from now on.
    closing_ = true;
    updating_ = true;
    scheduleUpdate();
    // The build bar stays off while the screens change; missionHidden turns it on again.
    if (PlayerBagLayer* bar = buildBar()) bar->setTouchEnabled(false);
    ClickSound::play();
    playEffect(kListSound);
}

void MissionLayer::missionHidden(engine::Node*) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (scene) {
        if (HomeLayer* home = HomeLayer::layer()) scene->addChild(home, 0, HomeLayer::kTag);
    }
    if (PlayerBagLayer* bar = buildBar()) bar->setTouchEnabled(true);
    // Last, because leaving the parent may release this layer, and nothing after it may touch a
    // member.
    removeFromParent(true);
}

void MissionLayer::onExit() {
    setBackKeyEnabled(false);
    buttons_.clear();
    engine::TextureCache& textures = engine::TextureCache::instance();
    // The door textures are dropped from the cache on leaving; the next stage select asks for them
    // again in addDoors.
    textures.removeTextureForName(leftDoorFile_);
    textures.removeTextureForName(rightDoorFile_);
    engine::Layer::onExit();
}
