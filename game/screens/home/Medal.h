#pragma once
// The medal window, opened from the home layer's MEDAL button: a header with
// the player's counters (stages passed, special weapons used, enemies and
// large enemies destroyed) over a scrolling list of the 25 medals. Each entry
// shows whether the medal is owned and offers GET BONUS while its bonus waits;
// the button opens `GetMedalBonusTip`, which pays it. Closing slides the
// window up and brings a new home layer back.

#include <array>

#include "game/ui/PopWindow.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine
class Button;
class PlayerBagLayer;
class ScrollLayerEx;

class Medal : public PopWindow {
  public:
    // Children of an entry's button.
    static constexpr int kLabelTag = 99;
    static constexpr int kGetIconTag = 98;
    static constexpr int kButtonZ = 9;
    static constexpr int kBonusTipZ = 100;
    // Where the list waits while hidden, and where it goes as the window leaves.
    static constexpr int kHiddenPage = 25;
    static constexpr int kLeavingPage = 21;

    static Medal* initWithSEL(engine::Ref* target, WindowCallback actionCallback,
                              WindowCallback closeCallback, engine::Color4B dimColor = kDefaultDim);

    virtual void anmEnd();
    virtual void touchGet(engine::Node* sender);
    void layerClosed() override;
    void closeCall() override;
    void onEnter() override;

    // --- what tests look at ---
    ScrollLayerEx* list() const { return list_; }
    engine::MenuItem* backItem() const { return backItem_; }
    // By medal id 1..25; null outside or where the art was missing.
    Button* bonusButton(int id) const;
    engine::Label* nameLabel(int id) const;
    engine::Sprite* medalIcon(int id) const;
    // The counter values in the header: stages, weapons used, kills, large kills.
    const std::array<engine::Label*, 4>& counters() const { return counters_; }

  private:
    struct Entry {
        Button* button = nullptr;
        engine::Label* name = nullptr;
        engine::Sprite* icon = nullptr;
    };

    void addFrame();
    void addHeader();
    void addCounters();
    void addBackItem();
    engine::Layer* makeEntry(int id);
    void showState(int id, const Entry& entry);
    void buildList();
    static PlayerBagLayer* buildBar();

    std::array<Entry, 26> entries_{};
    std::array<engine::Label*, 4> counters_{};
    ScrollLayerEx* list_ = nullptr;
    engine::MenuItem* backItem_ = nullptr;
    bool homeBack_ = false;
};
