/*
 * Runs one tank order from press to delivery. Creation starts the bar's timer and enters the maker
 * and its bar in the director's lists; joining the scene makes the director line up the queue.
 * When the bar is full, buildCompleted delivers the tank and starts the fade, and anmEnd takes
 * both out of the lists. The director is a plain pointer and must outlive the maker.
 */
#include "game/screens/battle/PlainMaker.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/scene/ProgressTimer.h"
#include "game/battle/BagTables.h"
#include "game/battle/GameAi.h"
#include "game/data/Data.h"
#include "game/ui/Globals.h"

using namespace engine;

namespace {
constexpr float kIconShare = 0.6f;
constexpr Vec2 kIconAt{0.5f, 0.55f};
constexpr float kBarAtX = 0.5f, kBarAtY = 0.17f;
}  // namespace

PlainMaker* PlainMaker::makePlainWithAiAndId(GameAi* director, int kind) {
    return engine::autoreleasedIfInit(
        new PlainMaker(), [&](auto& maker) { return maker.initWithAiAndId(director, kind); });
}

bool PlainMaker::initWithAiAndId(GameAi* director, int kind) {
    if (!director || !setSpriteFrame("plain_progress_box.png")) return false;
    director_ = director;
    kind_ = kind;
    // A stored level outside 1 to 15 is pulled to the nearer end: 0 builds as 1 and 20 as 15.
    const int level = std::clamp(Data::GET_PLAIN_LEVEL(kind), 1, 15);
    const Size box = contentSize();
    icon_ = Globals::getPlainIcon(kind, level, {kIconShare * box.width, kIconShare * box.height});
    if (icon_) {
        icon_->setPosition(kIconAt.x * box.width, kIconAt.y * box.height);
        addChild(icon_);
    }
    Sprite* barImage = Sprite::createWithSpriteFrameName("plain_progress.png");
    if (!barImage) return false;
    bar_ = ProgressTimer::create(barImage);
    bar_->setType(ProgressTimer::Type::Bar);
    bar_->setMidpoint({0, 0.5f});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(0);
    bar_->setPosition(std::trunc(kBarAtX * box.width), std::trunc(kBarAtY * box.height) + 1);
    addChild(bar_);
    bar_->runAction(Sequence::create({
        ProgressFromTo::create(tankBuildTime(kind, level), 0, 100),
        CallFuncN::create(this, &PlainMaker::buildCompleted),
    }));
    // Listed only after the last failure return, so a maker that fails to build leaves no entry
    // behind.
    director_->makerList.add(this);
    director_->effectList.add(bar_);
    return true;
}

void PlainMaker::onEnter() {
    Sprite::onEnter();
    director_->makersAnm();
}

void PlainMaker::buildCompleted(Node* /*node*/) {
    if (completed_) return;
    completed_ = true;
    director_->createPlain(kind_);
    const auto fade = [] { return FadeTo::create(kFadeTime, 0); };
    if (icon_) icon_->runAction(fade());
    bar_->runAction(fade());
    runAction(Sequence::create({fade(), CallFuncND::create(this, &PlainMaker::anmEnd, nullptr)}));
}

void PlainMaker::anmEnd(Node* /*node*/, void* /*data*/) {
    // Leaving the list and the parent may drop the last references, so one is held to the end. The
    // list entry goes before makersAnm, which then lines up only the remaining makers.
    Ptr<PlainMaker> keep(this);
    director_->effectList.remove(bar_);
    director_->makerList.remove(this);
    director_->makersAnm();
    removeFromParent(true);
}
