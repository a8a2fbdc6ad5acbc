/*
 * Shared behaviour of the units of both sides, from set-up to removal. Each frame update picks a
 * target, eases the gun back from recoil and lets fly decide whether to drive, aim or fire; attack
 * turns a finished aim into a bullet. Damage comes in through setLife, which leads to die and,
 * after a short delay, dieEnd. The steps talk through members: target and engaged steer the
 * search, aimed gates the shot, attackCooldown spaces the shots. initUnit has to succeed first,
 * since it sets the director, the two side lists and the stats the rest relies on.
 */
#include "game/units/Elements.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/units/BattleMap.h"
#include "game/units/BattleSound.h"
#include "game/units/Bullets.h"
#include "game/units/DropItem.h"
#include "game/units/EnemyStats.h"
#include "game/units/Explode.h"
#include "game/units/FirePatterns.h"
#include "game/units/Move.h"
#include "game/units/UnitDirector.h"
#include "game/units/UnitStats.h"
#include "game/units/XTrack.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kTurnFraction = 0.05f;
// Fraction of the remaining angle the gun closes on each call, so it slows as it nears its
// heading.
constexpr float kGunTurn = 0.14f;
constexpr float kAimTolerance = 5;
constexpr float kNudge = 0.2f;
// Share of maxSpeed gained or lost per frame: about 25 frames from rest to full speed.
constexpr float kAcceleration = 0.04f;
constexpr int kCooldownFloor = -100;
constexpr float kDieDelay = 0.3f;

}  // namespace

// The random part spreads the target searches of a crowd over different frames.
int retargetDelay(engine::Random& random) {
    return 4 + random.intInRange(0, 7);
}

constexpr uint8_t kLifeBackingOpacity = 190;
constexpr float kBossBarScaleX = 2.0f, kBossBarScaleY = 1.6f;
constexpr int kBossAuraTag = 7301;
constexpr uint8_t kBossAuraLow = 90, kBossAuraHigh = 190;
constexpr float kBossAuraPulse = 0.6f;

// Null when the frame image is missing, so users of lifeBar test it first.
engine::ProgressTimer* makeLifeBar(const std::string& frameName) {
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!frame) return nullptr;
    engine::ProgressTimer* bar = engine::ProgressTimer::create(frame);
    bar->setType(engine::ProgressTimer::Type::Bar);
    // Empties from the right, as a life bar reads.
    bar->setMidpoint({0, 0.5f});
    // Lets the percentage change the width and leaves the height alone.
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(100);
    // A dark backing a little larger than the bar, drawn behind it, so the part a unit
    // has lost reads as empty against any ground.
    if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(frameName)) {
        const engine::Size size = frame->contentSize();
        back->setColor({0, 0, 0});
        back->setOpacity(kLifeBackingOpacity);
        // Adds 2 points to each dimension, one on every side: a 50-point bar gets a backing scaled
        // by 52 / 50 = 1.04.
        back->setScale((size.width + 2) / size.width, (size.height + 2) / size.height);
        back->setPosition(size.width * 0.5f, size.height * 0.5f);
        bar->addChild(back, -1);
    }
    return bar;
}

Elements::Elements() = default;
Elements::~Elements() = default;

// The director and both images are checked before any unit state is set, so a failure leaves no
// half-configured unit. The gun is attached late because its rest point is the middle of the body,
// whose size is known after setSpriteFrame.
bool Elements::initUnit(UnitDirector* ai, bool enemySide, int unitKind, int unitLevel,
                        const std::string& body, const std::string& gunFrame) {
    if (!ai) return false;
    // Every frame the kind is drawn with must exist: a tank without its gun
    // would fight with nothing to show for it.
    engine::Sprite* g = nullptr;
    if (!gunFrame.empty() && !(g = engine::Sprite::createWithSpriteFrameName(gunFrame)))
        return false;
    if (!setSpriteFrame(body)) return false;
    bodyFrame_ = body;
    director = ai;
    enemy = enemySide;
    sidePrefix.assign(1, enemySide ? 'e' : 'p');
    ownList = enemySide ? &ai->enemyList : &ai->plainList;
    opposingList = enemySide ? &ai->plainList : &ai->enemyList;
    defaultTarget = enemySide ? ai->playerBase() : ai->enemyBase();
    kind = unitKind;
    // Needs enemy and kind already set: they choose the stats table and its row.
    upgrade(unitLevel);
    if (g) {
        gunRestPoint = {contentSize().width * 0.5f, contentSize().height * 0.5f};
        g->setPosition(gunRestPoint);
        addChild(g, 1);
        gun = g;
    }
    scheduleUpdate();
    return true;
}

