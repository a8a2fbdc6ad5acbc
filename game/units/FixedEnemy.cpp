/*
 * Builds a stationary guard and runs it from entry to death. The factory picks a class by code;
 * entering the field lists the guard and hangs its gun on the guard's parent. A call of fly spins
 * or aims the gun, attacks while the target is in range, then lets the gun drift home.
 * createBullet kicks that same gun back as it launches a shot, and die has to take the gun away
 * separately.
 */
#include "game/units/FixedEnemy.h"

#include <array>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/art/UnitArt.h"
#include "game/units/BattleMap.h"
#include "game/units/Bullets.h"
#include "game/units/DropItem.h"
#include "game/units/GuardKinds.h"
#include "game/units/GuardStats.h"
#include "game/units/Move.h"
#include "game/units/UnitDirector.h"
#include "game/units/UnitFactoryCodes.h"
#include "game/units/UnitStats.h"

namespace {

template <class T>
FixedEnemy* make() {
    return new T();
}

// By factory class: E_Fixed_1 .. E_Fixed_11 (index 0 is never chosen: other
// codes fall back to E_Fixed_1).
constexpr std::array<FixedEnemy* (*)(), 12> kClasses{
    make<E_Fixed_1>, make<E_Fixed_1>, make<E_Fixed_2>,  make<E_Fixed_3>,
    make<E_Fixed_4>, make<E_Fixed_5>, make<E_Fixed_6>,  make<E_Fixed_7>,
    make<E_Fixed_8>, make<E_Fixed_9>, make<E_Fixed_10>, make<E_Fixed_11>};

constexpr float kAimTolerance = 5;
constexpr int kGoldPiles = 2;
constexpr float kDieDelay = 0.3f;

}  // namespace

FixedEnemy* FixedEnemy::initWithCode(UnitDirector* ai, int code, int lv) {
    // guardClassFor must answer 0 to 11, because operator[] does not check the index.
    return engine::autoreleasedIfInit(kClasses[static_cast<size_t>(guardClassFor(code))](),
                                      [&](auto& g) { return g.initWithFrame(ai, code, lv); });
}

bool FixedEnemy::initWithFrame(UnitDirector* ai, int code, int lv) {
    // The gun stands beside the guard once it enters; its frame must exist now.
    if (!engine::SpriteFrameCache::instance().hasSpriteFrame(guardGunFrame(code))) {
        ENGINE_LOG_WARN("guard %d: gun frame %s missing", code, guardGunFrame(code).c_str());
        return false;
    }
    return initUnit(ai, true, code, lv, guardBodyFrame(code), "");
}

void FixedEnemy::upgrade(int newLevel) {
    level = newLevel;
    // The row is looked up by kind alone, so the new level does not change the numbers loaded
    // here.
    if (const auto stats = loadGuardStats(kind)) applyStats(*stats);
}

void FixedEnemy::onEnter() {
    Elements::onEnter();
    // The contains test keeps a guard that is already listed from being added twice.
    if (ownList && !ownList->contains(this)) ownList->add(this);
    gunSprite = engine::Sprite::createWithSpriteFrameName(guardGunFrame(kind));
    if (gunSprite && parent()) {
        gunSprite->setPosition(position());
        parent()->addChild(gunSprite.get(), zOrder() + 1);
    }
    gunIdleAngle = static_cast<float>(director->random().range(0, 360));
}

void FixedEnemy::fly() {
    if (!gunSprite) return;
    if (target) {
        if (targetDistanceSq() > range * range) {
            gunIdleAngle += kIdleSpin;
            if (gunIdleAngle >= 360) gunIdleAngle = 0;
            gunSprite->setRotation(gunIdleAngle);
        } else {
            // Each frame closes 6% of the angle left: from 0 towards 90 the gun turns 5.4 degrees,
            // then 5.076. It nears a heading ever more slowly, so rotateCensor accepts an error
            // below 5 degrees.
            Move::pointTo(gunSprite.get(), target->position(), kGunTurn);
            attack();
            engaged = true;
            // The idle spin resumes from the last aimed angle, so the gun does not jump when the
            // target leaves range. The gun is tested again because attack has run since the first
            // check.
            if (gunSprite) gunIdleAngle = gunSprite->rotation();
        }
    }
    driftGunHome();
}

void FixedEnemy::driftGunHome() {
    if (!gunSprite) return;
    const engine::Vec2 home = position();
    const engine::Vec2 offset = home - gunSprite->position();
    const float distance = offset.length();
    // Steps are 0.3 points and stop within 1 point of home, so the gun cannot overshoot and
    // jitter.
    if (distance > 1) gunSprite->setPosition(gunSprite->position() + offset * (kDrift / distance));
}

bool FixedEnemy::rotateCensor() {
    if (!target || !gunSprite) return false;
    const float f = Move::headingTo(gunSprite->position(), target->position());
    return std::fabs(gunSprite->rotation() - f) < kAimTolerance;
}

Bullets* FixedEnemy::createBullet(int offsetX, bool pushForward, float push, bool kick) {
    if (!target) return nullptr;
    const engine::Vec2 toTarget = target->position() - position();
    if (kick && gunSprite && toTarget.lengthSquared() > 0) {
        gunSprite->stopAllActions();
        // The kick is measured from the guard, not from the gun, so rapid shots do not add up.
        // With the target at offset (30, 40), the gun lands at (-2.4, -3.2). The length test above
        // prevents a division by zero.
        gunSprite->setPosition(position() - toTarget * (kKick / toTarget.length()));
    }
    Bullets* b = Bullets::initWithCodeAndLv(this, target.get());
    if (!b) return nullptr;
    if (gunSprite) b->setRotation(gunSprite->rotation());
    engine::Vec2 p{position().x + static_cast<float>(offsetX), position().y};
    if (pushForward) {
        // The angle is taken from the shifted muzzle, so shots with opposite offsets converge on
        // the target.
        const double a = std::atan2(target->position().y - p.y, target->position().x - p.x);
        p += engine::Vec2{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))} * push;
    }
    // Placed before addChild, since a projectile's onEnter may read its position, as P_Bullet_3's
    // does.
    b->setPosition(p);
    if (director && director->map() && director->map()->unitLayer()) {
        director->map()->unitLayer()->addChild(b, zOrder() - 1);
    }
    return b;
}

void FixedEnemy::die() {
    engine::Ptr<FixedEnemy> keep(this);
    explodeDead();
    if (gunSprite) gunSprite->removeFromParent(true);
    gunSprite = nullptr;
    scheduleOnce(&Elements::dieEndLater, kDieDelay);
    if (!director) return;
    director->setKillCount(1);
    dropItem();
}

void FixedEnemy::dropItem() {
    const auto row = guardTableRow(kind);
    // A kind without a table row drops nothing.
    if (!row) return;
    DropItem::dropPiles(director, position(), row->goldDropTotal, row->gemDropBase, kGoldPiles);
}
