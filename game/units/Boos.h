#pragma once
// A mission's boss: a single heavy enemy at level 10 with randomised life and
// attack. It ignores crowding and knock-back, counts as a big kill and leaves
// several piles of gold and gems.

#include "game/units/Elements.h"

class Boos : public Elements {
  public:
    static Boos* initWithCode(UnitDirector* director, int kind);
    virtual bool initWithFrame(UnitDirector* director, int kind);

    void upgrade(int level) override;
    void dropItem() override;
    void hitAnm(engine::Vec2 from, float force) override;
    void die() override;
};
