#pragma once
// The backdrop of the home scene, behind both the home layer and the stage
// select: the base picture and its drifting particles. Tag 792 in the scene.

#include "engine/scene/Layer.h"
#include "game/ui/NodeTags.h"

class HomeBackground : public engine::Layer {
  public:
    static constexpr int kTag = NodeTags::kHomeBackground;

    static HomeBackground* layer();
    bool init();
};
