// Every sound file the game plays: short effects (Effects.cpp) and the three music loops
// (Music.cpp).
#pragma once

#include <vector>

#include "core/Plan.h"

namespace gen {

std::vector<SoundPlan> effectSounds();
std::vector<SoundPlan> musicLoops();

}  // namespace gen