void Elements::applyStats(const UnitStats& s) {
    goldCost = s.goldCost;
    life = s.life;
    maxLife = s.maxLife;
    attackPower = s.attack;
    range = s.range;
    fireInterval = s.fireInterval;
    defence = s.defence;
    maxSpeed = s.maxSpeed;
    recoilDistance = s.recoilDistance;
    gunReturnRate = s.gunReturnRate;
}

// Also replaces the current life with the table's, so earlier damage does not carry over. Without
// a matching row the level changes and the old stats stay.
void Elements::upgrade(int newLevel) {
    level = newLevel;
    const auto stats = enemy ? loadEnemyStats(kind, level) : loadTankStats(kind, level);
    if (stats) applyStats(*stats);
}

void Elements::onEnter() {
    engine::Sprite::onEnter();
    const engine::Size s = contentSize();
    // All three sizes come from the body image: one of 40 by 30 gives a separation radius of 64, a
    // height of 30 and a radius of 25, half its diagonal.
    separationRadius = s.width * 1.6f;
    height = s.height;
    radius = std::sqrt(s.width * s.width + s.height * s.height) * 0.5f;
    // A unit can enter more than once; the earlier bar would otherwise stay on the parent beside
    // the new one.
    if (lifeBar) lifeBar->removeFromParent(true);
    lifeBar = makeLifeBar(enemy ? "enemy_life_pro.png" : "plain_life_pro.png");
    if (boss) markAsBoss();
    // Joins the parent on the first update: the parent may be walking its
    // children right now, entering them one by one.
    frozen = false;
}

// A boss stands out from the units around it: a red glow pulses under its hull and its
// life bar is twice as long and thicker. Drawing only.
void Elements::markAsBoss() {
    if (lifeBar) lifeBar->setScale(kBossBarScaleX, kBossBarScaleY);
    // On a later entry the glow is still a child, while the life bar is new and had to be scaled
    // again above.
    if (getChildByTag(kBossAuraTag)) return;
    engine::Sprite* aura = engine::Sprite::create("plist/particle_fire.png");
    if (!aura) return;
    const engine::Size s = contentSize(), image = aura->contentSize();
    // The glow spans 1.7 times the hull's longer side: 102 points for a 60-point hull.
    if (image.width > 0) aura->setScale(1.7f * std::max(s.width, s.height) / image.width);
    aura->setPosition(s.width * 0.5f, s.height * 0.5f);
    aura->setColor({255, 50, 30});
    // Starts at the pulse's low end, so the first fade upwards begins without a jump.
    aura->setOpacity(kBossAuraLow);
    addChild(aura, -1, kBossAuraTag);
    aura->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(kBossAuraPulse, kBossAuraHigh),
                                  engine::FadeTo::create(kBossAuraPulse, kBossAuraLow)})));
}

void Elements::onExit() {
    // Two units aiming at each other hold references to one another; letting go here breaks that
    // cycle.
    target = nullptr;
    engine::Sprite::onExit();
}

void Elements::startTrackMarks() {
    if (!director || !director->map()) return;
    XTrack* tracks = director->map()->tracks();
    if (!tracks) return;
    trackMarks = tracks->createTrack(3.6f, 8, 0, {contentSize().width - 2, 6});
}

// --- per frame ---

