/*
 * Carries three special weapons from their entry to their strike and removal. The super bomb
 * strikes once, hurting what lies within a radius, and leaves at once. The laser shooter and the
 * vortex first travel with `active` false, then set it and work on a horizontal band around the
 * target's height at each update, until a timer of `duration` seconds calls `attEnd`. Both leave
 * the director's `bombList` when the travel ends and sit in its `bulletList` while they work.
 * Callbacks that outlast a step hold a `Ptr` to the weapon, so it still exists when they run.
 */
#include "game/units/BombKinds.h"

#include <array>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "game/art/UnitArt.h"
#include "game/units/BattleMap.h"
#include "game/units/BattleSound.h"
#include "game/units/BombStats.h"
#include "game/units/Elements.h"
#include "game/units/Explode.h"
#include "game/units/UnitDirector.h"

using engine::Vec2;

namespace {

constexpr int kTrailZ = 10;
constexpr int kBlastZ = 10;
constexpr int kShakeTag = 4711;
constexpr float kShakeTime = 0.4f;
constexpr float kShakeHeight = 4;
constexpr int kShakeJumps = 2;
constexpr float kBlastScale = 1.2f;
constexpr float kBlastScaleStep = 0.1f;

constexpr int kWeaponZ = 10;
constexpr int kBeamZ = kWeaponZ - 1;
constexpr float kBeamScaleX = 2.0f;
constexpr float kBeamScaleY = 2.0f;
constexpr float kBeamScaleStep = 0.1f;
constexpr float kMarkerFade = 0.3f;
constexpr float kEdge = 20;
constexpr Vec2 kSplitControl1{40, -40};
constexpr Vec2 kSplitControl2{80, 0};
constexpr float kExplodeScale = 1.4f;
constexpr float kRemoveDelay = 0.3f;

constexpr int kVortexZ = -10;
constexpr int kVortexWeaponZ = -11;
constexpr float kVortexScale = 1.5f;
constexpr float kWeaponFade = 0.5f;

engine::Color4F colour(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// The beam's tint by level; where no end colour is given the file's stays.
struct BeamColour {
    engine::Color4F start;
    bool hasEnd;
    engine::Color4F end;
};

// A level outside 1..5 takes the nearest row: level 0 gives row 0 and level 7 gives row 4.
BeamColour beamColour(int level) {
    static const std::array<BeamColour, 5> kColours{{
        {colour(0, 160, 255, 255), false, {}},
        {colour(209, 242, 125, 255), false, {}},
        {colour(255, 28, 38, 255), false, {}},
        {colour(255, 255, 255, 255), true, colour(255, 0, 0, 79)},
        {colour(255, 255, 255, 255), true, colour(255, 0, 255, 79)},
    }};
    const int row = level < 1 ? 0 : (level > 5 ? 4 : level - 1);
    return kColours[static_cast<size_t>(row)];
}

engine::ParticleSystem* groupedParticles(const char* file) {
    engine::ParticleSystem* p = engine::ParticleSystem::create(file);
    if (p) p->setPositionType(engine::ParticlePositionType::Grouped);
    return p;
}

// Only the height counts, and the limit itself is outside: with the line at 500 and a `halfHeight`
// of 30, a unit at 529 is in and one at 530 is not.
bool inBand(const engine::Node& unit, float lineY, int halfHeight) {
    return std::fabs(unit.position().y - lineY) < static_cast<float>(halfHeight);
}

}  // namespace

// ============================================================ Super bomb

void Bomb_1::onEnter() {
    Bombs::onEnter();
    if (engine::ParticleSystem* fire = groupedParticles("plist/bomb_fire.plist")) {
        fire->setScale(kFireScale);
        fire->setPosition(contentSize().width * 0.5f, 0);
        addChild(fire, kTrailZ);
        fireTrail = fire;
    }
    // Taken once on entry, so `level` has to be set before the weapon joins the scene.
    reach = bombBlastRadius(level);
}

void Bomb_1::bomb() {
    // Removing the weapon from its parent below may drop the last other reference to it; this one
    // keeps the object valid until the method returns.
    engine::Ptr<Bomb_1> keep(this);
    playBattleEffect("sound/bomb_bomb.wav");
    shakeMap();
    Bombs::bomb();
    const Vec2 at = position();
    const float r2 = static_cast<float>(reach) * static_cast<float>(reach);
    if (director) {
        // A unit killed here leaves the list; the copy keeps the next one in reach.
        for (const auto& unit : director->enemyList.snapshot()) {
            // Squared lengths save the root, and the edge is outside: with a reach of 100, a unit
            // 60 across and 80 up gives 10000 >= 10000 and is spared.
            if (unit->dead || (unit->position() - at).lengthSquared() >= r2) continue;
            unit->setLife(damage, false);
            unit->hitAnm(at, kHitForce);
            ENGINE_LOG_DEBUG("BOMB!");
        }
        Elements* base = director->enemyBase();
        // The headquarters takes half, rounded down: a damage of 75 costs it 37.
        if (base && !base->dead && (base->position() - at).lengthSquared() < r2)
            base->setLife(damage / 2, false);
    }
    if (engine::ParticleSystem* blast = groupedParticles("plist/bomb_1_effectB.plist")) {
        blast->setAutoRemoveOnFinish(true);
        blast->setPosition(at);
        blast->setScale(kBlastScale + kBlastScaleStep * static_cast<float>(level));
        // The blast hangs in the unit layer, not under the weapon, so it plays on after the weapon
        // is removed.
        if (engine::Node* layer = unitLayer()) layer->addChild(blast, kBlastZ);
    }
    removeFromParent(true);
}

// Two blasts close together must not leave the map off its place.
void Bomb_1::shakeMap() {
    auto* map = director ? dynamic_cast<engine::Node*>(director->map()) : nullptr;
    // A jump settles on the position read when it is created. Started during another shake, it
    // would take a height in mid-jump as the map's place, so a running shake is left to finish
    // alone.
    if (!map || map->getActionByTag(kShakeTag)) return;
    engine::Action* shake =
        engine::JumpTo::create(kShakeTime, map->position(), kShakeHeight, kShakeJumps);
    shake->setTag(kShakeTag);
    map->runAction(shake);
}

// ============================================================ Laser shooter

void Bomb_2::onEnter() {
    // The weapon's own sprite stays hidden. The two halves are its siblings in the parent, which
    // lets them turn and fly apart on their own, but also means `rise` must move them along with
    // it.
    setOpacity(0);
    if (engine::Node* p = parent()) {
        halfA = engine::Sprite::createWithSpriteFrameName(bombHalfFrame(kind, level, 'A'));
        halfB = engine::Sprite::createWithSpriteFrameName(bombHalfFrame(kind, level, 'B'));
        // Side by side they make the whole shooter.
        if (halfA) {
            halfA->setPosition(position().x - halfA->contentSize().width * 0.5f, position().y);
            p->addChild(halfA.get(), kHalfZ);
        }
        if (halfB) {
            halfB->setPosition(position().x + halfB->contentSize().width * 0.5f, position().y);
            p->addChild(halfB.get(), kHalfZ);
        }
    }
    Bombs::onEnter();
    // A starting value: `bomb` replaces it with the band of the real level before anything is
    // burned.
    reach = bombLaserBand(1);
}

void Bomb_2::update(float /*dt*/) {
    turnMarker();
    if (active) {
        burn();
    } else {
        rise();
    }
}

void Bomb_2::rise() {
    const float y = (halfA ? halfA->position().y : position().y) + speed;
    if (halfA) halfA->setPosition(halfA->position().x, y);
    if (halfB) halfB->setPosition(halfB->position().x, y);
    setPosition(position().x, y);
    // `speed` is a distance per update. Once the target is nearer than `kBrakeFrom` each update
    // takes off `kBrake`, even past the target, and it is the low speed that ends the climb, not
    // the arrival.
    if (targetPoint.y - y < kBrakeFrom) speed -= kBrake;
    if (speed <= kStopSpeed) split();
}

void Bomb_2::split() {
    // Without this, `rise` would go on setting the halves' positions against the curves started
    // below.
    unscheduleUpdate();
    if (targetMarker) targetMarker->runAction(engine::FadeOut::create(kMarkerFade));
    if (director) director->bombList.remove(this);
    const Vec2 t = targetPoint;
    const float w = field().width;
    // With a half missing there is no flight whose end could fire the laser, so it fires at once.
    if (!halfA || !halfB) {
        bomb();
        return;
    }
    // With the target at (300, 500), this half curves by (260, 460) and (220, 500) to (20, 500),
    // at the left edge; the other mirrors it to the right edge.
    halfA->runAction(engine::Spawn::create({
        engine::EaseSineInOut::create(
            engine::BezierTo::create(kSplitTime, {{t.x - kSplitControl1.x, t.y + kSplitControl1.y},
                                                  {t.x - kSplitControl2.x, t.y + kSplitControl2.y},
                                                  {kEdge, t.y}})),
        engine::RotateTo::create(kTurnTime, 90),
    }));
    engine::Ptr<Bomb_2> self(this);
    halfB->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::EaseSineInOut::create(engine::BezierTo::create(
                kSplitTime, {{t.x + kSplitControl1.x, t.y + kSplitControl1.y},
                             {t.x + kSplitControl2.x, t.y + kSplitControl2.y},
                             {w - kEdge, t.y}})),
            engine::RotateTo::create(kTurnTime, -90),
        }),
        engine::CallFunc::create([self] { self->bomb(); }),
    }));
    if (director) {
        director->effectList.add(halfA.get());
        director->effectList.add(halfB.get());
    }
}

