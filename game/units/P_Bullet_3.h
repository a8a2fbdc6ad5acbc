#pragma once
// The Missile tank's homing missile. It first leaps sideways for 0.8 s (the
// two missiles of a high-level pair to opposite sides), then lights its
// trail, accelerates and hunts the nearest enemy, exploding on the first unit
// it reaches or after 120 frames, with a splash that grows with level.

#include "engine/scene/MotionStreak.h"
#include "game/units/Bullets.h"

class P_Bullet_3 : public Bullets {
  public:
    static constexpr int kLifetime = 120;
    static constexpr float kLeapTime = 0.8f;
    // Levels from which the pair's first missile marks the side it leaps to.
    static constexpr int kPairedLevel = 8;

    // Splash radius at `level`.
    static float blastRadius(int level);

    void onEnter() override;
    void update(float dt) override;
    void bomb() override;
    void hurt() override;
    virtual void anmEnd();
    virtual void dieEnd();

    // -1 leaps to the left, +1 to the right.
    int leapSide() const { return leapSide_; }

    float currentSpeed = 0;
    engine::Sprite* flame = nullptr;
    engine::Ptr<engine::MotionStreak> streak;
    int lifetime = 0;

  private:
    int chooseLeapSide() const;
    bool reachedSomething();
    void explode();

    int leapSide_ = 0;
};
