#pragma once
// The six tank kinds. They share the family's driving and aiming; the Light
// tank fires bursts that grow with its level, the Missile tank fires mirrored
// pairs from level 8, and the Heavy tank has no turret (it turns its body to
// aim). The others differ in their stats and projectiles only.

#include <cstdint>

#include "game/units/Plains.h"

class Plain_1 : public Plains {
  public:
    void onEnter() override;
    void attack() override;
    // One burst shot straight ahead / a pair side by side.
    virtual void attackEx();
    virtual void attackEx2();

  private:
    void burstTick(float dt);
};

class Plain_2 : public Plains {};

class Plain_3 : public Plains {
  public:
    // Marks the first missile of a pair for the side it leaps to.
    static constexpr uint8_t kPairMark = 253;

    void onEnter() override;
    void attack() override;
};

class Plain_4 : public Plains {};
class Plain_5 : public Plains {};
class Plain_6 : public Plains {};
