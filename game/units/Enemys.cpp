/*
 * Builds a mobile enemy from a code and level: the code picks a constructor from a table, and the
 * new object is set up on the enemy side with its body and gun frames.
 */
#include "game/units/Enemys.h"

#include <array>

#include "game/art/UnitArt.h"
#include "game/units/EnemyKinds.h"
#include "game/units/UnitFactoryCodes.h"

namespace {

template <class T>
Enemys* make() {
    return new T();
}

// By factory class: the family's own class, then Enemy_1 .. Enemy_10.
constexpr std::array<Enemys* (*)(), 11> kClasses{
    make<Enemys>,  make<Enemy_1>, make<Enemy_2>, make<Enemy_3>, make<Enemy_4>, make<Enemy_5>,
    make<Enemy_6>, make<Enemy_7>, make<Enemy_8>, make<Enemy_9>, make<Enemy_10>};

}  // namespace

Enemys* Enemys::initWithCode(UnitDirector* ai, int code, int lv) {
    // The class number is the table index, so enemyClassFor must return 0..10.
    return engine::autoreleasedIfInit(kClasses[static_cast<size_t>(enemyClassFor(code))](),
                                      [&](auto& e) { return e.initWithFrame(ai, code, lv); });
}

bool Enemys::initWithFrame(UnitDirector* ai, int code, int lv) {
    return initUnit(ai, true, code, lv, enemyBodyFrame(code, lv), enemyGunFrame(code, lv));
}

void Enemys::onEnter() {
    Elements::onEnter();
    // A unit that enters again keeps the marks it has.
    if (!trackMarks) startTrackMarks();
}