void Elements::update(float /*dt*/) {
    // The bar is a sibling of the unit, not a child, so it does not turn with the hull and has to
    // be moved by hand, even while frozen. It sits above an enemy and below a player's unit: 24
    // points off for a height of 40.
    if (lifeBar) {
        if (!lifeBar->parent() && parent()) parent()->addChild(lifeBar.get());
        const float dy = (enemy ? 0.6f : -0.6f) * height;
        lifeBar->setPosition(position().x, position().y + dy);
    }
    if (frozen) return;
    const float w = director->designSize().width;
    if (position().x < 0) setPosition(0, position().y);
    if (position().x > w) setPosition(w, position().y);
    // The order matters: retarget drops a dead target before fly uses it, and the gun eases back
    // before fly may fire, so a fresh recoil shows in full for one frame.
    retarget();
    returnGun();
    fly();
    if (trackMarks) trackMarks->setPosition(position(), rotation());
    // Runs on below zero and stops at the floor of -100; zero or less means ready to fire.
    if (attackCooldown >= kCooldownFloor + 1) --attackCooldown;
}

void Elements::retarget() {
    // A dead unit may still be held by this reference, so its flag is what tells that it is gone.
    if (target && target->dead) target = nullptr;
    bool tick = false;
    // Without a target, or with just the headquarters as one, the unit keeps looking for something
    // nearer. If it was engaged, the countdown starts afresh; fly sets engaged again on each frame
    // it attacks, so a unit firing at the headquarters keeps restarting the wait and does not
    // search.
    if (!target || target.get() == defaultTarget) {
        if (engaged) {
            engaged = false;
            retargetCountdown = retargetDelay(director->random());
        } else if (retargetCountdown <= 0) {
            retargetCountdown = retargetDelay(director->random());
        }
        tick = true;
    } else if (!engaged) {
        // A unit still approaching another unit goes on looking for a nearer one. Once engaged it
        // stays with its target until that dies or is cleared.
        tick = retargetCountdown > 0;
    }
    if (!tick) return;
    // The search runs on the step that reaches exactly 0: a delay of 4 searches on the fourth
    // tick.
    if (--retargetCountdown == 0) {
        findTarget();
        retargetCountdown = retargetDelay(director->random());
    }
}

void Elements::returnGun() {
    if (!gun || gunAtRest) return;
    const engine::Vec2 p = gun->position() + (gunRestPoint - gun->position()) * gunReturnRate;
    // Each step covers a fraction of what is left and would not quite arrive, so within 1 point
    // the gun snaps into place and returnGun rests until the next recoil.
    if ((gunRestPoint - p).lengthSquared() > 1) {
        gun->setPosition(p);
    } else {
        gun->setPosition(gunRestPoint);
        gunAtRest = true;
    }
}

void Elements::findTarget() {
    // The headquarters is the starting choice, so a unit must be strictly nearer to replace it.
    // With no headquarters the limit is infinite and any unit within the band will do.
    target = defaultTarget;
    if (!opposingList || opposingList->empty()) return;
    const float h = director->designSize().height;
    const engine::Vec2 me = position();
    float best = target ? (target->position() - me).lengthSquared() : INFINITY;
    if (opposingList->crowdIsExact()) {
        // Positions from the side's mirror; the same test, the same answer.
        const int nearest = opposingList->crowd().nearestBetween(me, best, 0.25f * h, 3.1f * h);
        if (nearest >= 0) target = opposingList->at(nearest);
        return;
    }
    for (const auto& candidate : *opposingList) {
        const float y = candidate->position().y;
        // On a field 800 high, candidates must stand above 200 and below 2480. Equal distances
        // keep the earlier unit, as the mirror's scan does.
        if (!(y > 0.25f * h && y < 3.1f * h)) continue;
        const float d = (candidate->position() - me).lengthSquared();
        if (d < best) {
            best = d;
            target = candidate;
        }
    }
}

float Elements::targetDistanceSq() const {
    // Infinity makes every range test fail when there is no target.
    return target ? (target->position() - position()).lengthSquared() : INFINITY;
}

