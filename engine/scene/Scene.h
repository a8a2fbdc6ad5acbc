#pragma once
// The root of what the director shows: a node the size of the design area,
// placed by its bottom-left corner.

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
  public:
    static Scene* create();
    Scene();
    // Transitions are scenes that hand over from one scene to another.
    virtual bool isTransition() const { return false; }
};

}  // namespace engine
