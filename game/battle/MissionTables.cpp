/*
 * Answers for the cap, start delay and boss come from rules on the mission number, those for waves
 * from a table cell. Each form without a random source hands the game's generator to its seeded
 * twin.
 */
#include "game/battle/MissionTables.h"

#include "engine/base/Random.h"
#include "game/battle/MissionRandom.h"
#include "game/battle/MissionWaves.h"

namespace {

// The last wave record handed out; a call for a wave outside 1..10 returns it.
WaveRecord a;

}  // namespace

int MISSION_MAX_ENEMYS(int mission) {
    // Missions 1 to 3 give 4 to 6 and missions 4 to 20 give 9 to 25; any other number, even one
    // below 1, gets 25.
    if (mission >= 1 && mission <= 3) return mission + 3;
    if (mission >= 4 && mission <= 20) return mission + 5;
    return 25;
}

float MISSION_START_TIME(int mission) {
    return MISSION_START_TIME(mission, engine::Random::game());
}

float MISSION_START_TIME(int mission, engine::Random& random) {
    if (mission == 1) return randomRange(2, 4, random);
    if (mission == 2) return randomRange(6, 12, random);
    return randomRange(10, 20, random);
}

BossTimer MISSION_BOOS_TIMER(int mission) {
    return MISSION_BOOS_TIMER(mission, engine::Random::game());
}

BossTimer MISSION_BOOS_TIMER(int mission, engine::Random& random) {
    if (mission == 50) return {10, randomRange(50, 65, random)};
    // Mission 35 gives boss kind 7 after 40 to 60 seconds.
    if (mission >= 5 && mission <= 45 && mission % 5 == 0)
        return {mission / 5, randomRange(40, 60, random)};
    return {};
}

WaveRecord getCodeAndLv(int mission, int wave) {
    return getCodeAndLv(mission, wave, engine::Random::game());
}

WaveRecord getCodeAndLv(int mission, int wave, engine::Random& random) {
    const WaveCell* cell = waveCell(mission, wave);
    // Leaves before any draw, so a wave number out of range does not advance the random sequence.
    if (!cell) return a;
    // Drawn in field order, so a seeded battle replays the same waves.
    a.kind = drawWaveValue(cell->kind, random);
    a.level = drawWaveValue(cell->level, random);
    a.count = drawWaveValue(cell->count, random);
    a.delay = drawWaveValue(cell->delay, random);
    return a;
}
