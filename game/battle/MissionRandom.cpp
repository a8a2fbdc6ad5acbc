#include "game/battle/MissionRandom.h"

#include <cmath>

#include "engine/base/Random.h"

float randomRange(float a, float b) {
    const double r = engine::Random::game().uniform();
    return static_cast<float>(a + r * (b - a));
}

int RM(int a, int b) {
    return randomRange(0, 1) > 0.5f ? a : b;
}

int RM2(int a, int b) {
    return static_cast<int>(std::lround(randomRange(static_cast<float>(a), static_cast<float>(b))));
}
