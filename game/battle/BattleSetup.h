#pragma once
// What every battle scene needs around its director: the atlases its units
// draw from, and at the end a summary, the `BattleReport` the host writes out.

#include <string>
#include <vector>

class GameAi;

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
// The same, with only `enemyFrames` kept of the enemy atlas (the frames one
// stage's enemies, guards and boss can show), in a texture of their own.
bool loadBattleAtlases(const std::vector<std::string>& enemyFrames);
// The medal atlas, which a battle needs only once a medal tip or the aid panel
// shows: loaded then, so a battle's memory holds it only when it is used.
void loadMedalAtlas();

// The summary of a director's battle, with the gold its build bar holds.
BattleReport reportOf(const GameAi& director, int gold);
