/*
 * Both tanks scale their attack power by their pattern row's share before the family enters the
 * field, then replace the family's attack only where the row asks for it. A Light tank's attack
 * passes the gate and schedules burstTick, which does the firing; a Missile tank fires both
 * missiles within the call.
 */
#include "game/units/PlainKinds.h"

#include "game/units/FirePatterns.h"

namespace {
const FirePattern& patternOf(const Elements& tank) {
    return firePattern(PatternFamily::Tank, tank.kind, tank.level);
}
// The ordinary shot's gate (cooldown, a live target, aim), which the Light
// and Missile tanks keep for their own shots.
bool baseGateOpen(Elements& tank, bool aimedNow) {
    // Callers work out aimedNow before the gate runs, so a tank without a gun calls rotateCensor()
    // even during cooldown or with no target.
    return tank.attackCooldown <= 0 && tank.target && !tank.target->dead && aimedNow;
}
}  // namespace

// --- Light tank ---

void Plain_1::onEnter() {
    attackPower = patternOf(*this).share.apply(attackPower);
    Plains::onEnter();
}

void Plain_1::attack() {
    const Burst& burst = patternOf(*this).burst;
    if (burst.count == 0) {
        Plains::attack();
        return;
    }
    if (!baseGateOpen(*this, gun ? aimed : rotateCensor())) return;
    schedule(&Plain_1::burstTick, burst.interval, burst.repeat);
    attackCooldown = fireInterval;
}

void Plain_1::burstTick(float /*dt*/) {
    // The row is looked up again on each tick, so the shots follow the tank's current level.
    if (patternOf(*this).burst.count == 1) {
        attackEx();
    } else {
        attackEx2();
    }
}

void Plain_1::attackEx() {
    // A destroyed tank's burst ends with it.
    if (dead || !burstReady()) return;
    const Burst& burst = patternOf(*this).burst;
    fireShots(burst.shots.data(), 1);
}

void Plain_1::attackEx2() {
    if (dead || !burstReady()) return;
    const Burst& burst = patternOf(*this).burst;
    fireShots(burst.shots.data(), burst.count);
}

// --- Missile tank ---

void Plain_3::onEnter() {
    attackPower = patternOf(*this).share.apply(attackPower);
    Plains::onEnter();
}

void Plain_3::attack() {
    if (!patternOf(*this).mirroredPair) {
        Plains::attack();
        return;
    }
    if (!baseGateOpen(*this, gun ? aimed : rotateCensor())) return;
    // The mark stands only during the first createBullet; restoring 255 before the second is what
    // tells two otherwise identical calls apart.
    setOpacity(kPairMark);
    createBullet(0, false, 1.0f, true);
    setOpacity(255);
    createBullet(0, false, 1.0f, true);
    attackCooldown = fireInterval;
}
