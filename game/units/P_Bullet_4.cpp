/*
 * Strikes on entering the field instead of flying, and draws with a level of its own that setLv()
 * can change after initWithTarget().
 */
#include "game/units/P_Bullet_4.h"

bool P_Bullet_4::initWithTarget(Elements* s, Elements* t) {
    if (!Bullets::initWithTarget(s, t)) return false;
    visualLevel_ = level;
    return true;
}

void P_Bullet_4::setLv(int lv) {
    visualLevel_ = lv;
}

void P_Bullet_4::onEnter() {
    Bullets::onEnter();
    setVisible(false);
    unscheduleUpdate();
    // bomb() may call die(), so the shot keeps itself alive across the call.
    engine::Ptr<P_Bullet_4> keep(this);
    bomb();
}

void P_Bullet_4::bomb() {
    if (!strikeWithBeam(visualLevel_, imageName, 0.2f)) die();
}

void P_Bullet_4::hurt() {
    hurtTarget();
}
