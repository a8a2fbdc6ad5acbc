#pragma once
// The ten mobile enemy kinds. Kinds 1, 2, 3, 5, 6, 7 and 10 fire several
// projectiles per shot at some levels and share their attack among them
// (their firing-pattern rows); kinds 4, 8 and 9 always fire single shots.

#include "game/units/Enemys.h"
#include "game/units/PatternedUnit.h"

using PatternedEnemy = Patterned<Enemys, PatternFamily::Enemy>;

class Enemy_1 : public PatternedEnemy {};
class Enemy_2 : public PatternedEnemy {};
class Enemy_3 : public PatternedEnemy {};
class Enemy_4 : public Enemys {};
class Enemy_5 : public PatternedEnemy {};
class Enemy_6 : public PatternedEnemy {};
class Enemy_7 : public PatternedEnemy {};
class Enemy_8 : public Enemys {};
class Enemy_9 : public Enemys {};
// Its homing missiles leave turned off its heading and curve onto the target.
class Enemy_10 : public PatternedEnemy {};