void Bomb_2::bomb() {
    if (director) {
        director->effectList.remove(halfA.get());
        director->effectList.remove(halfB.get());
        director->bulletList.add(this);
    }
    // The climb ended by speed, so the weapon may stand a little off the target until it is put
    // there.
    setPosition(targetPoint);
    engine::Node* p = parent();
    if (p) p->reorderChild(this, kWeaponZ);
    beam = groupedParticles("plist/bomb_2_effectB.plist");
    if (beam && p) {
        beam->setPosition(field().width * 0.5f, targetPoint.y);
        // The beam grows in height alone: the Y scale is 2.0 at level 1 and 2.4 at level 5.
        beam->setScale(kBeamScaleX, kBeamScaleY + kBeamScaleStep * static_cast<float>(level - 1));
        colourBeam();
        p->addChild(beam.get(), kBeamZ);
    }
    reach = bombLaserBand(level);
    playBattleEffect("sound/bomb2_start.mp3");
    active = true;
    // `split` had stopped the updates; with `active` set they now go to `burn` instead of `rise`.
    scheduleUpdate();
    scheduleOnce(
        "attEnd", [this](float) { attEnd(); }, static_cast<float>(duration));
}

void Bomb_2::colourBeam() {
    const BeamColour c = beamColour(level);
    // Needs `beam`; `bomb` calls this only after checking it.
    beam->setStartColor(c.start);
    if (c.hasEnd) beam->setEndColor(c.end);
}

