#include "game/screens/battle/StageUnitFrames.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/art/UnitArt.h"
#include "game/battle/MissionTables.h"
#include "game/battle/MissionWaves.h"
#include "game/screens/battle/MissionLayouts.h"

namespace {

// Every value a wave draw can give.
std::vector<int> valuesOf(const WaveDraw& draw) {
    switch (draw.rule) {
        case WaveRule::Either:
            return {draw.a, draw.b};
        case WaveRule::Spread:
        case WaveRule::Span: {
            std::vector<int> all;
            for (int v = draw.a; v <= draw.b; ++v) all.push_back(v);
            return all;
        }
        case WaveRule::Fixed:
            break;
    }
    return {draw.a};
}

}  // namespace

std::vector<std::string> stageUnitFrames(int mission) {
    std::vector<std::string> frames;
    for (int wave = 1; wave <= kWavesPerMission; ++wave) {
        const WaveCell* cell = waveCell(mission, wave);
        if (!cell) continue;
        // Kind and level are drawn apart, so any kind may come at any level.
        for (int kind : valuesOf(cell->kind))
            for (int level : valuesOf(cell->level)) {
                frames.push_back(enemyBodyFrame(kind, level));
                frames.push_back(enemyGunFrame(kind, level));
            }
    }
    for (const GuardSpot& spot : MissionLayouts::spotsOf(mission)) {
        for (int kind = spot.kind; kind < spot.kind + std::max(1, spot.kindSpan); ++kind) {
            // The map places a kind below 1 as kind 1.
            const int placed = std::max(1, kind);
            frames.push_back(guardBodyFrame(placed));
            frames.push_back(guardGunFrame(placed));
        }
    }
    // Only the kind is wanted: its arrival time is drawn from a source of its
    // own, so the game's draws stay as they are.
    engine::Random unused;
    if (const int boss = MISSION_BOOS_TIMER(mission, unused).kind; boss > 0) {
        frames.push_back(bossBodyFrame(boss));
        if (auto gun = bossGunFrame(boss)) frames.push_back(*gun);
    }
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return frames;
}
