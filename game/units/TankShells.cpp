/*
 * Lets the shared shell set itself up first, then adds the light shell's anchor and its tinted,
 * additive burst.
 */
#include "game/units/TankShells.h"

#include "game/units/BulletTables.h"
#include "game/units/Explode.h"

bool P_Bullet_1::initWithTarget(Elements* s, Elements* t) {
    if (!Bullets::initWithTarget(s, t)) return false;
    setAnchorPoint({0.5f, 1.0f});
    return true;
}

void P_Bullet_1::bomb() {
    // At level 5 the last argument is 0.6.
    Explode* e = explodeHere("explode_A", 16, 0.4f + 0.04f * static_cast<float>(level));
    if (!e) return;
    e->setColor(lightShellColour(level));
    e->setBlendFunc(engine::BlendFunc::additive());
}