void Elements::setPosition(engine::Vec2 position) {
    engine::Sprite::setPosition(position);
    // The crowd scans read the list's mirror, so a move that bypassed this would leave them with a
    // stale place.
    if (ownList) ownList->moved(this, position);
}

// Each neighbour closer than the radius pushes the unit a step away, in list
// order, the unit moving as it goes. Until the first push the unit stands
// still, so who is in reach is known for a whole block at once from where it
// stands; only after a push must the rest of the block be measured again.
// (The unit itself, at distance 0, is in reach of itself and is skipped.)
void Elements::separateFromCrowd() {
    if (!ownList) return;
    if (!ownList->crowdIsExact()) return separateFromCrowdOneByOne();
    // Slots move down when a unit ahead is erased, so the slot is looked up afresh each time.
    const size_t self = static_cast<size_t>(ownList->slotOf(this));
    setPosition(ownList->crowd().pushedClear(position(), self, separationRadius * separationRadius,
                                             kNudge));
}

// The same walk over the units themselves, for a list holding another
// side's unit (whose moves the mirror does not follow).
void Elements::separateFromCrowdOneByOne() {
    const float r2 = separationRadius * separationRadius;
    float px = position().x, py = position().y;
    for (const auto& other : *ownList) {
        if (other.get() == this) continue;
        const engine::Vec2 o = other->position();
        // Measured from the place reached so far, not from the start, so earlier pushes decide
        // which later neighbours count.
        const float dx = o.x - px, dy = o.y - py;
        if (dx * dx + dy * dy >= r2) continue;
        // An equal coordinate pushes down. Two units both at x 10 still part: the first goes to
        // 9.8, then the second finds itself to the right and goes to 10.2.
        px += px > o.x ? kNudge : -kNudge;
        py += py > o.y ? kNudge : -kNudge;
    }
    setPosition(px, py);
}

void Elements::armTurretIdle() {
    // Called every frame while the gun has nothing to aim at; without this test the wait would
    // restart each time and the gun would not turn back.
    if (turretIdle) return;
    turretIdle = true;
    turretIdleTimer = 6 + director->random().intInRange(0, 3);
}

void Elements::tickTurretIdle() {
    if (turretIdleTimer > 0) {
        --turretIdleTimer;
    } else {
        resetGun();
    }
}

void Elements::accelerate() {
    // A step may end slightly above maxSpeed; the next call brings it back. decelerate treats zero
    // the same way.
    if (currentSpeed < maxSpeed) {
        currentSpeed =
            static_cast<float>(currentSpeed + kAcceleration * static_cast<double>(maxSpeed));
    } else if (currentSpeed > maxSpeed) {
        currentSpeed = maxSpeed;
    }
}

void Elements::decelerate() {
    if (currentSpeed > 0) {
        currentSpeed =
            static_cast<float>(currentSpeed - kAcceleration * static_cast<double>(maxSpeed));
    } else if (currentSpeed < 0) {
        currentSpeed = 0;
    }
}

