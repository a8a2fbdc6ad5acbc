/*
 * Launches projectiles, flies them and applies their damage. `initWithCodeAndLv` picks a class
 * from the shooter, and the new shot copies the shooter's stats and joins the director's
 * `bulletList`. The common flight heads for a fixed destination, then shows an explosion, deals
 * splash damage and removes the shot, in that order. Beam shots can use `strikeWithBeam` instead,
 * which deals the damage at once and ends the shot when its flash has faded. Crowd searches and
 * splashes read a side's position mirror when it is exact and walk the unit list otherwise.
 */
#include "game/units/Bullets.h"

#include <array>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "game/art/UnitArt.h"
#include "game/units/BattleSound.h"
#include "game/units/BulletTables.h"
#include "game/units/Elements.h"
#include "game/units/EnemyBullet.h"
#include "game/units/Explode.h"
#include "game/units/Move.h"
#include "game/units/P_Bullet_3.h"
#include "game/units/P_Bullet_4.h"
#include "game/units/P_Bullet_5.h"
#include "game/units/P_Bullet_6.h"
#include "game/units/TankShells.h"
#include "game/units/UnitDirector.h"

namespace {

template <class B>
Bullets* make() {
    return new B();
}

// The projectile class of each tank kind.
constexpr std::array<Bullets* (*)(), 6> kTankBullets{make<P_Bullet_1>, make<P_Bullet_2>,
                                                     make<P_Bullet_3>, make<P_Bullet_4>,
                                                     make<P_Bullet_5>, make<P_Bullet_6>};

Bullets* newBulletFor(const Elements& shooter) {
    if (shooter.enemy) {
        auto* b = new EnemyBullet();
        // Set before initialisation, so the type is already known while the shot is being set up.
        b->type = enemyBulletType(shooter.kind);
        return b;
    }
    if (shooter.kind >= 1 && shooter.kind <= static_cast<int>(kTankBullets.size())) {
        return kTankBullets[static_cast<size_t>(shooter.kind - 1)]();
    }
    // A tank kind outside 1 to 6 gets the plain shell behaviour of the base class.
    return new Bullets();
}

void playLaunchSound(const Elements& shooter) {
    const char* sound =
        shooter.enemy ? enemyLaunchSound(shooter.kind) : tankLaunchSound(shooter.kind);
    if (sound) playBattleEffect(sound);
}

// One unit of a splash, if it still stands in it.
void strikeInSplash(Elements& unit, engine::Vec2 at, float r2, int attack, bool push,
                    engine::Vec2 from) {
    // Checked again at the moment of the hit, because an earlier victim's death may have changed
    // this unit. The edge is outside: with a radius of 50, a unit exactly 50 away is spared.
    if (unit.dead || (unit.position() - at).lengthSquared() >= r2) return;
    unit.setLife(attack, false);
    if (push) unit.hitAnm(from, 1.0f);
}

}  // namespace

Bullets::Bullets() = default;
Bullets::~Bullets() = default;

float Bullets::speedFor(const Elements& s) {
    // `boss` is looked at only for enemies, so a player unit gets the tank speed whatever that
    // flag says.
    const ShooterFamily family =
        !s.enemy ? ShooterFamily::Tank : (s.boss ? ShooterFamily::Boss : ShooterFamily::Enemy);
    return bulletSpeed(family, s.kind);
}

float Bullets::fieldHeight() const {
    return director->designSize().height;
}

