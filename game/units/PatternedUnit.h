#pragma once
// The kinds whose shots follow their firing-pattern row and nothing more: on
// entering the field they take their share of the attack, and each shot fires
// the row's projectiles at a target strictly in range, then waits a full fire
// interval whether it fired or not. Rows of a single shot keep the family's
// own attack. Enemy, guard and boss kinds build on it.

#include "game/units/FirePatterns.h"

template <class Family, PatternFamily kFamily>
class Patterned : public Family {
  public:
    void onEnter() override {
        this->attackPower = pattern().share.apply(this->attackPower);
        Family::onEnter();
    }

    void attack() override {
        const FirePattern& p = pattern();
        if (p.single()) {
            Family::attack();
            return;
        }
        if (!this->multiShotReady()) return;
        if (!p.rangeTest || this->targetInRange()) this->fireShots(p.shots.data(), p.count);
        this->attackCooldown = this->fireInterval;
    }

  protected:
    const FirePattern& pattern() const { return firePattern(kFamily, this->kind, this->level); }
};
