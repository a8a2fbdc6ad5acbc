/*
 * Carries a special weapon from creation to impact. The factories read a level from the save when
 * none is given, pick the class for the kind and initialise it with art and stats; entering the
 * scene then shows the target marker and starts per-frame updates. Each update turns the marker
 * and moves the weapon one step, and on arrival calls the virtual `bomb()`, where the kinds put
 * their own effect. `director`, set during initialisation, supplies the save, the field size and
 * the `bombList` that the weapon leaves after acting.
 */
#include "game/units/Bombs.h"

#include <cmath>
#include <functional>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/TextureCache.h"
#include "game/art/UnitArt.h"
#include "game/units/BattleMap.h"
#include "game/units/BombKinds.h"
#include "game/units/BombStats.h"
#include "game/units/UnitDirector.h"

namespace {

constexpr float kMarkerStartScale = 8;
constexpr float kMarkerShowTime = 0.4f;

Bombs* makeKind(int kind) {
    static const std::function<Bombs*()> kMakers[] = {
        [] { return new Bomb_1(); },
        [] { return new Bomb_2(); },
        [] { return new Bomb_3(); },
    };
    // Kinds are 1-based and the table is 0-based, so kind 3 takes entry 2; the range check has to
    // come before the index.
    if (kind < 1 || kind > Bombs::kKinds) return nullptr;
    return kMakers[kind - 1]();
}

}  // namespace

Bombs* Bombs::bombWithID(UnitDirector* ai, int kind, engine::Vec2 point) {
    if (!ai) return nullptr;
    // The level keys are consecutive, so kind 2 reads the key right after `KEY_BOMB_LEVEL_1`.
    const int level = ai->save().load(static_cast<KEYS>(KEY_BOMB_LEVEL_1 + kind - 1));
    return bombWithID(ai, kind, level, point);
}

Bombs* Bombs::bombWithID(UnitDirector* ai, int kind, int level, engine::Vec2 point) {
    return bombWithID(ai, kind, level, point, "", 0);
}

Bombs* Bombs::bombWithID(UnitDirector* ai, int kind, int level, engine::Vec2 point,
                         const std::string& imageName, int imageType) {
    return engine::autoreleasedIfInit(makeKind(kind), [&](auto& b) {
        return b.initWithID(ai, kind, level, point, imageName, imageType);
    });
}

bool Bombs::initWithID(UnitDirector* ai, int weaponKind, engine::Vec2 point) {
    if (!ai) return false;
    const int stored = ai->save().load(static_cast<KEYS>(KEY_BOMB_LEVEL_1 + weaponKind - 1));
    return initWithID(ai, weaponKind, stored, point);
}

bool Bombs::initWithID(UnitDirector* ai, int weaponKind, int weaponLevel, engine::Vec2 point) {
    return initWithID(ai, weaponKind, weaponLevel, point, "", 0);
}

bool Bombs::initWithID(UnitDirector* ai, int weaponKind, int weaponLevel, engine::Vec2 point,
                       const std::string& imageName, int imageType) {
    // A saved level of 0 fails here, so no weapon is made for it.
    if (!ai || weaponKind < 1 || weaponKind > kKinds || weaponLevel < 1 || weaponLevel > kLevels)
        return false;
    // Any `imageType` other than the two constants, including the 0 passed by the shorter
    // overloads, selects the kind and level's own frame. Art is settled before the fields are
    // written, so a failure leaves them at their defaults.
    if (imageType == kImageFile) {
        engine::Texture* texture = engine::TextureCache::instance().addImage(imageName);
        if (!texture) return false;
        setTexture(texture);
    } else if (!setSpriteFrame(imageType == kImageFrame ? imageName
                                                        : bombFrame(weaponKind, weaponLevel))) {
        return false;
    }
    director = ai;
    kind = weaponKind;
    level = weaponLevel;
    targetPoint = point;
    damage = static_cast<int>(std::trunc(bombDamage(kind, level)));
    // Fractions are cut, not rounded: a stored 3.7 seconds becomes 3.
    duration = static_cast<int>(std::trunc(bombDuration(kind, level)));
    return true;
}

engine::Size Bombs::field() const {
    return director->designSize();
}

engine::Node* Bombs::unitLayer() const {
    if (director && director->map() && director->map()->unitLayer())
        return director->map()->unitLayer();
    return parent();
}

// --- the common start ---

void Bombs::onEnter() {
    // The marker is added to the parent, which exists only once the weapon is in the tree, so this
    // can't happen during initialisation. Damage and speed are set again here, overwriting values
    // assigned between creation and entry.
    engine::Sprite::onEnter();
    showMarker();
    damage = static_cast<int>(std::trunc(bombDamage(kind, level)));
    speed = kSpeed;
    scheduleUpdate();
}

void Bombs::showMarker() {
    // An existing marker is kept, so entering the scene again doesn't add a second one.
    if (targetMarker || !parent()) return;
    engine::Sprite* marker = engine::Sprite::createWithSpriteFrameName("targetPosition.png");
    if (!marker) return;
    marker->setPosition(targetPoint);
    marker->setOpacity(0);
    marker->setScale(kMarkerStartScale);
    parent()->addChild(marker);
    marker->runAction(engine::EaseSineOut::create(
        engine::Spawn::create({engine::FadeTo::create(kMarkerShowTime, 255),
                               engine::ScaleTo::create(kMarkerShowTime, 1)})));
    targetMarker = marker;
}

void Bombs::turnMarker() {
    if (targetMarker) targetMarker->setRotation(targetMarker->rotation() + kMarkerTurn);
}

void Bombs::removeMarker() {
    if (!targetMarker) return;
    targetMarker->removeFromParent(true);
    // Clearing the pointer makes a second call harmless and stops `turnMarker` from turning a
    // detached sprite.
    targetMarker = nullptr;
}

// --- flight ---

void Bombs::update(float /*dt*/) {
    turnMarker();
    fly();
    if (!arrived()) return;
    // `bomb()` is virtual and may take the weapon off its parent, so this reference keeps it alive
    // for the two lines after it.
    engine::Ptr<Bombs> keep(this);
    bomb();
    if (director) director->bombList.remove(this);
    unscheduleUpdate();
}

// Heads for the target point: straight up for a placed weapon, which starts
// below its target; a support missile leaves from the bottom centre.
void Bombs::fly() {
    const engine::Vec2 way = targetPoint - position();
    const float length = way.length();
    // Already on the target: there is no direction to take, and the division below would be by
    // zero.
    if (length <= 0) return;
    // With x passed first, the angle is measured from straight up: a way of (0, 100) gives 0
    // degrees and (100, 0) gives 90.
    setRotation(engine::radiansToDegrees(std::atan2(way.x, way.y)));
    setPosition(position() + way * (speed / length));
}

bool Bombs::arrived() const {
    // At `kSpeed` a step of 16 can't jump the 20-point circle: from 35 points away the weapon
    // lands at 19, and 361 is below 400.
    return (targetPoint - position()).lengthSquared() < kArrivalSq;
}

void Bombs::bomb() {
    removeMarker();
}
