/*
 * Runs a volley as an invisible-to-steering timer that launches missiles from the tank's current
 * position. Each tick of createChild() checks the shooter, renews a lost target, launches one
 * missile and counts it, and finish() stops the timer and ends the volley.
 */
#include "game/units/P_Bullet_6.h"

#include "game/units/BattleSound.h"
#include "game/units/BulletTables.h"
#include "game/units/Elements.h"
#include "game/units/P_Bullet_6_child.h"

namespace {
// Missiles leave backwards over either shoulder and turn onto their target.
constexpr float kLaunchTurn = 170;
}  // namespace

bool P_Bullet_6::initWithTarget(Elements* s, Elements* t) {
    if (!Bullets::initWithTarget(s, t)) return false;
    childCount = superVolleySize(level);
    return true;
}

void P_Bullet_6::onEnter() {
    Bullets::onEnter();
    unscheduleUpdate();
    schedule(&P_Bullet_6::createChildTick, kInterval);
}

void P_Bullet_6::createChildTick(float /*dt*/) {
    createChild();
}

void P_Bullet_6::createChild() {
    // finish() calls die(), which may release the volley while this method is still running.
    engine::Ptr<P_Bullet_6> keep(this);
    if (!shooter || shooter->dead) {
        finish();
        return;
    }
    if (!target || target->dead) {
        target = nearestTarget(opposingList, defaultTarget, shooter->position(), fieldHeight());
    }
    playBattleEffect("sound/bullet_6_start.mp3");
    P_Bullet_6_child* missile = P_Bullet_6_child::bullet(shooter.get(), imageName, speed,
                                                         attackPower / childCount, target.get());
    if (missile && parent()) {
        missile->setPosition(shooter->position());
        missile->setRotation(shooter->rotation() + (leftNext ? -kLaunchTurn : kLaunchTurn));
        parent()->addChild(missile, zOrder());
    }
    leftNext = !leftNext;
    // A launch counts even if no missile could be made, so the volley still comes to its end.
    if (++childrenLaunched >= childCount) finish();
}

void P_Bullet_6::finish() {
    unschedule(&P_Bullet_6::createChildTick);
    die();
}
