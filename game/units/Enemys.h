#pragma once
// The enemy's mobile units, sent down the field in waves by the director.
// They fight the nearest player tank, else drive on the player's headquarters,
// and leave track marks and loot. The kind classes add their firing patterns.

#include "game/units/Elements.h"

class Enemys : public Elements {
  public:
    static Enemys* initWithCode(UnitDirector* director, int kind, int level);
    virtual bool initWithFrame(UnitDirector* director, int kind, int level);
    void onEnter() override;
};
