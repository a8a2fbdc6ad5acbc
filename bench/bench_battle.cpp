// Simulation cost of a crowded battle: 64 tanks against 64 enemies with shots
// and track marks, one frame per iteration, next to a flat-array kernel doing
// the same pairwise work (nearest-target scans, crowd separation, shot hit
// tests and splashes). Also the whole battle of stage 50 at its enemy cap.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/GameAi.h"
#include "game/battle/StandInBattle.h"
#include "game/data/Data.h"
#include "game/units/Enemys.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 30.0;

Battle startBattle(int stage) {
    engine::setLogLevel(engine::LogLevel::Warning);
    static const bool opened = [] {
        engine::SettingsStore::shared().open(
            (std::filesystem::temp_directory_path() / "bench_battle_settings.dat").string());
        return true;
    }();
    (void)opened;
    engine::Director::instance().reset();
    engine::Director::instance().setDesignSize({640, 960});
    engine::Random::game().setSeed(7);
    engine::Scene* scene = engine::Scene::create();
    Battle b = buildBattle(scene, stage);
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().tick(nullptr);
    return b;
}

// Keeps both lists full: 64 a side, spread over the middle of the field.
void refill(Battle& b) {
    auto& r = engine::Random::game();
    while (b.director->plainList.size() < 64) {
        b.director->createPlain(1 + r.intInRange(0, 5), 1 + r.intInRange(0, 14), false);
        b.director->plainList.at(b.director->plainList.size() - 1)
            ->setPosition(static_cast<float>(r.range(40, 600)),
                          static_cast<float>(r.range(900, 1300)));
    }
    while (b.director->enemyList.size() < 64) {
        Enemys* e =
            Enemys::initWithCode(b.director, 1 + r.intInRange(0, 9), 1 + r.intInRange(0, 9));
        e->setRotation(180);
        e->setPosition(static_cast<float>(r.range(40, 600)),
                       static_cast<float>(r.range(1300, 1700)));
        b.map->unitLayer()->addChild(e);
        b.director->enemyList.add(e);
    }
}

void BM_BattleFrame(benchmark::State& state) {
    Battle b = startBattle(50);
    b.director->playerBase()->life = b.director->enemyBase()->life = 1 << 30;
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        refill(b);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        engine::Director::instance().tick(nullptr);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["bullets_peak"] = b.director->bulletList.peak();
    engine::Director::instance().reset();
}
BENCHMARK(BM_BattleFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The same pairwise work over plain arrays.
struct Flat {
    std::vector<float> x, y, vx, vy;
    std::vector<int> life;
};

void BM_ReferenceKernel(benchmark::State& state) {
    engine::Random r(7);
    Flat a, e;
    for (Flat* f : {&a, &e}) {
        for (int i = 0; i < 64; ++i) {
            f->x.push_back(static_cast<float>(r.range(40, 600)));
            f->y.push_back(static_cast<float>(r.range(900, 1700)));
            f->vx.push_back(0);
            f->vy.push_back(0);
            f->life.push_back(1000);
        }
    }
    std::vector<float> bx(128), by(128);
    for (int i = 0; i < 128; ++i) {
        bx[static_cast<size_t>(i)] = static_cast<float>(r.range(40, 600));
        by[static_cast<size_t>(i)] = static_cast<float>(r.range(900, 1700));
    }
    for (auto _ : state) {
        for (Flat* f : {&a, &e}) {
            const Flat& o = f == &a ? e : a;
            for (size_t i = 0; i < 64; ++i) {
                float best = 1e30f;
                size_t bi = 0;
                for (size_t j = 0; j < 64; ++j) {
                    const float dx = o.x[j] - f->x[i], dy = o.y[j] - f->y[i];
                    const float d = dx * dx + dy * dy;
                    if (d < best) best = d, bi = j;
                }
                for (size_t j = 0; j < 64; ++j) {
                    const float dx = f->x[j] - f->x[i], dy = f->y[j] - f->y[i];
                    if (j != i && dx * dx + dy * dy < 80 * 80) {
                        f->x[i] += f->x[i] > f->x[j] ? 0.2f : -0.2f;
                        f->y[i] += f->y[i] > f->y[j] ? 0.2f : -0.2f;
                    }
                }
                f->vx[i] = (o.x[bi] - f->x[i]) * 0.001f;
                f->vy[i] = (o.y[bi] - f->y[i]) * 0.001f;
            }
        }
        for (size_t k = 0; k < 128; ++k) {
            const Flat& o = k % 2 ? a : e;
            Flat& hit = k % 2 ? a : e;
            for (size_t j = 0; j < 64; ++j) {
                const float dx = o.x[j] - bx[k], dy = o.y[j] - by[k];
                if (dx * dx + dy * dy < 900) hit.life[j] -= 1;
            }
        }
        benchmark::DoNotOptimize(a.life.data());
        benchmark::DoNotOptimize(e.life.data());
    }
}
BENCHMARK(BM_ReferenceKernel)->Unit(benchmark::kMicrosecond);

void BM_Stage50Battle(benchmark::State& state) {
    for (auto _ : state) {
        Battle b = startBattle(50);
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 30 * 120; ++i) engine::Director::instance().tick(nullptr);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["fps_headless"] = 30 * 120 / s;
        state.counters["peak_enemies"] = b.director->enemyList.peak();
        engine::Director::instance().reset();
    }
}
BENCHMARK(BM_Stage50Battle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
