#pragma once
// The battle screen's pieces put together the way the battle scene does: the
// map, the director bound to it (tag 793, below the map), the build bar of its
// battle (tag 791), and the screen's view of the battle, which the director
// shows everything through (BattleScreen.cpp). `addHud` adds the top bar when
// the battle starts; `gameStart` then lets the bar's presses work and slides
// it up. The battle scene, the tests and the headless runs build a
// battle through here.

namespace engine {
class Scene;
}
class Background;
class BattleBar;
class BattleLayer;
class GameAi;
class ScreenView;

struct BattleScreen {
    engine::Scene* scene = nullptr;
    Background* map = nullptr;
    GameAi* director = nullptr;
    BattleBar* bar = nullptr;
    ScreenView* view = nullptr;  // the director's

    // Sets the mission (save key 15), puts stored levels outside their
    // tables back in range and adds the three to `scene`.
    static BattleScreen build(engine::Scene* scene, int mission);
    // The top bar (tag 794), added to the scene; the headquarters' life and
    // the end of the battle show on it from now on.
    BattleLayer* addHud() const;
    // When the stage title has gone: the bar's presses work and it slides up.
    void gameStart() const;
};
