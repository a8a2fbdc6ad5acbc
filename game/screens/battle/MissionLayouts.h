#pragma once
// Where each mission's battlefield comes from: its ground map (1..6) and the
// stationary guards it places, in placing order, in half-size map coordinates
// (the map doubles them). Some guards draw their kind (k or k + 1) or their
// height at random; mission 30 shares two drawn heights between pairs of
// guards. `Background` builds a battle's ground and guards from here.

#include <vector>

#include "engine/base/Geometry.h"

// A guard as the mission table writes it.
struct GuardSpot {
    enum class Shared { None, A, B };
    int kind;      // lowest kind it can be
    int kindSpan;  // 1: always `kind`; 2: `kind` or `kind + 1`
    float x;
    Shared shared;  // mission 30's heights a and b
    float yLow;     // fixed when yHigh equals yLow, else drawn from [yLow, yHigh)
    float yHigh;
};

// A guard as placed: its kind and half-size point.
struct GuardPlacement {
    int kind;
    engine::Vec2 point;
};

class MissionLayouts {
  public:
    // Mission 1..50; any other value gives the default row.
    static int mapOf(int mission);
    static const std::vector<GuardSpot>& spotsOf(int mission);
    // Draws the random kinds and heights from the game's random source.
    static std::vector<GuardPlacement> drawGuards(int mission);
};
