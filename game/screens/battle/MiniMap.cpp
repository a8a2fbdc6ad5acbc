/*
 * Scales field positions down into a small box and refreshes its markers on each update. The nodes
 * are built on the first successful entry, and only then do updates start. An update moves the
 * view frame with the scrolling container, then brings three icon lists to the length of the
 * director's lists and places the icons by index. Icons have no tie to a unit, so whatever differs
 * between units must be set again on each pass. Leaving drops the icons but keeps the box.
 */
#include "game/screens/battle/MiniMap.h"

#include <cmath>
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/Sprite.h"
#include "game/battle/GameAi.h"
#include "game/data/Data.h"
#include "game/screens/battle/Background.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Texts.h"
#include "game/units/Elements.h"

using namespace engine;

namespace {
constexpr float kTallHeight = 1136;
constexpr float kTallScaleY = 0.0812f;
constexpr float kTallOffsetY = 4;
constexpr float kBoxX = 0.018f, kBoxY = 0.95f;  // of the window
constexpr float kTallFrameGrowth = 8;
constexpr int kFrameZ = 99;
constexpr float kFrameLift = 20;
constexpr float kNameBoxLift = 3;
constexpr float kNameDrop = 14;
// Read at three quarters size on a 1280x720 window: no smaller than this.
constexpr float kNameFontSize = 15;
constexpr Size kNameBox{200, 40};
constexpr Color3B kNameColour{200, 200, 200};
constexpr float kTankLift = 6;
constexpr float kBossScale = 2;
}  // namespace

MiniMap* MiniMap::layer(GameAi* director, Background* battlefield) {
    if (!director || !battlefield) return nullptr;
    return makeAutoreleased<MiniMap>(director, battlefield->container());
}

// Both pointers are plain ones that hold no reference, so the director and container must outlive
// the updates.
MiniMap::MiniMap(GameAi* director, ParallaxNode* container)
    : director_(director), container_(container) {
    setName("MiniMap");
    setTag(kTag);
    if (Director::instance().designSize().height >= kTallHeight) {
        scaleY_ = kTallScaleY;
        offsetY_ = kTallOffsetY;
    }
}

MiniMap::~MiniMap() = default;

void MiniMap::onEnter() {
    Layer::onEnter();
    if (!built_) built_ = build();
    // Updates use the box and frame without checking them, so they must not run after a failed
    // build. built_ then stays false and the next entry tries again.
    if (built_) scheduleUpdate();
}

void MiniMap::onExit() {
    unscheduleUpdate();
    clearIcons(plainIcons_);
    clearIcons(enemyIcons_);
    clearIcons(bombIcons_);
    Layer::onExit();
}

bool MiniMap::build() {
    const Size w = Director::instance().designSize();
    const bool tall = w.height >= kTallHeight;
    mapBox_ = Sprite::createWithSpriteFrameName("map_box.png");
    screenFrame_ = NineSliceSprite::createWithSpriteFrameName("map_screen.png");
    stageNameBox_ = Sprite::createWithSpriteFrameName("stageName_box.png");
    // Checked before the first addChild, so a missing sprite frame leaves no half-built map on the
    // layer.
    if (!mapBox_ || !screenFrame_ || !stageNameBox_) return false;

    mapBox_->setAnchorPoint({0, 1});
    // Truncated to whole units: on a window 1280 wide, 0.018 gives 23.04, which becomes 23.
    mapBox_->setPosition(std::trunc(kBoxX * w.width), std::trunc(kBoxY * w.height));
    mapBox_->setOpacity(0);
    addChild(mapBox_);
    mapBox_->runAction(FadeTo::create(kFadeInTime, 255));

    Size frame = screenFrame_->originalSize();
    if (tall) frame.height += kTallFrameGrowth;
    screenFrame_->setPreferredSize(frame);
    screenFrame_->setAnchorPoint({0, 1});
    // The anchor is the top-left corner, so y is the top edge; setting it to the frame's height
    // rests the bottom edge on the bottom of the box.
    screenFrame_->setPosition(1, frame.height);
    mapBox_->addChild(screenFrame_, kFrameZ);

    const Vec2 box = mapBox_->position();
    const Size boxSize = mapBox_->contentSize();
    // The box is also anchored at its top left: half the width is added to reach its middle and
    // the full height taken off to reach its bottom edge.
    stageNameBox_->setPosition(std::trunc(box.x + 0.5f * boxSize.width),
                               std::trunc(box.y - boxSize.height) + kNameBoxLift);
    addChild(stageNameBox_, 0, kStageNameBoxTag);

    stageName_ = Label::create("", GameFonts::kBold, kNameFontSize, kNameBox, TextAlignment::Center,
                               VerticalTextAlignment::Center);
    stageName_->setColor(kNameColour);
    stageName_->setPosition(stageNameBox_->position().x, stageNameBox_->position().y - kNameDrop);
    addChild(stageName_);
    setStageNameString();
    return true;
}

