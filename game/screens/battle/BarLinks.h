#pragma once
// What the build bar opens or tells that other screens build: the upgrade
// panel of the home scene, the support panel, the confirmation window and the
// way back to the title. The scene that owns the bar fills in what exists;
// whatever is left empty is simply not opened (each says so in the log).

#include <functional>
#include <string>

#include "engine/base/Color.h"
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
};

struct BarLinks {
    // A confirmation window over the scene; `confirm` runs when the player agrees.
    using OpenTip =
        std::function<void(const std::string& text, engine::Color3B textColour,
                           engine::Size content, std::function<void()> confirm, int tag)>;

    std::function<UpgradePanel*()> makeUpgradePanel;
    // The support panel, given the director; null opens nothing.
    std::function<engine::Node*(GameAi*)> makeAidsPanel;
    OpenTip openTip;
    // Leaves for the title through the loading scene.
    std::function<void()> toTitle;
};
