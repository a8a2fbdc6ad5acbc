#pragma once
// What the battle needs of the screen when a boss enters: the warning sign
// that blinks above it. The battle screen implements it.

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class BossWarning {
  public:
    virtual ~BossWarning() = default;
    // Shows the sign at `at` in `scene`; it blinks and removes itself.
    virtual void showBossWarning(engine::Node* scene, engine::Vec2 at) = 0;
};
