#pragma once
// What the build bar opens that other screens build: the upgrade panel of the
// home scene and the support panel. The scene that owns the bar fills in what
// it has; a link left empty opens nothing.

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
class GameAi;

// The home scene's upgrade panel as the bar drives it.
class UpgradePanel {
  public:
    virtual ~UpgradePanel() = default;
    virtual engine::Node* node() = 0;
    virtual void showPlain(int kind) = 0;
    virtual void showBomb(int kind) = 0;
    virtual void flushLabel() = 0;
    // The panel of the picked tank's stats, in the panel's own space; empty
    // when it has none.
    virtual engine::Rect tankPanelBox() const { return {}; }
};

struct BarLinks {
    std::function<UpgradePanel*()> makeUpgradePanel;
    // The support panel, given the director; null opens nothing.
    std::function<engine::Node*(GameAi*)> makeAidsPanel;
};
