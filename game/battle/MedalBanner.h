#pragma once
// What granting a medal needs of the screen: the banner that slides in with
// the medal's name. The screens implement it; `awardMedal` puts the banner in
// the scene it is given.

namespace engine {
class Node;
}

class MedalBanner {
  public:
    virtual ~MedalBanner() = default;
    // Null for no banner.
    virtual engine::Node* medalBanner(int id) = 0;
};