void Elements::fly() {
    // Bosses are not pushed aside by their own side, though they still push others.
    if (!boss) separateFromCrowd();
    if (!target) {
        if (gun) {
            armTurretIdle();
            tickTurretIdle();
        }
        return;
    }
    const engine::Vec2 goal = target->position();
    const float d2 = (goal - position()).lengthSquared();
    const float r2 = range * range;
    // Three zones, compared as squares. With a range of 100 the unit fires within 100, drives and
    // aims up to 140, and beyond that drives while the turret waits and then turns back to the
    // hull.
    const float far2 = r2 * 1.4f * 1.4f;
    const float h = director->designSize().height;
    const auto aim = [this] {
        if (!gun) return;
        aimed = adjustGun();
        turretIdle = false;
    };
    // The gun and the body turn towards the same heading: worked out once.
    const auto aimAndTrack = [this, goal] {
        if (!gun) {
            Move::Track(this, goal, currentSpeed, kTurnFraction);
            return;
        }
        const float heading = Move::headingTo(position(), goal);
        aimed = adjustGunTo(heading);
        turretIdle = false;
        Move::Track(this, goal, heading, currentSpeed, kTurnFraction);
    };
    if (d2 > r2) {
        accelerate();
        if (d2 > far2) {
            if (gun) armTurretIdle();
            Move::Track(this, goal, currentSpeed, kTurnFraction);
            if (gun && turretIdle) tickTurretIdle();
        } else {
            aimAndTrack();
        }
        return;
    }
    const float y = position().y;
    // In range but at the edge of the field the unit drives on without firing. For a height of 800
    // it must stand between 208 and 2472, a little inside the band used for finding targets.
    if (y > 3.09f * h || y < 0.26f * h) {
        accelerate();
        aimAndTrack();
        return;
    }
    bool moving = true;
    // A unit with a gun halts at once when clearly in range. The 40 is in squared points: with a
    // range of 100 it halts within about 99.8 and merely brakes in the thin ring outside. A unit
    // without a gun brakes gradually and keeps tracking, because its hull has to face the target
    // before it can fire.
    if (d2 < r2 - 40 && gun) {
        currentSpeed = 0;
        moving = false;
    } else {
        decelerate();
    }
    // attack reads aimed, so the gun is turned first.
    aim();
    attack();
    engaged = true;
    // The goal was copied earlier, but target is tested again because the attack may have cleared
    // it.
    if (moving && target) Move::Track(this, goal, currentSpeed, kTurnFraction);
}

// --- aiming ---

bool Elements::adjustGun() {
    if (!gun || !target) return false;
    return adjustGunTo(Move::headingTo(position(), target->position()));
}

bool Elements::adjustGunTo(float f) {
    // The gun's own rotation is relative to the hull; adding the hull's makes it comparable with
    // the heading. It is taken off again when stored.
    float g = gun->rotation() + rotation();
    const float diff = g - f;
    float step;
    // Takes the short way round. With the gun at 350 and the heading at 10 the difference is 340,
    // the step (360 - 340) * -0.14 = -2.8, and the gun turns 2.8 degrees onwards through 0 rather
    // than back.
    if (std::fabs(diff) > 180) {
        step = f < g ? (360 - diff) * -kGunTurn : (360 - (f - g)) * kGunTurn;
    } else {
        step = diff * kGunTurn;
    }
    g = Move::wrapDegrees(g - step);
    gun->setRotation(g - rotation());
    return std::fabs(g - f) < kAimTolerance;
}

bool Elements::resetGun() {
    if (!gun) return true;
    float x = gun->rotation();
    float step;
    // Zero here means in line with the hull. Past half a turn the gun goes on to the full circle:
    // 350 gives a step of -1.4 and moves on to 351.4.
    if (std::fabs(x) > 180 && x > 0) {
        step = (360 - x) * -kGunTurn;
    } else if (std::fabs(x) > 180 && x < 0) {
        step = (360 + x) * kGunTurn;
    } else {
        step = x * kGunTurn;
    }
    x = Move::wrapDegrees(x - step);
    gun->setRotation(x);
    return std::fabs(x) < kAimTolerance;
}

// Stands in for aimed on units without a gun: the whole hull must point within 5 degrees of the
// target.
bool Elements::rotateCensor() {
    if (!target) return false;
    const float f = Move::headingTo(position(), target->position());
    return std::fabs(rotation() - f) < kAimTolerance;
}

// --- firing ---

void Elements::attack() {
    if (attackCooldown > 0 || !target || target->dead) return;
    const bool ready = gun ? aimed : rotateCensor();
    if (!ready) return;
    createBullet(0, false, 1.0f, true);
    attackCooldown = fireInterval;
}

// The same conditions as attack, but it neither fires nor restarts the cooldown; the caller does
// both.
bool Elements::multiShotReady() {
    if (!target || attackCooldown >= 1 || target->dead) return false;
    return gun ? aimed : rotateCensor();
}

