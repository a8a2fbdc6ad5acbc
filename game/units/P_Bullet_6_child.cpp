/*
 * Flies one missile that brakes, turns round into acceleration and homes on its target. initBullet
 * copies what it needs from the shooter and lists the missile with the director; onEnter records
 * the launch point and adds a trail. update keeps one target until it dies, then looks for the
 * nearest. explode runs once, deals the splash and schedules dieEnd, which removes trail and
 * missile.
 */
#include "game/units/P_Bullet_6_child.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/ui/GameStyle.h"
#include "game/units/BattleMap.h"
#include "game/units/BattleSound.h"
#include "game/units/BulletTables.h"
#include "game/units/Bullets.h"
#include "game/units/Elements.h"
#include "game/units/Explode.h"
#include "game/units/Move.h"
#include "game/units/UnitDirector.h"

namespace {

constexpr engine::Color3B kStreakColour = Palette::kSmoke;
constexpr float kSpeedStep = 0.2f;
// Below this the missile stops braking and starts to accelerate.
constexpr float kTurnaroundSpeed = 4;
constexpr float kTurnPerSpeed = 0.04f;
constexpr double kPi = 3.14159265358979323846;

}  // namespace

P_Bullet_6_child::P_Bullet_6_child() = default;
P_Bullet_6_child::~P_Bullet_6_child() = default;

P_Bullet_6_child* P_Bullet_6_child::bullet(Elements* shooter, const std::string& imageName,
                                           float speed, int attack, Elements* target) {
    return engine::autoreleasedIfInit(new P_Bullet_6_child(), [&](auto& m) {
        return m.initBullet(shooter, imageName, speed, attack, target);
    });
}

bool P_Bullet_6_child::initBullet(Elements* s, const std::string& imageName, float speed,
                                  int attack, Elements* t) {
    // update uses the director unchecked, so a shooter without one is refused here.
    if (!s || !s->director || !setSpriteFrame(imageName)) return false;
    shooter = s;
    director = s->director;
    opposingList = s->opposingList;
    defaultTarget = s->defaultTarget;
    level = s->level;
    target = t;
    attackPower = attack;
    maxSpeed = speed;
    currentSpeed = 0;
    setBlendFunc(engine::BlendFunc::additive());
    if (director) director->bulletList.add(this);
    scheduleUpdate();
    return true;
}

void P_Bullet_6_child::onEnter() {
    engine::Sprite::onEnter();
    lifetime = kLifetime;
    // The launch point is taken on entry, so the caller must position the missile before adding
    // it; hurt passes this point on with the splash.
    origin = position();
    setAnchorPoint({0.5f, 0.8f});
    const engine::Color3B colour = superMissileColour(level);
    setColor(colour);
    streak = engine::MotionStreak::create(0.4f, 4, 8, kStreakColour, "plist/streak.png");
    streak->setColor(colour);
    streak->setPosition(position());
    engine::Node* layer = director && director->map() ? director->map()->unitLayer() : parent();
    if (layer) layer->addChild(streak.get(), zOrder() - 1);
}

void P_Bullet_6_child::onExit() {
    // Covers a missile that leaves the field without exploding; explode takes its own entry out
    // earlier.
    if (director) director->bulletList.remove(this);
    engine::Sprite::onExit();
}

void P_Bullet_6_child::update(float /*dt*/) {
    if (!accelerating) {
        currentSpeed -= kSpeedStep;
        // From a speed of 5, braking lasts about six updates. Left at the initial 0, the first
        // update already falls below 4 and ends it.
        if (currentSpeed < kTurnaroundSpeed) accelerating = true;
    } else if (currentSpeed < maxSpeed) {
        // The test comes before the step, so the speed can end up to 0.2 above maxSpeed.
        currentSpeed += kSpeedStep;
    }
    if (!target || target->dead) {
        target = Bullets::nearestTarget(opposingList, defaultTarget, position(),
                                        director->designSize().height);
        // A lost target costs the missile its speed. While none is found this repeats every
        // update, and the missile hangs in place until its lifetime ends.
        currentSpeed = 1;
    }
    if (streak) streak->setPosition(position());
    if (target) {
        // Faster missiles turn harder: speed 5 closes 0.2 of the remaining angle per update, speed
        // 10 closes 0.4.
        Move::pointTo(this, target->position(), currentSpeed * kTurnPerSpeed);
        const double r = rotation() * kPi / 180.0;
        setPosition(static_cast<float>(position().x + std::sin(r) * currentSpeed),
                    static_cast<float>(position().y + std::cos(r) * currentSpeed));
    }
    --lifetime;
    const double hit = director->random().range(10, 28);
    // Only the current target is tested, so the missile flies past other units, though its splash
    // is handed the whole opposing list.
    const bool arrived = target && hit * hit > (target->position() - position()).lengthSquared();
    if (arrived || lifetime <= 0) explode();
}

void P_Bullet_6_child::explode() {
    // Keeps damage, sound and the delayed removal from happening twice.
    if (exploded_) return;
    exploded_ = true;
    engine::Ptr<P_Bullet_6_child> keep(this);
    unscheduleUpdate();
    // Unlisted at once, although the hidden missile stays in the tree until dieEnd.
    if (director) director->bulletList.remove(this);
    playBattleEffect("sound/bullet_6_end.mp3");
    bomb();
    hurt();
    setVisible(false);
    runAction(
        engine::Sequence::create({engine::DelayTime::create(Bullets::kLinger),
                                  engine::CallFunc::create(this, &P_Bullet_6_child::dieEnd)}));
}

void P_Bullet_6_child::bomb() {
    Explode* e = Explode::explodeWithName("explode_A", 16, director, true);
    if (!e) return;
    // Level 5 gives a scale of 0.6.
    e->setScale(0.4f + 0.04f * static_cast<float>(level));
    e->setPosition(position());
    if (parent()) parent()->addChild(e);
}

void P_Bullet_6_child::hurt() {
    Bullets::splashAt(opposingList, defaultTarget, position(), Bullets::kSplashRadius, attackPower,
                      true, origin);
}

void P_Bullet_6_child::dieEnd() {
    engine::Ptr<P_Bullet_6_child> keep(this);
    // The trail sits on the unit layer, or on the parent when there is no map, so removing the
    // missile would not take it along.
    if (streak) streak->removeFromParent(true);
    streak = nullptr;
    removeFromParent(true);
}
