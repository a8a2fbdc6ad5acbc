#pragma once
// A stationary guard, placed by the battlefield map where the mission's
// layout puts it. It never moves; its gun is a separate sprite on the map
// that spins while no target is in range, turns onto one that is, kicks back
// with each shot and drifts home. Guards join the enemy list when they enter
// the field, drop several piles of loot and leave no crater.

#include "game/art/UnitArt.h"
#include "game/units/Elements.h"

class FixedEnemy : public Elements {
  public:
    static constexpr float kIdleSpin = 2;          // degrees per frame
    static constexpr float kGunTurn = 0.06f;       // of the angle left, per frame
    static constexpr float kKick = 4;              // points behind the guard
    static constexpr float kDrift = 0.3f;          // points per frame back home
    static constexpr int kMapLevel = kGuardLevel;  // the level the map places guards with

    // The factory the map places guards through: kinds 1..11 build their own
    // class, other codes an `E_Fixed_1` carrying the code (which fails for
    // want of art). Null when the guard's frames are missing or there is no
    // director. The caller positions it and adds it to the map's unit layer.
    static FixedEnemy* initWithCode(UnitDirector* director, int kind, int level);
    virtual bool initWithFrame(UnitDirector* director, int kind, int level);

    void onEnter() override;
    void fly() override;
    Bullets* createBullet(int offsetX, bool pushForward, float push, bool kick) override;
    void upgrade(int level) override;
    void dropItem() override;
    bool rotateCensor() override;
    void hitAnm(engine::Vec2 from, float force) override {}
    void die() override;

    float gunIdleAngle = 0;
    engine::Ptr<engine::Sprite> gunSprite;  // beside the guard, on the guard's parent

  private:
    void driftGunHome();
};
