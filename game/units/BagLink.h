#pragma once
// What the battle needs of the build bar: it takes the director's gold ticks
// and the gold pickups, shows the gems, and greys out buttons it cannot pay
// for. The build bar (the running scene's child with tag 791) implements it;
// its gold and gem icons are its children with the tags below.

#include "game/ui/NodeTags.h"

class BagLink {
  public:
    static constexpr int kTag = NodeTags::kPlayerBag;
    static constexpr int kGoldIconTag = 1984;
    static constexpr int kGemIconTag = 1985;

    virtual ~BagLink() = default;
    // Adds gold; `withTip` shows the floating "+N".
    virtual void setCurrentMoney(int amount, bool withTip) = 0;
    // Re-reads the gems from the save store.
    virtual void flushGem() = 0;
    virtual void setButtonStatus() = 0;
};
