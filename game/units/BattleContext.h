#pragma once
// What one battle needs from outside itself: the random source its play draws
// from (and a second one for purely visual noise), its stage, read once when
// the battle is built, the scene it lives in, the save store it writes
// progress to and where it reports a level's end for the analytics. The
// director (`GameAi`) holds one; units, projectiles, pickups and effects reach
// it through their director, so two battles can run side by side in one
// process. The real program passes the process-wide objects (`standard`).

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Random;
class SettingsStore;
}  // namespace engine

struct BattleContext {
    engine::Random* random = nullptr;
    engine::Random* visual = nullptr;
    int stage = 1;
    // Null until the director enters its scene, which then fills it in.
    engine::Node* scene = nullptr;
    engine::SettingsStore* save = nullptr;
    // The end of a level, for the analytics: its level id and whether it was won.
    std::function<void(const std::string& level, bool won)> levelEnded;
    engine::Size designSize;

    // The process-wide random sources, store and analytics, the director's
    // design size and the stage in the save store (save key 15).
    static BattleContext standard();
};
