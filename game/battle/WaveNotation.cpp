#include "game/battle/WaveNotation.h"

#include "game/battle/MissionRandom.h"

int drawWaveValue(const WaveDraw& draw) {
    switch (draw.rule) {
        case WaveRule::Fixed:
            return draw.a;
        case WaveRule::Either:
            return RM(draw.a, draw.b);
        case WaveRule::Spread:
            return RM2(draw.a, draw.b);
        case WaveRule::Span:
            return static_cast<int>(
                randomRange(static_cast<float>(draw.a), static_cast<float>(draw.b)));
    }
    return draw.a;
}
