#include "game/units/Plains.h"

#include <algorithm>

#include "game/data/Data.h"
#include "game/units/UnitFactoryCodes.h"
#include "game/units/UnitFrames.h"

Plains* Plains::initWithCode(GameAi* ai, int code) {
    return initWithCode(ai, code, std::max(1, Data::GET_PLAIN_LEVEL(code)));
}

Plains* Plains::initWithCode(GameAi* ai, int code, int lv) {
    // Every class code builds the family class until the kinds' own classes
    // arrive; the code is kept so stats and art already follow the kind.
    (void)tankClassFor(code);
    Plains* p = new Plains();
    if (!p->initWithFrame(ai, code, lv)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool Plains::initWithFrame(GameAi* ai, int code, int lv) {
    return initUnit(ai, false, code, lv, tankBodyFrame(code, lv),
                    tankGunFrame(code, lv).value_or(""));
}

void Plains::onEnter() {
    Elements::onEnter();
    if (!trackMarks) startTrackMarks();
}
