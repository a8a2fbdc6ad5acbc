// The battle director's three fire supports, called from the support panel:
// a maximum-level super tank, a barrage of ten missiles at the enemy nearest
// the bottom centre, and a freeze of every enemy that also holds the waves.
// The panel pauses the battle while it is open, so each one starts when the
// battle resumes; their timers are the director's own and stop with it.

#include "engine/core/Director.h"
#include "game/battle/GameAi.h"
#include "game/units/BattleMap.h"
#include "game/units/Bombs.h"
#include "game/units/Elements.h"

namespace {

constexpr int kSuperTank = 6;
constexpr int kSuperTankLevel = 15;
constexpr int kMissileKind = 1;
constexpr int kMissileLevel = 10;
constexpr const char* kMissileImage = "img/special_bomb.png";
constexpr float kMissileSpeedUp = 1.5f;
constexpr float kSupportInterval = 1.0f;
constexpr float kSupportDelay = 0.5f;

// Where the missiles leave from: the bottom centre of the battlefield.
engine::Vec2 missileBase(engine::Size field) {
    return {0.5f * field.width, 0};
}

}  // namespace

bool GameAi::doSupportPlain(int n) {
    if (n <= 0) return false;
    createPlain(kSuperTank, kSuperTankLevel, true);
    return true;
}

bool GameAi::doSupportMissile() {
    FireSupport& s = supports_[kSupportMissile];
    if (s.started) return false;
    s.started = true;
    s.remaining = kSupportMissiles;
    s.tick = static_cast<int>(missileInterval_);
    missileWaiting_ = false;
    schedule(&GameAi::actionMissileSupport, kSupportInterval, engine::Scheduler::kRepeatForever,
             kSupportDelay);
    engine::Director::instance().scheduler().pauseTarget(this);
    return true;
}

bool GameAi::doSupportFreeze() {
    FireSupport& s = supports_[kSupportFreeze];
    if (s.started) return false;
    s.started = true;
    s.remaining = freezeLength_;
    schedule(&GameAi::actionFreezeSupport, kSupportInterval, static_cast<unsigned>(freezeLength_),
             kSupportDelay);
    engine::Director::instance().scheduler().pauseTarget(this);
    return true;
}

bool GameAi::isSupportStarted(int index) const {
    if (index < 0 || index >= static_cast<int>(supports_.size())) return false;
    return supports_[static_cast<size_t>(index)].started;
}

void GameAi::pauseEnemyWaves() {
    clock_.wavesPaused = true;
}

void GameAi::resumeEnemyWaves() {
    clock_.wavesPaused = false;
}

Elements* GameAi::findNearestAliveEnemy(engine::Vec2 point) const {
    Elements* nearest = nullptr;
    float best = 0;
    for (const auto& unit : enemyList) {
        if (unit->dead) continue;
        const float d = (unit->position() - point).lengthSquared();
        if (!nearest || d < best) {
            nearest = unit.get();
            best = d;
        }
    }
    return nearest;
}

void GameAi::fireSupportMissileTo(engine::Vec2 from, engine::Vec2 to) {
    createSupportMissile(kMissileKind, kMissileLevel, from, to);
}

void GameAi::createSupportMissile(int kind, int level, engine::Vec2 from, engine::Vec2 to) {
    Bombs* missile = Bombs::bombWithID(this, kind, level, to, kMissileImage, Bombs::kImageFile);
    if (!missile) return;
    missile->setPosition(from);
    if (map() && map()->unitLayer()) map()->unitLayer()->addChild(missile);
    bombList.add(missile);
    // After its scene entry, which sets the weapon's own speed.
    missile->speed *= kMissileSpeedUp;
}

// Once a second: the first missile on the first call, then one each time the
// counter has reached the interval, i.e. every 7 s; a missile that finds no
// target waits for the first later second that finds one.
void GameAi::actionMissileSupport(float /*dt*/) {
    FireSupport& s = supports_[kSupportMissile];
    const engine::Vec2 from = missileBase(designSize());
    if (missileWaiting_) {
        if (Elements* target = findNearestAliveEnemy(from)) {
            fireSupportMissileTo(from, target->position());
            s.remaining -= 1;
            if (s.remaining > 0) {
                missileWaiting_ = false;
                s.tick = 0;
            }
        }
    } else if (s.tick == static_cast<int>(missileInterval_)) {
        Elements* target = findNearestAliveEnemy(from);
        if (!target) {
            missileWaiting_ = true;
        } else {
            fireSupportMissileTo(from, target->position());
            s.remaining -= 1;
            if (s.remaining > 0) s.tick = 0;
        }
    } else {
        s.tick += 1;
    }
    if (!s.started || s.remaining <= 0) {
        unschedule(&GameAi::actionMissileSupport);
        s.started = false;
    }
}

void GameAi::actionFreezeSupport(float /*dt*/) {
    FireSupport& s = supports_[kSupportFreeze];
    if (s.remaining == freezeLength_) {
        freezeEnemies(true);
        pauseEnemyWaves();
    }
    s.remaining -= 1;
    if (s.remaining <= 0) {
        s.started = false;
        freezeEnemies(false);
        resumeEnemyWaves();
    }
    if (!s.started) unschedule(&GameAi::actionFreezeSupport);
}

void GameAi::freezeEnemies(bool frozen) {
    for (const auto& unit : enemyList.snapshot()) {
        if (!unit->dead && unit->frozen != frozen) unit->setFreezed(frozen);
    }
}
