// The full list of what the game loads by name: which frames go into which atlas, the
// single images, the particle files and the sounds. This table is the generator's side of
// assets/manifest.txt, which lists the same names independently for the tests.
#pragma once

#include <vector>

#include "core/Spec.h"

namespace gen {

struct Catalog {
    std::vector<AtlasSpec> atlases;
    std::vector<ImageSpec> images;
    std::vector<ParticleSpec> particles;
    std::vector<SoundSpec> sounds;

    static Catalog build();
};

}  // namespace gen