Elements* Bullets::nearestTarget(const BattleList<Elements>* list, Elements* fallback,
                                 engine::Vec2 from, float h) {
    Elements* best = fallback;
    // The fallback sets the distance to beat, so a listed unit must be strictly nearer to replace
    // it. The fallback itself is not tested for being dead or for its height; without one, any
    // unit in the band qualifies, and the result may be null.
    float bestDistance = fallback ? (fallback->position() - from).lengthSquared() : INFINITY;
    if (!list) return best;
    if (list->crowdIsExact()) {
        // Where the units stand, from the side's mirror. A unit dead but
        // still listed is passed over, so only if the nearest is one must the
        // mirror be walked again with each unit looked at.
        const CrowdMirror& crowd = list->crowd();
        // Only units between a quarter and 3.1 field heights count: with `h` at 1000, y must lie
        // between 250 and 3100.
        const int nearest = crowd.nearestBetween(from, bestDistance, 0.25f * h, 3.1f * h);
        if (nearest < 0) return best;
        if (Elements* unit = list->at(nearest); !unit->dead) return unit;
        // The walk covers the starting distance throughout while `bestDistance` shrinks, so each
        // unit is compared with the best found so far.
        crowd.visitWithin(from, bestDistance, [&](size_t i) {
            const float y = crowd.ys()[i];
            const float d = (engine::Vec2{crowd.xs()[i], y} - from).lengthSquared();
            if (!(d < bestDistance) || !(y > 0.25f * h && y < 3.1f * h)) return true;
            Elements* unit = list->at(static_cast<int>(i));
            if (unit->dead) return true;
            bestDistance = d;
            best = unit;
            return true;
        });
        return best;
    }
    // Without an exact mirror the same tests run on the units themselves; a change to the band or
    // the dead check belongs in both branches.
    for (const auto& unit : *list) {
        if (unit->dead) continue;
        const float y = unit->position().y;
        if (!(y > 0.25f * h && y < 3.1f * h)) continue;
        const float d = (unit->position() - from).lengthSquared();
        if (d < bestDistance) {
            bestDistance = d;
            best = unit.get();
        }
    }
    return best;
}

Bullets* Bullets::initWithCodeAndLv(Elements* shooter, Elements* target) {
    if (!shooter || !target) return nullptr;
    Bullets* b = newBulletFor(*shooter);
    playLaunchSound(*shooter);
    return engine::autoreleasedIfInit(
        b, [&](Bullets& shot) { return shot.initWithTarget(shooter, target); });
}

bool Bullets::initWithTarget(Elements* s, Elements* t) {
    if (!s || !t || !s->director) return false;
    std::string name = shotFrame(s->sidePrefix, s->kind, s->level);
    // Check the frame before joining the list, so a failed shot leaves nothing behind.
    if (!setSpriteFrame(name)) return false;
    imageName = std::move(name);
    shooter = s;
    target = t;
    // The point is taken once at launch. The common flight goes there even if the target moves
    // away or dies.
    destination = t->position();
    defaultTarget = s->defaultTarget;
    opposingList = s->opposingList;
    director = s->director;
    kind = s->kind;
    level = s->level;
    // Copied, so an upgrade of the shooter during the flight doesn't change this shot.
    attackPower = s->attackPower;
    enemy = s->enemy;
    speed = speedFor(*s);
    if (director) director->bulletList.add(this);
    scheduleUpdate();
    return true;
}

void Bullets::onEnter() {
    engine::Sprite::onEnter();
    // Splash hits are pushed from this point, so a shot needs its position before it is added to
    // the scene.
    origin = position();
}

void Bullets::onExit() {
    // Covers shots that leave the scene without `die()`. After `die()` this is a second removal of
    // the same entry.
    if (director) director->bulletList.remove(this);
    engine::Sprite::onExit();
}

void Bullets::update(float /*dt*/) {
    // The burst distance is drawn anew each frame, so shots go off at slightly different points.
    // At 20 points away, a draw of 10 flies on (400 > 100) while a draw of 25 bursts (400 < 625).
    const double r = director->random().range(10, 28);
    if ((destination - position()).lengthSquared() > r * r) {
        track();
        return;
    }
    engine::Ptr<Bullets> keep(this);
    // Stopped first so the burst can't run twice. `die()` has to be last, since the explosion is
    // added to the parent that it detaches the shot from.
    unscheduleUpdate();
    bomb();
    hurt();
    die();
}

void Bullets::track() {
    Move::Track(this, destination, speed, 0);
}

void Bullets::splashAt(const BattleList<Elements>* list, Elements* headquarters, engine::Vec2 at,
                       float radius, int attack, bool push, engine::Vec2 from) {
    const float r2 = radius * radius;
    if (list && list->crowdIsExact()) {
        // Nothing moves while the blast lands, so who stands in it is known
        // before the first victim dies and leaves the list.
        std::vector<engine::Ptr<Elements>> inReach;
        // The visitor only collects. Striking here could remove a unit from the list while its
        // mirror is being walked; the held references also keep victims alive until the second
        // loop is done.
        list->crowd().visitWithin(at, r2, [&](size_t i) {
            inReach.emplace_back(list->at(static_cast<int>(i)));
            return true;
        });
        for (const auto& unit : inReach) strikeInSplash(*unit, at, r2, attack, push, from);
    } else if (list) {
        // A copy: a victim that dies leaves the list while we walk it.
        for (const auto& unit : list->snapshot()) strikeInSplash(*unit, at, r2, attack, push, from);
    }
    // The headquarters is handled apart from the list and is never pushed. If it were also in the
    // list, it would be struck twice.
    if (headquarters && !headquarters->dead &&
        (headquarters->position() - at).lengthSquared() < r2) {
        headquarters->setLife(attack, false);
    }
}

