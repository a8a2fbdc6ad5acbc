#pragma once
// The Laser tank's shot, which never flies: on entering the field it draws a
// beam to its target, damages that one unit and leaves a fading flash where
// it struck. The Magnetic tank's chain lasers are the same shot, drawn a few
// levels lower.

#include "game/units/Bullets.h"

class P_Bullet_4 : public Bullets {
  public:
    bool initWithTarget(Elements* shooter, Elements* target) override;
    void onEnter() override;
    void bomb() override;
    void hurt() override;
    // The level the beam and flash are drawn at (their colour and size).
    virtual void setLv(int level);
    int visualLevel() const { return visualLevel_; }

  private:
    int visualLevel_ = 0;
};
