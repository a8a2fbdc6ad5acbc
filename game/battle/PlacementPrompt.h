#pragma once
// What the battle needs of the screen while a special weapon is armed: the
// prompt that takes the tap choosing where it lands and hands the point back
// to `GameAi::creatBombIsTrue`. The battle screen implements it; the director
// puts the prompt in its scene and removes it.

namespace engine {
class Node;
}
class GameAi;

class PlacementPrompt {
  public:
    virtual ~PlacementPrompt() = default;
    virtual engine::Node* placementPrompt(GameAi* director) = 0;
};
