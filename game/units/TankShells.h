#pragma once
// The two plain tank shells: they fly and splash as every shell does. The
// Light tank's (`P_Bullet_1`) hangs from its nose and bursts in its level's
// colour; the Heavy tank's (`P_Bullet_2`) damages but never pushes (the
// shared splash knows it by its kind).

#include "game/units/Bullets.h"

class P_Bullet_1 : public Bullets {
  public:
    bool initWithTarget(Elements* shooter, Elements* target) override;
    void bomb() override;
};

class P_Bullet_2 : public Bullets {};
