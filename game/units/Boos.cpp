/*
 * Builds a mission's boss and gives it what differs from an ordinary unit. The code selects a
 * class, `initWithFrame` marks it as a boss and sets up its body and optional gun, and `upgrade`
 * rolls its stats from the director's random generator. On death it reports a big kill before the
 * common death runs, and its loot comes from the boss table.
 */
#include "game/units/Boos.h"

#include <array>

#include "engine/scene/SpriteFrameCache.h"
#include "game/art/UnitArt.h"
#include "game/units/BattleMap.h"
#include "game/units/BossKinds.h"
#include "game/units/BossStats.h"
#include "game/units/DropItem.h"
#include "game/units/UnitDirector.h"
#include "game/units/UnitFactoryCodes.h"
#include "game/units/UnitKinds.h"
#include "game/units/UnitStats.h"

namespace {

constexpr int kGoldPiles = 3;

template <class T>
Boos* make() {
    return new T();
}

// By factory class: the family's own class, then Boos_1 .. Boos_10.
constexpr std::array<Boos* (*)(), 11> kClasses{
    make<Boos>,   make<Boos_1>, make<Boos_2>, make<Boos_3>, make<Boos_4>, make<Boos_5>,
    make<Boos_6>, make<Boos_7>, make<Boos_8>, make<Boos_9>, make<Boos_10>};

}  // namespace

Boos* Boos::initWithCode(UnitDirector* ai, int code) {
    // The array index is unchecked, so `bossClassFor` has to stay within 0 to 10.
    return engine::autoreleasedIfInit(kClasses[static_cast<size_t>(bossClassFor(code))](),
                                      [&](auto& b) { return b.initWithFrame(ai, code); });
}

bool Boos::initWithFrame(UnitDirector* ai, int code) {
    boss = true;
    enemy = true;
    // Bosses without a gun frame aim with their whole body.
    const std::string gunFrame = bossGunFrame(code).value_or("");
    // A gun frame that is named but not loaded counts as no gun.
    const bool hasGun =
        !gunFrame.empty() && engine::SpriteFrameCache::instance().hasSpriteFrame(gunFrame);
    if (!initUnit(ai, true, code, BOSS_LEVEL, bossBodyFrame(code), hasGun ? gunFrame : "")) {
        return false;
    }
    // `Bullets::initWithTarget` passes this prefix to `shotFrame` when choosing a shot's picture.
    sidePrefix.assign(1, 'b');
    return true;
}

void Boos::upgrade(int newLevel) {
    level = newLevel;
    // The level plays no part in the lookup, and each call rolls again: a table life of 1000 may
    // come out anywhere from 900 to 1100.
    if (const auto stats = loadBossStats(kind, director->random())) applyStats(*stats);
}

// Splash hits call this after taking life, so a boss is hurt but stays put.
void Boos::hitAnm(engine::Vec2 /*from*/, float /*force*/) {}

void Boos::die() {
    if (director) director->setKillBigCount(1);
    Elements::die();
}

void Boos::dropItem() {
    const auto row = bossTableRow(kind);
    if (!row) return;
    DropItem::dropPiles(director, position(), row->goldDropTotal, row->gemDropBase, kGoldPiles);
}
