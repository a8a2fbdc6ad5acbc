#pragma once
// The battle screen's pieces put together the way the battle scene does: the
// map, the director bound to it (tag 793, below the map) and the build bar in
// battle mode (tag 791). `gameStart` then hands the bar its director and
// slides it up. The battle scene, the tests and the headless runs build a
// battle through here.

namespace engine {
class Scene;
}
class Background;
class GameAi;
class PlayerBagLayer;

struct BattleScreen {
    Background* map = nullptr;
    GameAi* director = nullptr;
    PlayerBagLayer* bar = nullptr;

    // Sets the mission (save key 15) and adds the three to `scene`.
    static BattleScreen build(engine::Scene* scene, int mission);
    // When the stage title has gone: the bar gets the director and slides up.
    void gameStart() const;
};
