/*
 * Evaluates a parsed draw by its rule; a fixed value takes nothing from the random source, while
 * the other rules draw once.
 */
#include "game/battle/WaveNotation.h"

#include "engine/base/Random.h"
#include "game/battle/MissionRandom.h"

int drawWaveValue(const WaveDraw& draw) {
    return drawWaveValue(draw, engine::Random::game());
}

int drawWaveValue(const WaveDraw& draw, engine::Random& random) {
    switch (draw.rule) {
        case WaveRule::Fixed:
            return draw.a;
        case WaveRule::Either:
            return RM(draw.a, draw.b, random);
        case WaveRule::Spread:
            return RM2(draw.a, draw.b, random);
        case WaveRule::Span:
            // The cast drops the fraction: 10..15 with 14.9 drawn gives 14.
            return static_cast<int>(
                randomRange(static_cast<float>(draw.a), static_cast<float>(draw.b), random));
    }
    return draw.a;
}