bool Elements::targetInRange() const {
    return targetDistanceSq() < range * range;
}

// Leaves out the cooldown and checks the range instead, so it can pass while attackCooldown is
// still running.
bool Elements::burstReady() {
    if (!target || !(gun ? aimed : rotateCensor())) return false;
    return targetInRange();
}

void Elements::fireShots(const Shot* shots, int count) {
    for (int i = 0; i < count; ++i) {
        const Shot& s = shots[i];
        Bullets* b = createBullet(s.offsetX, s.pushed, s.push, s.kick);
        // createBullet gives the shot the unit's rotation, so the extra turn has to be applied
        // afterwards.
        if (b && s.turn != 0) b->setRotation(rotation() + s.turn);
    }
}

Bullets* Elements::createBullet(int offsetX, bool pushForward, float pushDistance, bool /*flag*/) {
    if (!target) return nullptr;
    Bullets* b = Bullets::initWithCodeAndLv(this, target.get());
    if (!b) return nullptr;
    b->setRotation(rotation());
    engine::Vec2 p{position().x + static_cast<float>(offsetX), position().y};
    if (pushForward) {
        // Moves the start along the line from the offset point to the target: with the target
        // straight above, a push of 20 adds 20 to y and nothing to x.
        const double a = std::atan2(target->position().y - p.y, target->position().x - p.x);
        p += engine::Vec2{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))} *
             pushDistance;
    }
    b->setPosition(p);
    if (director && director->map() && director->map()->unitLayer()) {
        // One layer below the shooter, so the shot comes out from under it.
        director->map()->unitLayer()->addChild(b, zOrder() - 1);
    }
    if (gun && (b->type == 0 || b->type == 1)) gunRecoil();
    return b;
}

void Elements::gunRecoil() {
    if (!gun) return;
    const double u = director->random().uniform();
    // Varies the kick from 0.9 to 1.1 times recoilDistance: 9 to 11 for a distance of 10.
    const float k = static_cast<float>(recoilDistance * (0.9 + u * 0.20000005));
    if (k <= (gun->position() - gunRestPoint).lengthSquared()) return;
    // Rotation runs clockwise from straight up, so sine gives x and cosine y. Subtracting slides
    // the gun back along its barrel: down at 0 degrees, left at 90.
    const double theta = gun->rotation() * kPi / 180.0;
    gun->setPosition(
        gunRestPoint -
        engine::Vec2{static_cast<float>(std::sin(theta)), static_cast<float>(std::cos(theta))} * k);
    gunAtRest = false;
}

// --- damage and death ---

void Elements::setLife(int damage, bool raw) {
    // Unless raw, defence widens the spread of the damage rather than lowering it: at defence 50 a
    // hit of 20 lands between 15 and 25.
    if (!raw) {
        const float lo = static_cast<float>(-0.1 * defence);
        const float hi = static_cast<float>(0.1 * defence);
        const double u = director->random().uniform();
        damage -= static_cast<int>(std::trunc(lo + u * (hi - lo)));
    }
    // Every hit costs at least 1 life, even when the spread takes the damage to zero or below.
    if (damage <= 0) damage = 1;
    life -= damage;
    if (lifeBar && maxLife > 0) {
        // Overkill leaves life negative, so the bar is held at 0.
        lifeBar->setPercentage(std::fmax(0.0f, static_cast<float>(life) / maxLife * 100));
    }
    // Meant for living units: each call that leaves life at 0 or less runs die, with its kill
    // count and loot.
    if (life <= 0) die();
}

void Elements::hitAnm(engine::Vec2 from, float force) {
    if (frozen) return;
    const engine::Vec2 p = position();
    // The angle points at the source, so subtracting moves the unit away from it. Force is both
    // distance and time: 10 pushes 10 points over 2 seconds.
    const double a = std::atan2(from.y - p.y, from.x - p.x);
    const engine::Vec2 to{static_cast<float>(p.x - force * std::cos(a)),
                          static_cast<float>(p.y - force * std::sin(a))};
    runAction(engine::EaseExponentialOut::create(engine::MoveTo::create(force * 0.2f, to)));
    currentSpeed = 0;
}

