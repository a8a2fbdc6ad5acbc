/*
 * Plays the stage title as a chain in which one step starts the next. init builds the backdrop,
 * the folded box and its label and sets the first timer; anmStart unfolds the box, interval1
 * waits, interval2 folds it, and fadeOut clears the backdrop and starts the battle. Timers and
 * actions need the layer in a running scene, so nothing moves until it is added. The battle starts
 * after 0.4 + 0.2 + 0.8 + 0.15 = 1.55 seconds.
 */
#include "game/screens/battle/MissionTitle.h"

#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/data/Data.h"
#include "game/screens/battle/BattleScene.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Texts.h"

using namespace engine;

namespace {
constexpr Color4B kDim{0, 0, 0, 120};
constexpr Color3B kTextColour{200, 200, 200};
constexpr float kTitleY = 0.6f;  // of the window height
constexpr int kBoxZ = 200;
constexpr float kFontSize = 30;
constexpr float kLabelHeight = 40;
constexpr float kLabelDrop = 2;
}  // namespace

// Returns null when the box's frame is missing, so the caller has to check before adding it.
MissionTitle* MissionTitle::layer() {
    auto* title = makeAutoreleased<MissionTitle>();
    return title->init() ? title : nullptr;
}

bool MissionTitle::init() {
    setName("MissionTitle");
    const Size w = Director::instance().designSize();
    titleHeight_ = kTitleY * w.height;
    backdrop_ = ColorLayer::create(kDim, w.width, w.height);
    addChild(backdrop_);
    box_ = Sprite::createWithSpriteFrameName("titleBox.png");
    if (!box_) return false;
    box_->setPosition(0.5f * w.width, titleHeight_);
    box_->setScaleY(0);
    addChild(box_, kBoxZ);
    char text[64];
    std::snprintf(text, sizeof text, "%s - %d", Texts::get(TEXT_HUD_STAGE),
                  Data::LOAD(KEY_MISSION));
    label_ = Label::create(text, GameFonts::kBold, kFontSize, {w.width, kLabelHeight},
                           TextAlignment::Center, VerticalTextAlignment::Center);
    label_->setColor(kTextColour);
    const Size b = box_->contentSize();
    label_->setPosition(0.5f * b.width, 0.5f * b.height - kLabelDrop);
    // As a child of the box the label folds and unfolds with it, and its position is in the box's
    // own coordinates.
    box_->addChild(label_);
    scheduleOnce(&MissionTitle::anmStart, kGrowDelay);
    return true;
}

void MissionTitle::anmStart(float /*dt*/) {
    unschedule(&MissionTitle::anmStart);
    box_->runAction(Sequence::create({
        EaseBackOut::create(ScaleTo::create(kGrowTime, 1, 1)),
        CallFunc::create(this, &MissionTitle::interval1),
    }));
}

void MissionTitle::interval1() {
    // Clearing a pending timer first keeps the fold from being scheduled twice.
    unschedule(&MissionTitle::interval2);
    scheduleOnce(&MissionTitle::interval2, kShownTime);
}

void MissionTitle::interval2(float /*dt*/) {
    unschedule(&MissionTitle::interval2);
    box_->runAction(Sequence::create({
        EaseBackOut::create(ScaleTo::create(kShrinkTime, 1, 0)),
        CallFunc::create(this, &MissionTitle::fadeOut),
    }));
}

void MissionTitle::fadeOut() {
    backdrop_->runAction(Sequence::create({
        FadeTo::create(kFadeTime, 0),
        CallFunc::create(this, &MissionTitle::removeThis),
    }));
    // Under any other running scene the cast gives null, and the title just fades out.
    if (auto* battle = dynamic_cast<BattleScene*>(Director::instance().runningScene())) {
        battle->gameStart();
    }
}

void MissionTitle::removeThis() {
    removeFromParent(true);
}
