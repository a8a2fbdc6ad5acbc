// Every sound file the game plays: short effects (Effects.cpp) and the three music loops
// (Music.cpp).
#pragma once

#include <vector>

#include "core/Spec.h"

namespace gen {

std::vector<SoundSpec> effectSounds();
std::vector<SoundSpec> musicLoops();

}  // namespace gen
