/*
 * Makes pickups, runs their flight and pays them out. Entering the scene starts the scatter and
 * puts the pickup on the director's bulletList; update then counts down the delay, homes on the
 * icon and hands over to credit, which takes it off the list before paying. The director is held
 * as a plain pointer, so it must outlive its pickups.
 */
#include "game/units/DropItem.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/units/BattleMap.h"
#include "game/units/BattleView.h"
#include "game/units/UnitDirector.h"

namespace {

constexpr float kScatter = 60;
constexpr float kScatterTime = 1;
constexpr float kScale = 0.6f;
constexpr int kFirstPileDelay = 40;
constexpr int kPileDelayStep = 12;

// Indexed by TypeDrop, so the order must follow the enum; initWithCount checks the type before it
// looks here.
constexpr const char* kFrames[] = {"icon_stone.png", "icon_gem.png"};

}  // namespace

DropItem* DropItem::dropWithCount(int type, int amount, UnitDirector* director, int delay) {
    return engine::autoreleasedIfInit(
        new DropItem(), [&](auto& d) { return d.initWithCount(type, amount, director, delay); });
}

void DropItem::dropPiles(UnitDirector* director, engine::Vec2 at, int goldTotal, int gemBase,
                         int minPiles) {
    engine::Node* layer = director && director->map() ? director->map()->unitLayer() : nullptr;
    if (!layer) return;
    auto& random = director->random();
    const auto drop = [&](int type, int perPile, int piles) {
        for (int i = 0; i < piles; ++i) {
            // The cast cuts towards zero: a pile of 55 varies by up to 5 either way, a pile of 9
            // not at all.
            const int spread = static_cast<int>(random.range(-0.1 * perPile, 0.1 * perPile));
            DropItem* d = dropWithCount(type, perPile + spread, director,
                                        kFirstPileDelay + kPileDelayStep * i);
            if (!d) continue;
            d->setPosition(at);
            layer->addChild(d);
        }
    };
    // minPiles must be at least 1, as n divides the total. The remainder is dropped: 100 gold in 3
    // piles gives 33 each before the spread.
    const int n = static_cast<int>(random.range(minPiles, minPiles + 2));
    drop(kDropGold, goldTotal / n, n);
    const int m = static_cast<int>(random.range(minPiles, minPiles + 2));
    drop(kDropGem, gemBase / m / 2, m);
}

bool DropItem::initWithCount(int type, int amount, UnitDirector* director, int delay) {
    if (!director || (type != kDropGold && type != kDropGem)) return false;
    if (!setSpriteFrame(kFrames[type])) return false;
    type_ = type;
    amount_ = amount;
    director_ = director;
    icon_ = director->view().pickupTarget(type);
    delay_ = delay != 0 ? delay : static_cast<int>(50 + director->random().uniform() * 30);
    spin_ = static_cast<float>(director->visualRandom().uniform() * 8 - 4);
    setScale(kScale);
    scheduleUpdate();
    return true;
}

void DropItem::onEnter() {
    engine::Sprite::onEnter();
    auto& random = director_->random();
    const float dx = static_cast<float>(random.range(-kScatter, kScatter));
    const float dy = static_cast<float>(random.range(-kScatter, kScatter));
    // The scatter goal is taken from the current position, so a pickup must be placed before it is
    // added to a parent.
    runAction(engine::EaseExponentialOut::create(
        engine::MoveTo::create(kScatterTime, position() + engine::Vec2{dx, dy})));
    director_->bulletList.add(this);
}

void DropItem::update(float /*dt*/) {
    setRotation(rotation() + spin_);
    if (delay_ >= 1) {
        --delay_;
        return;
    }
    const engine::Vec2 p = parent() ? parent()->convertToWorldSpace(position()) : position();
    // The icon hangs under another parent, hence world coordinates. With no icon the goal is the
    // pickup's own place, and it is credited there at once.
    const engine::Vec2 t =
        icon_ && icon_->parent() ? icon_->parent()->convertToWorldSpace(icon_->position()) : p;
    // Closes 14 % of the gap a frame: from 100 points away it comes within the 16-point arrival
    // distance on the 13th step.
    const engine::Vec2 moved = p - (p - t) * kHomingFraction;
    setPosition(parent() ? parent()->convertToNodeSpace(moved) : moved);
    if ((moved - t).lengthSquared() < kArrivalDistanceSq) credit();
}

void DropItem::credit() {
    // Leaving the list and the parent may release the last other references, and the members are
    // still read below.
    engine::Ptr<DropItem> keep(this);
    director_->bulletList.remove(this);
    unscheduleUpdate();
    removeFromParent(true);
    if (type_ == kDropGold) {
        director_->addGold(amount_, true);
        return;
    }
    const SaveData save = director_->save();
    save.add(KEY_GEMS, amount_);
    save.flush();
    director_->view().showGems();
}
