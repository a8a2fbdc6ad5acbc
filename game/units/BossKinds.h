#pragma once
// The ten boss kinds. Most fire several projectiles per shot with the attack
// shared among them (their firing-pattern rows); kinds 4, 6 and 9 fire single
// shots; kind 3 follows its pair with two more pairs 0.4 s apart.

#include "game/units/Boos.h"
#include "game/units/PatternedUnit.h"

using PatternedBoss = Patterned<Boos, PatternFamily::Boss>;

class Boos_1 : public PatternedBoss {};
class Boos_2 : public PatternedBoss {};

class Boos_3 : public PatternedBoss {
  public:
    void attack() override;
    // One of the follow-up pairs.
    virtual void attackEx();

  private:
    void burstTick(float dt);
};

class Boos_4 : public Boos {};
// Fires whenever its movement calls for a shot, without a range check of its own.
class Boos_5 : public PatternedBoss {};
class Boos_6 : public Boos {};
class Boos_7 : public PatternedBoss {};
class Boos_8 : public PatternedBoss {};
class Boos_9 : public Boos {};
class Boos_10 : public PatternedBoss {};
