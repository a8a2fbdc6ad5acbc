#pragma once
// The entry point a host uses to start a battle without the screens around it:
// builds stage N's battle into a scene (map, build bar, director) and, at the
// end, sums it up in a `BattleReport` for the host to write out.

#include <string>

#include "game/units/BattleContext.h"

namespace engine {
class Scene;
}
class GameAi;
class StandInBag;
class StandInMap;

struct Battle {
    GameAi* director = nullptr;
    StandInMap* map = nullptr;
    StandInBag* bag = nullptr;
};

struct BattleReport {
    int stage = 0;
    std::string outcome;  // "won", "lost" or "running"
    int frames = 0;
    int kills = 0;
    int losses = 0;
    int wavesBegun = 0;
    bool bossCreated = false;
    int enemiesCreated = 0;
    int gold = 0;
    // Largest size each director list reached.
    int peakPlains = 0;
    int peakEnemies = 0;
    int peakBullets = 0;
    int peakMakers = 0;
    int peakEffects = 0;
    int peakBombs = 0;
};

// Loads every atlas a battle's units, projectiles and effects draw from, the
// list the battle scene loads; false if any is missing. Needs the asset root
// and a renderer to load textures through.
bool loadBattleAtlases();
// The medal atlas, which a battle needs only once a medal tip or the aid panel
// shows: loaded then, so a battle's memory holds it only when it is used.
void loadMedalAtlas();

// Sets the mission (save key 15) to `stage`, loads the battle atlases and adds
// the battle to `scene`; the battle starts when the scene runs.
Battle buildBattle(engine::Scene* scene, int stage);
// The battle of `context.stage` with that context, leaving the save store alone.
Battle buildBattle(engine::Scene* scene, BattleContext context);
BattleReport reportOf(const Battle& battle);
// The same for any director, with the gold its build bar holds.
BattleReport reportOf(const GameAi& director, int gold);
