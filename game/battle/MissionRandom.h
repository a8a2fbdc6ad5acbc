#pragma once
// The three small random choices the mission tables are written in. A battle
// draws them from its own random source; the forms without one draw from the
// game's, so a seeded battle replays its waves either way.

namespace engine {
class Random;
}

// A real uniformly between a and b (b may be below a).
float randomRange(float a, float b, engine::Random& random);
float randomRange(float a, float b);
// a or b, each with equal chance.
int RM(int a, int b, engine::Random& random);
int RM(int a, int b);
// A whole number from a to b, randomRange(a, b) rounded with halves away from
// zero: each end comes half as often as a value between.
int RM2(int a, int b, engine::Random& random);
int RM2(int a, int b);
