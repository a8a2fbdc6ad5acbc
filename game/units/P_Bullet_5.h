#pragma once
// The Magnetic tank's shell: it flies and splashes as a shell, and where it
// bursts it throws chain lasers at further enemies around the impact, more
// and farther with level, as long as its tank still stands.

#include "game/units/Bullets.h"

class P_Bullet_5 : public Bullets {
  public:
    void bomb() override;

  private:
    void throwChain();
};
