#pragma once
// What the battle needs of the battle HUD: the two headquarters' life bars and
// the pause button, which goes dead once the battle is decided. The HUD (the
// running scene's child with tag 794) implements it.

#include "game/ui/NodeTags.h"

class HudLink {
  public:
    static constexpr int kTag = NodeTags::kBattleLayer;

    virtual ~HudLink() = default;
    // `side` is the headquarters' winnerType: 1 the player's, 0 the enemy's.
    virtual void setStationProgress(int side, int maxLife, int life) = 0;
    virtual void setMenuCanTouch(bool canTouch) = 0;
};
