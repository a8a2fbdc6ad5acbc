#include "game/units/Enemys.h"

#include "game/units/UnitFactoryCodes.h"
#include "game/units/UnitFrames.h"

Enemys* Enemys::initWithCode(GameAi* ai, int code, int lv) {
    // As for tanks: the family class stands in for every kind class for now.
    (void)enemyClassFor(code);
    Enemys* e = new Enemys();
    if (!e->initWithFrame(ai, code, lv)) {
        delete e;
        return nullptr;
    }
    e->autorelease();
    return e;
}

bool Enemys::initWithFrame(GameAi* ai, int code, int lv) {
    return initUnit(ai, true, code, lv, enemyBodyFrame(code, lv), enemyGunFrame(code, lv));
}

void Enemys::onEnter() {
    Elements::onEnter();
    if (!trackMarks) startTrackMarks();
}