void Bullets::splash(float radius, bool push) {
    // The blast is centred on the shot, but the push comes from where the shot was launched.
    splashAt(opposingList, defaultTarget, position(), radius, attackPower, push, origin);
}

void Bullets::hurt() {
    // The Heavy tank's shell never pushes.
    splash(kSplashRadius, enemy || kind != 2);
}

Explode* Bullets::explodeHere(const char* name, int frames, float scale) {
    Explode* e = Explode::explodeWithName(name, frames, director, true);
    if (!e) return nullptr;
    e->setScale(scale);
    e->setPosition(position());
    // The explosion goes to the shot's parent, so it outlives the shot and shares its coordinates.
    // Without a parent it is returned but not shown.
    if (parent()) parent()->addChild(e);
    return e;
}

void Bullets::bomb() {
    // The blast grows with level: 0.6 of full size at level 5, 0.8 at level 10.
    explodeHere("explode_A", 16, 0.4f + 0.04f * static_cast<float>(level));
}

void Bullets::die() {
    // The list and the parent may hold the last references, so the shot keeps itself alive until
    // both have let go.
    engine::Ptr<Bullets> keep(this);
    if (director) director->bulletList.remove(this);
    removeFromParent(true);
}

void Bullets::vanish() {
    // The shot is only hidden: it stays in the scene and in `bulletList` until the delay ends and
    // `die()` runs.
    setVisible(false);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kLinger), engine::CallFunc::create(this, &Bullets::die)}));
}

void Bullets::registerEffect(engine::Node* node) {
    if (director && node) director->effectList.add(node);
}

void Bullets::unregisterEffect(engine::Node* node) {
    if (director && node) director->effectList.remove(node);
}

void Bullets::hurtTarget() {
    // Hits the target alone, with no splash and no push.
    if (target && !target->dead) target->setLife(attackPower, false);
}

// Returns true once the flash is running; its end then calls `beamEnd`, which removes the shot. On
// false nothing has been scheduled to end the shot, so the caller must do it, though the damage
// has already been dealt.
bool Bullets::strikeWithBeam(int visualLevel, const std::string& flashFrame, float flashGrowth) {
    const engine::Color3B colour = laserColour(visualLevel);
    const float lv = static_cast<float>(visualLevel);
    beam = Light::lightWithPoint(imageName, target.get(), colour);
    if (beam && parent()) {
        beam->setPosition(position());
        // Beam width follows the level: 0.2 + 0.08 * 5 gives 0.6 at level 5.
        beam->setScaleX(0.2f + 0.08f * lv);
        parent()->addChild(beam.get(), zOrder());
    }
    hurt();
    flash = engine::Sprite::createWithSpriteFrameName(flashFrame);
    if (!flash || !parent()) return false;
    flash->setPosition(destination);
    flash->setColor(colour);
    flash->setBlendFunc(engine::BlendFunc::additive());
    flash->setScale(0.2f + flashGrowth * lv);
    // Uses `visualRandom()`, keeping a purely visual angle apart from the `random()` draws that
    // decide when shots burst.
    flash->setRotation(static_cast<float>(director->visualRandom().range(0, 360)));
    parent()->addChild(flash.get(), zOrder());
    registerEffect(flash.get());
    // The action runs on the flash but calls back into the shot, so the shot has to stay alive
    // until the fade ends.
    flash->runAction(engine::Sequence::create({engine::FadeTo::create(kFlashFade, 0),
                                               engine::CallFunc::create(this, &Bullets::beamEnd)}));
    return true;
}

void Bullets::beamEnd() {
    engine::Ptr<Bullets> keep(this);
    if (flash) {
        // Taken off the effect list before the node is detached and the pointer cleared, to match
        // the registration in `strikeWithBeam`.
        unregisterEffect(flash.get());
        flash->removeFromParent(true);
        flash = nullptr;
    }
    // Drops only this shot's reference; the beam is not detached from its parent here.
    beam = nullptr;
    die();
}
