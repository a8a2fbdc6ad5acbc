#pragma once
// What the battle needs of the screen once it is decided: the result panel
// for `winner` (0 the player, 1 the enemy). The battle screen implements it;
// the director puts the panel in its scene.

namespace engine {
class Node;
}
class GameAi;

class ResultPanel {
  public:
    virtual ~ResultPanel() = default;
    virtual engine::Node* resultPanel(GameAi* director, int winner) = 0;
};
