#pragma once
// The player's tanks. The director builds one when a build finishes; it drives
// up the field, fights whatever enemy is nearest and leaves track marks. The
// kind classes bring their own firing patterns; this is the shared family.

#include "game/units/Elements.h"

class Plains : public Elements {
  public:
    // Level from the save store (the kind's upgrade level).
    static Plains* initWithCode(UnitDirector* director, int kind);
    static Plains* initWithCode(UnitDirector* director, int kind, int level);
    // Level from the save store.
    virtual bool initWithFrame(UnitDirector* director, int kind);
    virtual bool initWithFrame(UnitDirector* director, int kind, int level);
    void onEnter() override;
};
