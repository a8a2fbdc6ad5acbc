/*
 * Flies a homing missile through a leap, a hunt and a blast. onEnter lights the flame and starts
 * the sideways leap with per-frame updates off; anmEnd adds the trail and turns them on. From then
 * on update steers at the nearest target until something is reached or the lifetime runs out.
 * explode deals the damage, hides the missile and leaves dieEnd to clear up after a short delay.
 */
#include "game/units/P_Bullet_3.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/base/Random.h"
#include "game/ui/GameStyle.h"
#include "game/units/BattleSound.h"
#include "game/units/Elements.h"
#include "game/units/Explode.h"
#include "game/units/Move.h"
#include "game/units/UnitDirector.h"

namespace {

constexpr engine::Color3B kBlastColour{255, 150, 0};
constexpr engine::Color3B kStreakColour = Palette::kSmoke;
constexpr float kFlameFrameTime = 0.06f;
constexpr int kFlameZ = 99;
constexpr float kAcceleration = 0.1f;
constexpr float kTurn = 0.2f;
constexpr double kFarthestHit = 28;

}  // namespace

float P_Bullet_3::blastRadius(int level) {
    // Level 5 gives 75; the cap of 120 is reached at level 20.
    return std::min(60.0f + 3.0f * static_cast<float>(level), 120.0f);
}

int P_Bullet_3::chooseLeapSide() const {
    // A paired missile reads its side from the shooter's opacity: 254 or more means left, anything
    // lower, or no shooter, means right.
    if (level >= kPairedLevel) return shooter && shooter->opacity() > 253 ? -1 : 1;
    return director->random().uniform() > 0.5 ? -1 : 1;
}

void P_Bullet_3::onEnter() {
    Bullets::onEnter();
    lifetime = kLifetime;
    if (engine::Sprite* f = engine::Sprite::createWithSpriteFrameName("plainFire_0.png")) {
        engine::Animation* burn = engine::Animation::createWithFrameNames(
            {"plainFire_0.png", "plainFire_1.png"}, kFlameFrameTime);
        f->runAction(engine::RepeatForever::create(engine::Animate::create(burn)));
        f->setPosition(contentSize().width * 0.5f, contentSize().height * 0.2f - 6);
        f->setScale(0.3f);
        f->setBlendFunc(engine::BlendFunc::additive());
        addChild(f, kFlameZ);
        // A plain pointer: the child list keeps the sprite alive, so dieEnd must clear this when
        // it removes the flame.
        flame = f;
    }
    Move::pointTo(this, destination, 0);
    auto& random = director->random();
    leapSide_ = chooseLeapSide();
    const float u = static_cast<float>(random.range(36, 66));
    const float v = static_cast<float>(random.range(-20, 20));
    const engine::Vec2 leapTo{position().x + static_cast<float>(leapSide_) * u, position().y + v};
    // With updates off, the leap uses up no lifetime and the homing cannot pull against the MoveTo
    // action.
    unscheduleUpdate();
    registerEffect(this);
    runAction(engine::Sequence::create(
        {engine::EaseSineOut::create(engine::MoveTo::create(kLeapTime, leapTo)),
         engine::CallFunc::create(this, &P_Bullet_3::anmEnd)}));
}

void P_Bullet_3::anmEnd() {
    if (flame) {
        flame->runAction(engine::ScaleTo::create(0.5f, 0.3f + 0.05f * static_cast<float>(level)));
    }
    streak = engine::MotionStreak::create(0.6f, 2, 12, kStreakColour, "plist/streak.png");
    streak->setPosition(position());
    // The trail hangs on the parent, not on the missile, so update has to move it along and dieEnd
    // has to remove it.
    if (parent()) parent()->addChild(streak.get(), zOrder() - 1);
    unregisterEffect(this);
    currentSpeed = 0;
    scheduleUpdate();
}

void P_Bullet_3::update(float /*dt*/) {
    // Speed grows by 0.1 a frame from 0, so a top speed of 4 takes about 40 frames.
    if (currentSpeed < speed) currentSpeed += kAcceleration;
    if (streak) streak->setPosition(position());
    target = nearestTarget(opposingList, defaultTarget, position(), fieldHeight());
    // A fifth of the remaining angle is turned per frame: 50 degrees off turns 10, then 8. Without
    // a target the missile stays put while its lifetime still runs down.
    if (target) Move::Track(this, target->position(), currentSpeed, kTurn);
    if (reachedSomething()) {
        explode();
        // explode has no guard of its own against a second call, so a hit on the last frame must
        // not fall through to the lifetime check.
        return;
    }
    // The old value is compared, so a count of 120 ends on the 120th update.
    if (lifetime-- <= 1) explode();
}

bool P_Bullet_3::reachedSomething() {
    auto& random = director->random();
    const engine::Vec2 p = position();
    // The hit radius is drawn afresh for every unit, but it never reaches 28:
    // a unit that far away is missed whatever the draw, so it takes none.
    const auto closerThanHitRadius = [&](const Elements& unit) {
        const float d2 = (unit.position() - p).lengthSquared();
        if (d2 >= kFarthestHit * kFarthestHit) return false;
        // At 20 points d2 is 400: a draw of 18 (324) misses, one of 25 (625) hits. Anything closer
        // than 10 is hit whatever the draw.
        const double r = random.range(10, kFarthestHit);
        return d2 < r * r;
    };
    if (opposingList && opposingList->crowdIsExact()) {
        // Only those within the farthest hit draw a radius: ask the mirror.
        bool hit = false;
        constexpr float kFarthest2 = static_cast<float>(kFarthestHit * kFarthestHit);
        opposingList->crowd().visitWithin(p, kFarthest2, [&](size_t i) {
            // Overwriting hit is sound only because returning false ends the visit at the first
            // success.
            hit = closerThanHitRadius(*opposingList->at(static_cast<int>(i)));
            return !hit;
        });
        if (hit) return true;
    } else if (opposingList) {
        for (const auto& unit : *opposingList) {
            if (closerThanHitRadius(*unit)) return true;
        }
    }
    return defaultTarget && closerThanHitRadius(*defaultTarget);
}

void P_Bullet_3::explode() {
    // Holds a reference so the missile outlives the calls below, even if one of them drops the
    // last other reference.
    engine::Ptr<P_Bullet_3> keep(this);
    unscheduleUpdate();
    bomb();
    hurt();
    playBattleEffect("sound/bullet_missile_bomb.mp3");
    setVisible(false);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kLinger), engine::CallFunc::create(this, &P_Bullet_3::dieEnd)}));
}

void P_Bullet_3::bomb() {
    // Level 5 draws at scale 0.8. Unlike the splash radius, this scale has no cap.
    Explode* e = explodeHere("explode_C", 20, 0.3f + 0.1f * static_cast<float>(level));
    if (!e) return;
    e->setColor(kBlastColour);
    e->setBlendFunc(engine::BlendFunc::additive());
}

void P_Bullet_3::hurt() {
    splash(blastRadius(level), true);
}

void P_Bullet_3::dieEnd() {
    engine::Ptr<P_Bullet_3> keep(this);
    if (streak) streak->removeFromParent(true);
    streak = nullptr;
    if (flame) flame->removeFromParent(true);
    flame = nullptr;
    die();
}
