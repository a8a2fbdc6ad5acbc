#pragma once
// The wave table of the 50 missions: for every mission and each of its ten
// waves, the enemy kind, level, count and the delay before the next wave, in
// the notation of WaveNotation.h. Mission numbers outside 1..50 share one
// extra row of hard waves.

#include "game/battle/WaveNotation.h"

constexpr int kMissions = 50;
constexpr int kWavesPerMission = 10;

// The cell of `wave` (1..10) in `mission`'s row; nothing for any other wave.
const WaveCell* waveCell(int mission, int wave);
