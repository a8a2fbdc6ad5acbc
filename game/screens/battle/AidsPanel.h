#pragma once
// The "Fire Support" window of a battle, opened by the build bar's support
// button: the three fire supports (a maximum-level super tank, a missile
// barrage, a freeze) with the number the player holds of each. A call goes
// through the director and costs one only when the director starts it; the
// missile and freeze items stay off while theirs is still running. The bar
// pauses the battle when it opens the panel, and closing it resumes the
// battle. A child of the running scene with tag `kTag` while open.

#include <array>

#include "game/data/LanType.h"
#include "game/ui/PopWindow.h"

namespace engine {
class Label;
class MenuItem;
class Node;
}  // namespace engine
class GameAi;
class MenuItemSpriteEx;

class AidsPanel : public PopWindow {
  public:
    static constexpr int kTag = 1500;
    static constexpr int kSupports = 3;
    static constexpr int kCallTagBase = 100;
    static constexpr engine::Size kBoxSize{585, 565};
    static constexpr engine::Size kItemSize{534, 150};

    static AidsPanel* create();
    AidsPanel();
    ~AidsPanel() override;

    void setDirector(GameAi* director) { director_ = director; }
    GameAi* director() const { return director_; }

    void onEnter() override;
    // One support's row: its panel with the top-left corner at `point` of the window box.
    engine::Node* createItem(int code, engine::Vec2 point, engine::Size size, Lan_Type language);
    void setSupportNum(int index, int count);
    void setSupportButtonEnable(int index, bool enabled);
    void callSupport(engine::Node* sender);
    // Pressed with none held: the count blinks, and nothing is called.
    void noMoreSupport(int index);
    // Re-reads the language (the options window may have changed it).
    void flushLabel();

    void layerClosed() override;
    void closeCall() override;

    // --- what tests and the build bar look at ---
    engine::Node* box() const { return box_; }
    engine::MenuItem* closeItem() const { return closeItem_; }
    MenuItemSpriteEx* callItem(int index) const { return callItems_[static_cast<size_t>(index)]; }
    engine::Label* countLabel(int index) const { return countLabels_[static_cast<size_t>(index)]; }
    engine::Label* noneLabel(int index) const { return noneLabels_[static_cast<size_t>(index)]; }

  private:
    void addTitle();
    void addItems();
    bool callDirector(int index);

    GameAi* director_ = nullptr;
    engine::Node* box_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::MenuItem* closeItem_ = nullptr;
    std::array<MenuItemSpriteEx*, kSupports> callItems_{};
    std::array<engine::Label*, kSupports> countLabels_{};
    std::array<engine::Label*, kSupports> noneLabels_{};
    std::array<engine::Label*, kSupports> descriptions_{};
    bool resumed_ = false;
};