void Elements::explodeDead() {
    // The flag makes units still aiming here let go on their next retarget, and leaving the list
    // hides this one from new searches and from the crowd.
    dead = true;
    if (ownList) ownList->remove(this);
    unscheduleUpdate();
    if (Explode* e = Explode::explodeWithName("explode_C", 20, director, true)) {
        e->setPosition(position());
        if (parent()) parent()->addChild(e);
    }
}

void Elements::die() {
    // Leaving the side list may drop a reference while this method still has work to do.
    engine::Ptr<Elements> keep(this);
    explodeDead();
    // The hull stays in place for 0.3 seconds under the explosion before dieEnd removes it.
    scheduleOnce(&Elements::dieEndLater, kDieDelay);
    if (director && director->map()) director->map()->makeCrater(position(), enemy);
    if (!director) return;
    if (enemy) {
        director->setKillCount(1);
        dropItem();
    } else {
        director->addLoss();
    }
}

void Elements::dieEndLater(float /*dt*/) {
    dieEnd();
}

void Elements::dieEnd() {
    engine::Ptr<Elements> keep(this);
    // Cancels the pending call when dieEnd is reached directly, so the removal does not run twice.
    unschedule(&Elements::dieEndLater);
    // The bar hangs on the parent and the marks belong to their own owner, so neither goes away
    // with the unit.
    if (lifeBar) lifeBar->removeFromParent(true);
    lifeBar = nullptr;
    if (trackMarks && trackMarks->owner())
        trackMarks->owner()->removeTrack(trackMarks.get(), false);
    trackMarks = nullptr;
    removeFromParent(true);
    playBattleEffect("sound/plain_bomb.wav");
}

int Elements::dropAmount() const {
    // Without a table row the amount is 0.
    const auto row = enemyTableRow(kind, level);
    return row ? row->dropAmount : 0;
}

void Elements::dropItem() {
    const int a = dropAmount();
    auto& random = director->random();
    auto spawn = [this](int type, int amount) {
        DropItem* d = DropItem::dropWithCount(type, amount, director, 0);
        if (!d) return;
        d->setPosition(position());
        if (director && director->map() && director->map()->unitLayer()) {
            director->map()->unitLayer()->addChild(d);
        }
    };
    // Gold and gems are rolled separately, so an enemy may leave both or nothing. An amount of 100
    // gives 90 to 110 gold.
    if (random.uniform() < 0.8) {
        spawn(kDropGold, a + static_cast<int>(random.uniform() * 0.2 * a - 0.1 * a));
    }
    // The chance grows with level: 20 % at level 5. A gem drop is about a quarter of the amount:
    // 100 gives 25, varied by at most 2.
    if (random.uniform() < 0.1 + 0.02 * level) {
        const int b = static_cast<int>(a * 0.5) / 2;
        spawn(kDropGem, b + static_cast<int>(random.uniform() * 0.2 * b - 0.1 * b));
    }
}

// --- freeze ---

void Elements::setFreezed(bool value) {
    // Freezing twice would otherwise add a second ice sprite.
    if (value == frozen) return;
    frozen = value;
    if (!frozen) {
        removeChildByTag(kIceTag);
        return;
    }
    // After thawing the unit has no target and waits out a retarget countdown before it acts
    // again.
    target = nullptr;
    engaged = false;
    engine::NineSliceSprite* ice = engine::NineSliceSprite::create("img/effect_ice.png");
    if (!ice) return;
    ice->setPreferredSize(contentSize());
    ice->setAnchorPoint({0.5f, 0.5f});
    ice->setRotation(rotation());
    ice->setPosition(contentSize().width * 0.5f, contentSize().height * 0.5f);
    // Drawn above the gun at 1; the tag is how thawing finds it.
    addChild(ice, 10, kIceTag);
}
