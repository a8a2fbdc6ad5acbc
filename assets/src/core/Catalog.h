// The full list of what the game loads by name: which frames go into which atlas, the
// single images, the particle files and the sounds. This table is the generator's side of
// assets/manifest.txt, which lists the same names independently for the tests.
#pragma once

#include <vector>

#include "core/Plan.h"

namespace gen {

struct Catalog {
    std::vector<AtlasPlan> atlases;
    std::vector<ImagePlan> images;
    std::vector<ParticlePlan> particles;
    std::vector<SoundPlan> sounds;

    static Catalog build();
};

}  // namespace gen
