#pragma once
// Placeholders for the screens and services the shell places but that come
// with later work: each gives what the scene flow needs from the real one (a
// layer carrying the tag others look it up by, or a call that does nothing)
// and is named after what replaces it, so its callers are easy to find.

#include <functional>

#include "engine/base/Color.h"

class StandIn {
  public:
    // Node tags other screens find in the running scene.
    static constexpr int kTagPlayerBag = 791;
    static constexpr int kTagHomeBackground = 792;
    static constexpr int kTagGameAi = 793;
    static constexpr int kTagBattleLayer = 794;
    static constexpr int kTagMiniMap = 795;
    static constexpr int kTagHomeLayer = 1096;
};
