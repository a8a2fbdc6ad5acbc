/*
 * Fires a guard's attack as a burst: attack() starts a timer whose ticks call attack_11() for one
 * projectile each, at the attack share that onEnter() has already applied.
 */
#include "game/units/GuardKinds.h"

namespace {
const FirePattern& patternOf(const Elements& guard) {
    return firePattern(PatternFamily::Guard, guard.kind, guard.level);
}
}  // namespace

void E_Fixed_11::onEnter() {
    attackPower = patternOf(*this).share.apply(attackPower);
    FixedEnemy::onEnter();
}

void E_Fixed_11::attack() {
    if (!multiShotReady()) return;
    const Burst& burst = patternOf(*this).burst;
    if (targetInRange()) schedule(&E_Fixed_11::burstTick, burst.interval, burst.repeat);
    // The cooldown restarts even when no target was in range and no burst began.
    attackCooldown = fireInterval;
}

void E_Fixed_11::burstTick(float /*dt*/) {
    attack_11();
}

void E_Fixed_11::attack_11() {
    // A destroyed guard's burst ends with it.
    if (dead) return;
    fireShots(patternOf(*this).burst.shots.data(), 1);
}
