#pragma once
// A gold or gem pickup thrown out by a destroyed enemy. It scatters for a
// second, waits its delay, then flies to its icon on the battle's view and
// credits itself there: gold to the purse, gems to the save store. It needs
// its director: without one there is no pickup.

#include "engine/scene/Sprite.h"

class UnitDirector;

enum TypeDrop { kDropGold = 0, kDropGem = 1 };

class DropItem : public engine::Sprite {
  public:
    static constexpr float kHomingFraction = 0.14f;
    static constexpr float kArrivalDistanceSq = 256;

    // `delay` 0 picks 50..79 frames.
    static DropItem* dropWithCount(int type, int amount, UnitDirector* director, int delay);
    // The loot of a guard or boss, at `at` on the map's unit layer: the gold
    // total split over `minPiles` or one more pickups, then gems from the gem
    // base split the same way and halved, each pile ±10 %; pickup i of each
    // kind waits 40 + 12 × i frames.
    static void dropPiles(UnitDirector* director, engine::Vec2 at, int goldTotal, int gemBase,
                          int minPiles);
    bool initWithCount(int type, int amount, UnitDirector* director, int delay);

    void onEnter() override;
    void update(float dt) override;

    int amount() const { return amount_; }
    int type() const { return type_; }
    int delay() const { return delay_; }
    float spin() const { return spin_; }

  private:
    void credit();

    int amount_ = 0;
    engine::Node* icon_ = nullptr;
    int type_ = kDropGold;
    UnitDirector* director_ = nullptr;
    int delay_ = 0;
    float spin_ = 0;
};
