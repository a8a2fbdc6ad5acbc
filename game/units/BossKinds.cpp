/*
 * Gives boss kind 3 its attack: a first volley when a target is in range, then scheduled ticks
 * that fire the burst's shots.
 */
#include "game/units/BossKinds.h"

void Boos_3::attack() {
    if (!multiShotReady()) return;
    const FirePattern& p = pattern();
    if (targetInRange()) {
        fireShots(p.shots.data(), p.count);
        schedule(&Boos_3::burstTick, p.burst.interval, p.burst.repeat);
    }
    // Set whether or not anything was in range.
    attackCooldown = fireInterval;
}

void Boos_3::burstTick(float /*dt*/) {
    attackEx();
}

void Boos_3::attackEx() {
    // A destroyed boss's follow-up ends with it.
    if (dead || !burstReady()) return;
    const Burst& burst = pattern().burst;
    fireShots(burst.shots.data(), burst.count);
}
