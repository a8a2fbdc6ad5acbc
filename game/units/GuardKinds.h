#pragma once
// The eleven guard kinds. Kinds 2, 3, 6 and 10 fire pairs of projectiles at
// half attack each; kind 11 fires a burst of six at a fifth each, without the
// gun kick; the others fire single shots.

#include "game/units/FixedEnemy.h"
#include "game/units/PatternedUnit.h"

using PatternedGuard = Patterned<FixedEnemy, PatternFamily::Guard>;

class E_Fixed_1 : public FixedEnemy {};
class E_Fixed_2 : public PatternedGuard {};
class E_Fixed_3 : public PatternedGuard {};
class E_Fixed_4 : public FixedEnemy {};
class E_Fixed_5 : public FixedEnemy {};
class E_Fixed_6 : public PatternedGuard {};
class E_Fixed_7 : public FixedEnemy {};
class E_Fixed_8 : public FixedEnemy {};
class E_Fixed_9 : public FixedEnemy {};
class E_Fixed_10 : public PatternedGuard {};

class E_Fixed_11 : public FixedEnemy {
  public:
    void onEnter() override;
    void attack() override;
    // One projectile of the burst.
    virtual void attack_11();

  private:
    void burstTick(float dt);
};