void MiniMap::setStageNameString() {
    if (!stageName_) return;
    char text[64];
    // snprintf cuts a long translation to 63 characters plus the terminator instead of overrunning
    // the buffer.
    std::snprintf(text, sizeof text, "%s %d", Texts::get(TEXT_HUD_STAGE), Data::LOAD(KEY_MISSION));
    stageName_->setString(text);
}

// The position is the box's centre, so half the height comes off: a centre at y 500 and a height
// of 40 give 480, before the conversion to world space.
Vec2 MiniMap::centerBottomInWorld() const {
    const Node* box = getChildByTag(kStageNameBoxTag);
    if (!box) return {0, 0};
    const Vec2 p = box->position();
    return convertToWorldSpace({p.x, p.y - 0.5f * box->contentSize().height});
}

float MiniMap::getBottomCenter() const {
    return stageName_ ? stageName_->position().x : 0;
}

float MiniMap::getBottomOffset() const {
    return stageName_ ? stageName_->position().y : 0;
}

// At the default scale a field point (300, 500) lands on (30, 50), or (30, 56) for a tank. In a
// tall window its y is 500 * 0.0812 + 4 = 44.6, or 50.6 for a tank.
Vec2 MiniMap::toBox(Vec2 field, bool tank) const {
    return {field.x * kScaleX, field.y * scaleY_ + offsetY_ + (tank ? kTankLift : 0)};
}

// --- every frame ---

void MiniMap::update(float /*dt*/) {
    followScreen();
    syncPlains();
    syncEnemies();
    syncBombs();
}

void MiniMap::followScreen() {
    if (!container_) return;
    // The container moves down as the view goes up the field, hence the minus: at y -300 and scale
    // 0.1 the frame's top edge stands 30 above its place for an unscrolled field.
    const float y =
        -container_->position().y * scaleY_ + screenFrame_->contentSize().height + kFrameLift;
    screenFrame_->setPosition(screenFrame_->position().x, y);
}

void MiniMap::matchCount(Icons& icons, int count, const char* frame) {
    while (static_cast<int>(icons.size()) < count) {
        Sprite* icon = Sprite::createWithSpriteFrameName(frame);
        // Leaves fewer icons than units, which is why the callers loop over the icons and not over
        // the director's list.
        if (!icon) return;
        mapBox_->addChild(icon, 0);
        icons.emplace_back(icon);
    }
    while (static_cast<int>(icons.size()) > count) {
        icons.front()->removeFromParent(true);
        icons.erase(icons.begin());
    }
}

void MiniMap::clearIcons(Icons& icons) {
    // The box stays alive between entries, so emptying the vector alone would leave the old dots
    // showing in it.
    for (const auto& icon : icons) icon->removeFromParent(true);
    icons.clear();
}

void MiniMap::syncPlains() {
    const auto& units = director_->plainList;
    matchCount(plainIcons_, units.size(), "map_plain.png");
    for (size_t i = 0; i < plainIcons_.size(); ++i) {
        plainIcons_[i]->setPosition(toBox(units.at(static_cast<int>(i))->position(), true));
    }
}

void MiniMap::syncEnemies() {
    const auto& units = director_->enemyList;
    matchCount(enemyIcons_, units.size(), "map_enemy.png");
    for (size_t i = 0; i < enemyIcons_.size(); ++i) {
        const Elements* unit = units.at(static_cast<int>(i));
        Sprite* icon = enemyIcons_[i].get();
        icon->setPosition(toBox(unit->position(), false));
        // Icons change owner when the list shrinks, so the scale is corrected both ways. If a boss
        // listed after a plain unit dies, the front icon goes and the boss's double-size one now
        // stands for the plain unit, so it must return to 1.
        if (unit->boss && icon->scale() < kBossScale) {
            icon->setScale(kBossScale);
        } else if (!unit->boss && icon->scale() > 1) {
            icon->setScale(1);
        }
    }
}

void MiniMap::syncBombs() {
    const auto& bombs = director_->bombList;
    matchCount(bombIcons_, bombs.size(), "map_bomb.png");
    for (size_t i = 0; i < bombIcons_.size(); ++i) {
        bombIcons_[i]->setPosition(toBox(bombs.at(static_cast<int>(i))->position(), false));
    }
}
