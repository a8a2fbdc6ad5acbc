#pragma once
// What the battle director asks of a mission: its enemy cap, the delay before
// the first wave, its boss with the boss's arrival time, and each wave's
// make-up. Apart from the cap, every answer is drawn afresh at every call,
// from the battle's random source where one is given, else the game's.

namespace engine {
class Random;
}

struct WaveRecord {
    int kind = 0;   // Enemys kind 1..10
    int level = 0;  // 1..10
    int count = 0;  // enemies in the wave
    int delay = 0;  // seconds from the end of the wave's spawning to the next wave
};

struct BossTimer {
    int kind = 0;    // 0: the mission has no boss
    float time = 0;  // seconds of battle time before it arrives
};

// Most enemies allowed on the field before the next wave may begin.
int MISSION_MAX_ENEMYS(int mission);
// Seconds of battle time before wave 1.
float MISSION_START_TIME(int mission);
float MISSION_START_TIME(int mission, engine::Random& random);
// Every fifth mission has a boss of kind mission / 5; the last one comes later.
BossTimer MISSION_BOOS_TIMER(int mission);
BossTimer MISSION_BOOS_TIMER(int mission, engine::Random& random);
// Wave 1..10 of `mission`; mission numbers outside 1..50 use the row of hard
// waves. Any other wave number changes nothing and returns the last record
// handed out (all zero before the first).
WaveRecord getCodeAndLv(int mission, int wave);
WaveRecord getCodeAndLv(int mission, int wave, engine::Random& random);
