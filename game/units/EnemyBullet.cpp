/*
 * Moves and ends an enemy shot by its type. Entering the field sets a missile's countdown and
 * trail, or resolves a laser on the spot; other shots wait for update, which steers missiles at
 * their target and shells at their destination. Both finish alike: updates stop first, then come
 * damage, blast and removal.
 */
#include "game/units/EnemyBullet.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/ui/GameStyle.h"
#include "game/units/BattleSound.h"
#include "game/units/BulletTables.h"
#include "game/units/Elements.h"
#include "game/units/Move.h"
#include "game/units/UnitDirector.h"

namespace {
constexpr engine::Color3B kStreakColour = Palette::kSmoke;
constexpr float kStreakFade = 0.6f;
constexpr float kMissileTurn = 0.16f;
constexpr const char* kFlashFrame = "p_bullet_4_1.png";

// Drawn anew for each test, so two shots equally close may land on different frames.
float hitRadius(engine::Random& random) {
    return static_cast<float>(random.range(10, 28));
}
}  // namespace

bool EnemyBullet::censorDistance(const engine::Node* node, engine::Vec2 point, float radius) {
    // The bound is strict: an offset of (6, 8) squares to 100, which misses a radius of 10 but
    // meets 11. A null node is never close.
    return node && (node->position() - point).lengthSquared() < radius * radius;
}

void EnemyBullet::onEnter() {
    Bullets::onEnter();
    if (type == kEnemyMissile) {
        lifetime = kMissileLifetime;
        createStreak();
    } else if (type == kEnemyLaser) {
        // Held because createLight can end the shot while this call is still running.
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
    if (!censorDistance(this, destination, hitRadius(director->random()))) return;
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
    if (!target || target->dead)
        target = nearestTarget(opposingList, defaultTarget, position(), fieldHeight());
    if (target) Move::Track(this, target->position(), speed, kMissileTurn);
    if (streak) streak->setPosition(position());
    const bool arrived =
        target && censorDistance(this, target->position(), hitRadius(director->random()));
    // Tested before the decrement, so a missile that never arrives flies 80 updates down to 0 and
    // bursts in the 81st.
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
    // The trail is a child of the missile's parent, so it has to remove itself.
    streak->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kStreakFade), engine::RemoveSelf::create()}));
    streak = nullptr;
}

// The splash lands where the shot was fired, then the target takes the hit.
void EnemyBullet::createLight() {
    const bool flashed = strikeWithBeam(level, kFlashFrame, 0.12f);
    hurtTarget();
    if (!flashed) die();
}