void Bomb_2::burn() {
    if (!director) return;
    const float lineY = targetPoint.y;
    for (const auto& unit : director->enemyList.snapshot()) {
        // This runs at each update, so `damage` is taken again and again for as long as a unit
        // stays in the band.
        if (!unit->dead && inBand(*unit, lineY, reach)) unit->setLife(damage, true);
    }
    Elements* base = director->enemyBase();
    if (base && !base->dead && inBand(*base, lineY, reach)) base->setLife(damage / 2, true);
}

void Bomb_2::attEnd() {
    engine::Ptr<Bomb_2> keep(this);
    unschedule("attEnd");
    unscheduleUpdate();
    active = false;
    if (director) director->bulletList.remove(this);
    removeMarker();
    for (engine::Sprite* half : {halfA.get(), halfB.get()}) {
        if (!half || !parent()) continue;
        if (Explode* e = Explode::explodeWithName("explode_A", 16, director, true)) {
            e->setScale(kExplodeScale);
            e->setPosition(half->position());
            parent()->addChild(e, kHalfZ);
        }
    }
    if (beam) {
        // Emission stops here, and the beam removes itself once its last particles are gone;
        // `dieAnmEnd` merely lets go of the pointer.
        beam->setAutoRemoveOnFinish(true);
        beam->stopSystem();
    }
    scheduleOnce(
        "dieAnmEnd", [this](float) { dieAnmEnd(); }, kRemoveDelay);
}

