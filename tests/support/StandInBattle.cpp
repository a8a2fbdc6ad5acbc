/*
 * Builds a battle from a plain map, a gold counter and a real `GameAi` director, and hooks them
 * together in one scene. The director is given the map when it is made and reaches the bag through
 * `StandInView`, which forwards gold, gem and pickup calls. The map finds the director the other
 * way round, by its tag among the scene's children, so guards are placed once both are in the
 * scene.
 */
#include "tests/support/StandInBattle.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/battle/GameAi.h"
#include "game/data/Data.h"
#include "game/units/Base.h"
#include "game/units/BattleView.h"
#include "game/units/FixedEnemy.h"
#include "game/units/XTrack.h"

namespace {
constexpr float kPlayerBaseY = 230;
constexpr float kEnemyBaseFromTop = 85;
constexpr float kMapLength = 3.1f;
constexpr float kTallMapLength = 3.11f;
constexpr int kTrackZ = 4;
constexpr int kMapZ = 0;
constexpr int kDirectorZ = 1;
constexpr int kBagZ = 2;

// The battle's view on the stand-in bar: gold and gems, nothing else shown.
class StandInView : public BattleView {
  public:
    explicit StandInView(StandInBag* bag) : bag_(bag) {}
    void showGold(int amount, bool withTip) override { bag_->setCurrentMoney(amount, withTip); }
    void showGems() override { bag_->flushGem(); }
    engine::Node* pickupTarget(int type) override { return bag_->icon(type); }

  private:
    engine::Ptr<StandInBag> bag_;
};
}  // namespace

StandInMap* StandInMap::create(int stage) {
    return engine::makeAutoreleased<StandInMap>(stage);
}

StandInMap::StandInMap(int stage) {
    const engine::Size d = engine::Director::instance().designSize();
    // Map length is a multiple of the design height: 1136 gives about 3533, which puts the enemy
    // base at y = 3448; 960 gives 2976 and y = 2891.
    const double length =
        (d.height >= 1136 ? kTallMapLength : kMapLength) * static_cast<double>(d.height);
    engine::Node* units = engine::Node::create();
    addChild(units, 5);
    units_ = units;
    XTrack* tracks = XTrack::create();
    addChild(tracks, kTrackZ);
    tracks_ = tracks;
    playerBase_ = Base_1::layer(stage);
    enemyBase_ = Base_2::layer(stage);
    // Without their art the bases are missing and the battle cannot end.
    if (playerBase_) {
        playerBase_->setPosition(0.5f * d.width, kPlayerBaseY);
        units_->addChild(playerBase_.get());
    }
    if (enemyBase_) {
        enemyBase_->setPosition(0.5f * d.width, static_cast<float>(length - kEnemyBaseFromTop));
        units_->addChild(enemyBase_.get());
    }
}

// Before the map has a parent, or when the scene holds no director, `ai` is null and is passed on
// as such. A `kind` below 1 becomes 1, and point (160, 200) lands at (320, 400).
void StandInMap::createFixedEnemy(int kind, engine::Vec2 point) {
    engine::Node* scene = parent();
    auto* ai = scene ? dynamic_cast<GameAi*>(scene->getChildByTag(GameAi::kTag)) : nullptr;
    FixedEnemy* guard = FixedEnemy::initWithCode(ai, kind < 1 ? 1 : kind, FixedEnemy::kMapLevel);
    if (!guard) return;
    guard->setPosition(2 * point.x, 2 * point.y);
    units_->addChild(guard);
}

Elements* StandInMap::playerBase() {
    return playerBase_.get();
}

Elements* StandInMap::enemyBase() {
    return enemyBase_.get();
}

StandInBag* StandInBag::create() {
    return engine::makeAutoreleased<StandInBag>();
}

StandInBag::StandInBag() {
    const engine::Size d = engine::Director::instance().designSize();
    goldIcon_ = engine::Node::create();
    goldIcon_->setPosition(0.2f * d.width, 40);
    addChild(goldIcon_);
    gemIcon_ = engine::Node::create();
    gemIcon_->setPosition(0.8f * d.width, 40);
    addChild(gemIcon_);
}

// `amount` is added to the total, not set as the new one: 5 without a tip, then 20 with one,
// leaves 25 gold and one tick.
void StandInBag::setCurrentMoney(int amount, bool withTip) {
    gold_ += amount;
    if (!withTip) ++goldTicks_;
}

Battle buildBattle(engine::Scene* scene, int stage) {
    // The mission is saved before the standard context is made; the map then takes its stage from
    // that context, not from `stage`.
    Data::SAVE(KEY_MISSION, Data::i2s(stage));
    return buildBattle(scene, BattleContext::standard());
}

Battle buildBattle(engine::Scene* scene, BattleContext context) {
    loadBattleAtlases();
    Battle b;
    // The map reads `context.stage` here, before the context is moved into the director below; the
    // other order would read a moved-from object.
    b.map = StandInMap::create(context.stage);
    b.bag = StandInBag::create();
    b.director = GameAi::layer(b.map, std::move(context));
    b.director->setView(std::make_unique<StandInView>(b.bag));
    scene->addChild(b.map, kMapZ);
    scene->addChild(b.bag, kBagZ);
    // `createFixedEnemy` looks the director up by this tag.
    scene->addChild(b.director, kDirectorZ, GameAi::kTag);
    return b;
}

// The director must be set; a missing bag counts as 0 gold.
BattleReport reportOf(const Battle& battle) {
    return reportOf(*battle.director, battle.bag ? battle.bag->gold() : 0);
}
