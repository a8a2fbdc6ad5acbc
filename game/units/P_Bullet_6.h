#pragma once
// The Super tank's volley: it stays at the launch point and sends out one
// missile (`P_Bullet_6_child`) every 0.2 s, 2 to 6 by level, each carrying its
// share of the attack, alternately to the left and the right. The volley ends
// early if its tank is destroyed.

#include "game/units/Bullets.h"

class P_Bullet_6 : public Bullets {
  public:
    static constexpr float kInterval = 0.2f;

    bool initWithTarget(Elements* shooter, Elements* target) override;
    void onEnter() override;
    void update(float dt) override {}
    virtual void createChild();

    int childCount = 0;
    int childrenLaunched = 0;
    bool leftNext = true;

  private:
    void createChildTick(float dt);
    void finish();
};
