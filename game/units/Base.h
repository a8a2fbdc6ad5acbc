#pragma once
// The two headquarters. A headquarters neither moves nor aims; damage skips the
// defence term, and its fall ends the battle through the director.
//
// Stand-in: the life table, damage and the fall are here; the two mirrored
// halves, the HUD's station bar and the fall's repeated explosions come with
// the enemy and base units.

#include "game/units/Elements.h"

class Base : public Elements {
  public:
    // Life for stage `stage`: the player's table clamps it into 1..50, the
    // enemy's gives 0 outside 1..50 (there are only 50 missions).
    static int playerLifeFor(int stage);
    static int enemyLifeFor(int stage);

    bool initBase(GameAi* director, bool enemySide, int stage);
    void fly() override {}
    void findTarget() override {}
    void dropItem() override {}
    void setLife(int damage, bool raw) override;
    void hitAnm(engine::Vec2, float) override {}
};

class Base_1 : public Base {
  public:
    static Base_1* layer(int stage);
};

class Base_2 : public Base {
  public:
    static Base_2* layer(int stage);
};
