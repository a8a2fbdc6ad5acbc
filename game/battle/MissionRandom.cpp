/*
 * Turns a single uniform draw into a real, a choice of two or a rounded whole number; the forms
 * without a source pass the game's generator on.
 */
#include "game/battle/MissionRandom.h"

#include <cmath>

#include "engine/base/Random.h"

float randomRange(float a, float b, engine::Random& random) {
    const double r = random.uniform();
    return static_cast<float>(a + r * (b - a));
}

float randomRange(float a, float b) {
    return randomRange(a, b, engine::Random::game());
}

int RM(int a, int b, engine::Random& random) {
    return randomRange(0, 1, random) > 0.5f ? a : b;
}

int RM(int a, int b) {
    return RM(a, b, engine::Random::game());
}

int RM2(int a, int b, engine::Random& random) {
    // In RM2(2, 4) a drawn 2.3 gives 2 and 2.5 gives 3.
    return static_cast<int>(
        std::lround(randomRange(static_cast<float>(a), static_cast<float>(b), random)));
}

int RM2(int a, int b) {
    return RM2(a, b, engine::Random::game());
}
