#include "game/units/EnemyBullet.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/units/BattleSound.h"
#include "game/units/BulletTables.h"
#include "game/units/Elements.h"
#include "game/units/Light.h"
#include "game/units/Move.h"

namespace {
constexpr engine::Color3B kStreakColour{155, 155, 155};
constexpr float kStreakFade = 0.6f;
constexpr float kMissileTurn = 0.16f;
constexpr const char* kFlashFrame = "p_bullet_4_1.png";

float hitRadius() {
    return static_cast<float>(engine::Random::game().range(10, 28));
}
}  // namespace

bool EnemyBullet::censorDistance(const engine::Node* node, engine::Vec2 point, float radius) {
    return node && (node->position() - point).lengthSquared() < radius * radius;
}

void EnemyBullet::onEnter() {
    Bullets::onEnter();
    if (type == kEnemyMissile) {
        lifetime = kMissileLifetime;
        createStreak();
    } else if (type == kEnemyLaser) {
        engine::Ptr<EnemyBullet> keep(this);
        unscheduleUpdate();
        createLight();
    }
}

void EnemyBullet::update(float /*dt*/) {
    if (type == kEnemyMissile) {
        flyMissile();
    } else {
        flyShell();
    }
}

void EnemyBullet::flyShell() {
    Move::Track(this, destination, speed, 0);
    if (!censorDistance(this, destination, hitRadius())) return;
    engine::Ptr<EnemyBullet> keep(this);
    unscheduleUpdate();
    hurt();
    bomb();
    vanish();
}

void EnemyBullet::createStreak() {
    streak = engine::MotionStreak::create(kStreakFade, 2, 12, kStreakColour, "plist/streak.png");
    streak->setPosition(position());
    if (parent()) parent()->addChild(streak.get(), zOrder() - 1);
}

void EnemyBullet::flyMissile() {
    if (!target || target->dead) target = nearestTarget(opposingList, defaultTarget, position());
    if (target) Move::Track(this, target->position(), speed, kMissileTurn);
    if (streak) streak->setPosition(position());
    const bool arrived = target && censorDistance(this, target->position(), hitRadius());
    if (arrived || lifetime < 1) {
        burst();
        return;
    }
    --lifetime;
}

void EnemyBullet::burst() {
    engine::Ptr<EnemyBullet> keep(this);
    unscheduleUpdate();
    hurt();
    bomb();
    playBattleEffect("sound/bullet_missile_bomb_enemy.mp3");
    dropStreak();
    die();
}

// The trail fades out where it lies instead of vanishing with the missile.
void EnemyBullet::dropStreak() {
    if (!streak) return;
    streak->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kStreakFade), engine::RemoveSelf::create()}));
    streak = nullptr;
}

void EnemyBullet::createLight() {
    const engine::Color3B colour = laserColour(level);
    const float lv = static_cast<float>(level);
    beam = Light::lightWithPoint(imageName, target.get(), colour);
    if (beam && parent()) {
        beam->setPosition(position());
        beam->setScaleX(0.2f + 0.08f * lv);
        parent()->addChild(beam.get(), zOrder());
    }
    hurt();
    flash = engine::Sprite::createWithSpriteFrameName(kFlashFrame);
    if (flash && parent()) {
        flash->setPosition(destination);
        flash->setColor(colour);
        flash->setBlendFunc(engine::BlendFunc::additive());
        flash->setScale(0.2f + 0.12f * lv);
        flash->setRotation(static_cast<float>(engine::Random::visual().range(0, 360)));
        parent()->addChild(flash.get(), zOrder());
        registerEffect(flash.get());
        flash->runAction(
            engine::Sequence::create({engine::FadeTo::create(kFlashFade, 0),
                                      engine::CallFunc::create(this, &EnemyBullet::anmEnd)}));
    }
    lightHurt();
    if (!flash) die();
}

void EnemyBullet::lightHurt() {
    if (target && !target->dead) target->setLife(attackPower, false);
}

void EnemyBullet::anmEnd() {
    engine::Ptr<EnemyBullet> keep(this);
    if (flash) {
        unregisterEffect(flash.get());
        flash->removeFromParent(true);
        flash = nullptr;
    }
    beam = nullptr;
    die();
}