void Bomb_2::dieAnmEnd() {
    engine::Ptr<Bomb_2> keep(this);
    unschedule("dieAnmEnd");
    // The halves are not children of the weapon, so removing it would leave them on the field.
    if (halfA) halfA->removeFromParent(true);
    if (halfB) halfB->removeFromParent(true);
    halfA = nullptr;
    halfB = nullptr;
    beam = nullptr;
    removeFromParent(true);
}

// ============================================================ Magnetic vortex

void Bomb_3::onEnter() {
    Bombs::onEnter();
    speed = kSpeed;
    reach = kBand;
}

void Bomb_3::update(float /*dt*/) {
    turnMarker();
    if (active) {
        swallow();
        return;
    }
    fly();
    // Checked right after the move, so the vortex opens in the update that reaches the target, and
    // `active` keeps it from opening twice.
    if (arrived()) open();
}

// It stays in the projectile list while it swallows, so a paused battle holds it.
void Bomb_3::open() {
    active = true;
    if (director) {
        director->bombList.remove(this);
        director->bulletList.add(this);
    }
    vortex = groupedParticles("plist/bomb_3_effect.plist");
    engine::Node* layer = unitLayer();
    if (vortex && layer) {
        vortex->setPosition(position());
        vortex->setScale(kVortexScale);
        layer->addChild(vortex.get(), kVortexZ);
    }
    if (parent()) parent()->reorderChild(this, kVortexWeaponZ);
    scheduleOnce(
        "attEnd", [this](float) { attEnd(); }, static_cast<float>(duration));
    bomb();
}

void Bomb_3::bomb() {
    // Only the sprite fades. The node stays for the whole `duration`, because its updates do the
    // swallowing.
    runAction(engine::FadeOut::create(kWeaponFade));
    Bombs::bomb();
}

void Bomb_3::swallow() {
    if (!director) return;
    const float lineY = targetPoint.y;
    for (BattleList<Elements>* list : {&director->enemyList, &director->plainList}) {
        for (const auto& unit : list->snapshot()) {
            if (!inBand(*unit, lineY, reach)) continue;
            // A unit captured in an earlier update is already marked dead, so it is spun here
            // while it falls and is not captured again.
            if (unit->dead) {
                unit->setRotation(unit->rotation() + (unit->enemy ? -kSpin : kSpin));
            } else {
                capture(unit.get());
            }
        }
    }
}

// Marked dead at once, so nothing aims at or hurts it while it falls in.
void Bomb_3::capture(Elements* unit) {
    unit->dead = true;
    // A unit caught late may still be falling when `attEnd` removes the weapon; this reference
    // keeps the weapon alive for the `dieTarget` call.
    engine::Ptr<Bomb_3> self(this);
    unit->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::MoveTo::create(kFallTime, position()), engine::ScaleTo::create(kFallTime, 0)}),
        engine::CallFuncN::create([self](engine::Node* n) { self->dieTarget(n); }),
    }));
}

void Bomb_3::dieTarget(engine::Node* node) {
    auto* unit = dynamic_cast<Elements*>(node);
    if (!unit) return;
    // The end of the battle may have killed it on the way in: it dies once.
    if (unit->ownList && !unit->ownList->contains(unit)) return;
    unit->die();
}

void Bomb_3::attEnd() {
    engine::Ptr<Bomb_3> keep(this);
    unschedule("attEnd");
    unscheduleUpdate();
    active = false;
    if (director) director->bulletList.remove(this);
    if (vortex) {
        // The vortex hangs in the unit layer, so it can thin out there after the weapon has gone.
        vortex->setAutoRemoveOnFinish(true);
        vortex->stopSystem();
        vortex = nullptr;
    }
    removeFromParent(true);
}
