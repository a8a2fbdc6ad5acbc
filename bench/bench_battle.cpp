// Simulation cost of a crowded battle, in one run:
//
//  - BM_BattleFrame: 64 tanks against 64 enemies kept full, with at least
//    128 projectiles in flight (shots fired out of turn top them up),
//    level-15 Magnetic tanks throwing chains and level-15 Super tanks
//    launching volleys, track marks on; one frame per iteration: median and
//    p99 against the 33.3 ms budget, and the ratio to BM_ReferenceKernel, a
//    flat-array kernel doing the battle's work (see Kernel below) with as many
//    shots in the air as this battle has on average, timed in the same
//    benchmark in stretches between the battle's, in three rounds.
//  - BM_Stage50Battle: stage 50 as played at its fullest, 64 level-15 tanks
//    against the enemy's cap of the stage's own units, each side topped up
//    between frames; the same ratio to a kernel of the same sides and this
//    battle's own average of shots in the air, in three rounds.
//    The last lines hold each median round's ratio against its goal (the
//    exit status is 1 when one misses) and p99 beside the budget.
//  - BM_BattleDraw: the same battle drawn by the software renderer at
//    640x1136, the whole frame and the drawing alone. Set
//    TA_BENCH_DRAW_PNG=<file> to keep one more frame drawn after the run.
//  - Instructions per simulated frame under callgrind, when valgrind is on
//    the path: the benchmark runs itself as
//        valgrind --tool=callgrind --collect-atstart=no <bench_battle> --callgrind-child N
//    and reads the total back. Set TA_BENCH_NO_CALLGRIND=1 to skip it.
//
// Assets: TA_ASSET_DIR, else the build's assets folder beside bench/. The
// save store lives in /dev/shm when there is one: every gem pickup flushes
// the store, and on a disk each flush is an fsync that would show in the
// simulation figures as a stall of the file system, not of the battle.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TA_HAVE_CALLGRIND 1
#endif

#include "engine/backend/null/NullRenderer.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/FilePaths.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/GameAi.h"
#include "game/data/Data.h"
#include "game/units/Bullets.h"
#include "game/units/Enemys.h"
#include "game/units/P_Bullet_4.h"
#include "game/units/P_Bullet_6_child.h"
#include "game/units/Plains.h"
#include "game/units/TankStats.h"
#include "tests/support/StandInBattle.h"

#include "Goals.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 30.0;
// A battle frame may cost at most this many frames of the reference kernel
// doing the same battle's work. Nothing outside sets what the engine's nodes,
// actions, effects, sounds and life bars may add to the bare arithmetic, so
// the goals are what the battle costs today (4.5x and 5.7x) with a tenth to
// spare: a change that makes the battle a tenth dearer misses them. The
// played stage 50 has fewer enemies, so less of the crowd work that grows
// with the square of a side against as much that grows with each unit.
constexpr double kKernelGoal = 5.0;
constexpr double kStage50KernelGoal = 6.3;
constexpr int kSide = 64;
constexpr int kProjectiles = 128;
// Shots in the air in the played stage-50 crowd, on average (BM_Stage50Battle
// prints it as projectiles_avg), for the kernel timed on its own.
constexpr int kPlayedProjectiles = 150;
constexpr int kFrames = 3000;
constexpr int kCallgrindFrames = 200;
constexpr double kWarmUpMs = 500;
constexpr int kStretch = 250;  // frames of battle, then as many of the kernel
static_assert(kFrames % kStretch == 0, "the kernel gets as many frames as the battle");

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

std::string assetRoot() {
    if (const char* dir = std::getenv("TA_ASSET_DIR")) return dir;
    namespace fs = std::filesystem;
    const fs::path beside =
        fs::path(engine::FilePaths::executablePath()).parent_path() / "../assets";
    if (fs::is_directory(beside)) return beside.lexically_normal().string();
    return engine::FilePaths::findAssetRoot(engine::FilePaths::executablePath());
}

std::filesystem::path storeFile() {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return folder / ("bench_battle_" + std::to_string(::getpid()) + ".dat");
}

// The store and whatever it kept beside it.
void removeStore() {
    namespace fs = std::filesystem;
    const fs::path file = storeFile();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        if (entry.path().filename().string().rfind(file.filename().string(), 0) == 0) {
            fs::remove(entry.path(), ec);
        }
    }
}

// The engine on `renderer` (the null one unless drawing), a fresh save and
// stage `stage` started.
void openStore() {
    static const bool opened = [] {
        engine::SettingsStore::shared().open(storeFile().string());
        return true;
    }();
    (void)opened;
}

Battle startBattle(int stage, engine::Renderer* renderer, engine::Size design) {
    engine::setLogLevel(engine::LogLevel::Warning);
    openStore();
    engine::Director::instance().reset();
    engine::SpriteFrameCache::instance().removeAllSpriteFrames();
    engine::AssetPaths::setRoot(assetRoot());
    engine::TextureCache::instance().setRenderer(renderer);
    engine::Director::instance().setFrameSize(design);
    engine::Director::instance().setDesignSize(design);
    engine::Random::game().setSeed(7);
    // The effects' own draws too, so a battle looks the same whichever bench ran before it.
    engine::Random::visual().setSeed(7);
    engine::Scene* scene = engine::Scene::create();
    Battle b = buildBattle(scene, stage);
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().tick(nullptr);
    return b;
}

bool isProjectile(const engine::Node* n) {
    return dynamic_cast<const Bullets*>(n) || dynamic_cast<const P_Bullet_6_child*>(n);
}

int projectilesInFlight(const GameAi& ai) {
    int n = 0;
    for (const auto& item : ai.bulletList) n += isProjectile(item.get());
    return n;
}

// The crowded battle: both lists full, the middle of the field packed, every
// tank kind present with the Magnetic and Super tanks at level 15.
class HeavyBattle {
  public:
    explicit HeavyBattle(engine::Renderer* renderer = nullptr, engine::Size design = {640, 960})
        : b_(startBattle(50, renderer ? renderer : &null_, design)) {
        b_.director->playerBase()->life = b_.director->enemyBase()->life = 1 << 30;
        // The waves would only add to a list already full.
        b_.director->unscheduleUpdate();
    }
    ~HeavyBattle() {
        engine::Director::instance().reset();
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        engine::TextureCache::instance().setRenderer(nullptr);
    }

    GameAi& ai() { return *b_.director; }
    StandInMap& map() { return *b_.map; }

    void refill() {
        auto& r = engine::Random::game();
        GameAi& ai = *b_.director;
        refills += 2 * kSide - ai.plainList.size() - ai.enemyList.size();
        while (ai.plainList.size() < kSide) {
            const int kind = 1 + tanks_++ % 6;
            const int level = kind >= 5 ? 15 : 1 + r.intInRange(0, 14);
            ai.createPlain(kind, level, false);
            ai.plainList.at(ai.plainList.size() - 1)
                ->setPosition(static_cast<float>(r.range(40, 600)),
                              static_cast<float>(r.range(900, 1300)));
        }
        while (ai.enemyList.size() < kSide) {
            Enemys* e = Enemys::initWithCode(&ai, 1 + r.intInRange(0, 9), 1 + r.intInRange(0, 9));
            e->setRotation(180);
            e->setPosition(static_cast<float>(r.range(40, 600)),
                           static_cast<float>(r.range(1300, 1700)));
            b_.map->unitLayer()->addChild(e);
            ai.enemyList.add(e);
        }
        // Shots fired out of turn keep 128 in the air.
        for (int tries = 0; projectilesInFlight(ai) < kProjectiles && tries < 4 * kProjectiles;
             ++tries) {
            BattleList<Elements>& side = tries % 2 ? ai.plainList : ai.enemyList;
            Elements* shooter = side.at(r.intInRange(0, side.size() - 1));
            if (shooter->dead) continue;
            if (!shooter->target || shooter->target->dead) shooter->findTarget();
            if (shooter->target) shooter->createBullet(0, false, 1, true);
        }
    }

    // Watches what the frame held: chains and Super missiles seen.
    void census() {
        for (const auto& n : b_.director->bulletList) {
            const auto* beam = dynamic_cast<const P_Bullet_4*>(n.get());
            if (beam && beam->kind == 5) ++chainBeams;
            if (dynamic_cast<const P_Bullet_6_child*>(n.get())) ++superMissiles;
        }
        projectiles += projectilesInFlight(*b_.director);
        ++frames;
    }

    long chainBeams = 0, superMissiles = 0, projectiles = 0, frames = 0, refills = 0;

  private:
    engine::NullRenderer null_;  // textures for sizes when nothing is drawn
    Battle b_;
    int tanks_ = 0;
};

// --- the flat reference kernel ---

// The battle's work per frame over plain arrays, as a lean hand-written loop
// would do it. Every unit pushes out of its own side's crowd. A unit whose
// target has fallen (or that never had one) counts down 4..11 frames and then
// scans the other side for the nearest unit in the field's band; one with a
// live target keeps it. It turns toward its target and drives until in range.
// Every shot flies to the point it was aimed at, testing only its distance to
// that point, and where it lands it splashes over the other side. A unit that
// falls stands up again elsewhere, as the benches keep the battle's sides
// full; a shot that lands is fired again. The kernel follows the battle it is
// paired with: as many shots in the air, and as many units lost a frame (so
// as many left without a target), as that battle has had on average.
constexpr size_t kMaxSide = 64;
constexpr int kMaxProjectiles = 512;
constexpr float kFieldH = 960;
constexpr float kSeparation2 = 80 * 80;
constexpr float kNudge = 0.2f;
constexpr float kRange2 = 220 * 220;
constexpr float kSpeed = 1.5f;
constexpr float kShotSpeed = 14;
constexpr float kLanded2 = 19 * 19;  // a shot lands 10..28 points short of its point
constexpr float kSplash2 = Bullets::kSplashRadius * Bullets::kSplashRadius;
constexpr int kLife = 1000, kShotDamage = 100;

// Fixed-size arrays in one aligned block: where the heap happened to put
// separate vectors (after the battle ran) moved the kernel's time by 5 %.
struct Side {
    std::array<float, kMaxSide> x, y, heading;
    // `spawns` counts a slot's unit's lives; a target is live while the
    // count its hunter saw at the scan still holds.
    std::array<int, kMaxSide> life, countdown, target, targetSpawn, spawns;
    size_t n = 0;
    float lowY = 0, highY = 0;  // where its units stand up
};

struct alignas(64) Kernel {
    Side a, e;
    std::array<float, kMaxProjectiles> bx, by, bdx, bdy, tx, ty;
    std::array<int, kMaxProjectiles> bside;
    int projectiles = 0;
    int damage = kShotDamage;  // to each unit a landing splashes
    long steps = 0, losses = 0;
    long stepsFollowed = 0, lossesFollowed = 0;  // at the last follow()
    uint32_t seed = 7;

    Kernel(size_t players, size_t enemies, int shots) {
        a.n = std::min(players, kMaxSide), a.lowY = 900, a.highY = 1300;
        e.n = std::min(enemies, kMaxSide), e.lowY = 1300, e.highY = 1700;
        for (Side* s : {&a, &e}) {
            for (size_t i = 0; i < s->n; ++i) {
                s->spawns[i] = 0;
                standUp(*s, i);
                s->countdown[i] = 1 + static_cast<int>(i % 11);
            }
        }
        setProjectiles(shots);
        for (int k = 0; k < kMaxProjectiles; ++k) launch(k);
    }

    // A cheap generator: the kernel's own draws must cost next to nothing.
    uint32_t draw() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    }
    float drawIn(float low, float high) {
        return low + (high - low) * static_cast<float>(draw() & 0xffff) / 65536.0f;
    }

    void standUp(Side& s, size_t i) {
        s.x[i] = drawIn(40, 600), s.y[i] = drawIn(s.lowY, s.highY);
        s.heading[i] = 0;
        s.life[i] = kLife;
        s.target[i] = -1;
        s.countdown[i] = 4 + static_cast<int>(draw() % 8);
        ++s.spawns[i];
    }

    // A shot from a unit of one side toward where a unit of the other stands.
    void launch(int k) {
        bside[k] = k % 2;
        const Side& from = bside[k] ? e : a;
        const Side& to = bside[k] ? a : e;
        const size_t i = draw() % from.n, j = draw() % to.n;
        bx[k] = from.x[i], by[k] = from.y[i];
        tx[k] = to.x[j], ty[k] = to.y[j];
        const float dx = tx[k] - bx[k], dy = ty[k] - by[k];
        const float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
        bdx[k] = dx / len * kShotSpeed, bdy[k] = dy / len * kShotSpeed;
    }

    void setProjectiles(int n) { projectiles = std::clamp(n, 0, kMaxProjectiles); }

    // The paired battle's averages so far. The damage a landing deals is
    // scaled by how far the kernel's own losses since the last call were
    // from the battle's, which brings them together within a few calls.
    void follow(double shots, double lostPerFrame) {
        setProjectiles(static_cast<int>(std::lround(shots)));
        if (const long frames = steps - stepsFollowed; frames > 0) {
            const double own =
                static_cast<double>(losses - lossesFollowed) / static_cast<double>(frames);
            const double scale = own > 0 ? std::clamp(lostPerFrame / own, 0.25, 4.0) : 2.0;
            damage = std::clamp(static_cast<int>(std::lround(damage * scale)), 1, kLife);
        }
        stepsFollowed = steps, lossesFollowed = losses;
    }

    void moveSide(Side& f, const Side& o) {
        for (size_t i = 0; i < f.n; ++i) {
            float px = f.x[i], py = f.y[i];
            for (size_t j = 0; j < f.n; ++j) {
                const float dx = f.x[j] - px, dy = f.y[j] - py;
                if (j != i && dx * dx + dy * dy < kSeparation2) {
                    px += px > f.x[j] ? kNudge : -kNudge;
                    py += py > f.y[j] ? kNudge : -kNudge;
                }
            }
            int& t = f.target[i];
            if (t >= 0 && o.spawns[static_cast<size_t>(t)] != f.targetSpawn[i]) t = -1;
            if (t < 0 && --f.countdown[i] <= 0) {
                float best = 1e30f;
                for (size_t j = 0; j < o.n; ++j) {
                    if (o.y[j] <= 0.25f * kFieldH || o.y[j] >= 3.1f * kFieldH) continue;
                    const float dx = o.x[j] - px, dy = o.y[j] - py;
                    const float d = dx * dx + dy * dy;
                    if (d < best) best = d, t = static_cast<int>(j);
                }
                if (t >= 0) f.targetSpawn[i] = o.spawns[static_cast<size_t>(t)];
                f.countdown[i] = 4 + static_cast<int>(draw() % 8);
            }
            if (t >= 0) {
                const size_t at = static_cast<size_t>(t);
                const float dx = o.x[at] - px, dy = o.y[at] - py;
                // Turn a share of the way toward the target, then drive unless in range.
                f.heading[i] += (std::atan2(dy, dx) - f.heading[i]) * 0.05f;
                if (dx * dx + dy * dy > kRange2) {
                    px += std::cos(f.heading[i]) * kSpeed;
                    py += std::sin(f.heading[i]) * kSpeed;
                }
            }
            f.x[i] = px, f.y[i] = py;
        }
    }

    void step() {
        ++steps;
        moveSide(a, e);
        moveSide(e, a);
        for (int k = 0; k < projectiles; ++k) {
            bx[k] += bdx[k], by[k] += bdy[k];
            const float dx = tx[k] - bx[k], dy = ty[k] - by[k];
            if (dx * dx + dy * dy > kLanded2) continue;
            Side& hit = bside[k] ? a : e;
            for (size_t j = 0; j < hit.n; ++j) {
                const float hx = hit.x[j] - bx[k], hy = hit.y[j] - by[k];
                if (hx * hx + hy * hy >= kSplash2) continue;
                if ((hit.life[j] -= damage) <= 0) {
                    standUp(hit, j);
                    ++losses;
                }
            }
            launch(k);
        }
        benchmark::DoNotOptimize(a.x.data());
        benchmark::DoNotOptimize(e.x.data());
    }
};

// Times `steps` kernel frames, one by one.
void stepKernel(Kernel& k, int steps, std::vector<double>& ms) {
    for (int i = 0; i < steps; ++i) {
        const auto t0 = Clock::now();
        k.step();
        ms.push_back(msSince(t0));
    }
}

// --- benchmarks ---

std::vector<double> battleP99Ms, battleXKernel;  // one per round

void BM_BattleFrame(benchmark::State& state) {
    HeavyBattle battle;
    // The core first runs at its full clock for a while; the battle itself
    // always starts from the same frame.
    {
        Kernel spin(kSide, kSide, kProjectiles);
        for (const auto warm = Clock::now(); msSince(warm) < kWarmUpMs;) spin.step();
    }
    for (int i = 0; i < 60; ++i) {  // into the thick of it
        battle.refill();
        engine::Director::instance().tick(nullptr);
    }
    // The kernel runs in stretches between stretches of battle frames, so that
    // both are timed over the same spell of the machine: on a shared host the
    // load of the neighbours comes and goes within a run.
    Kernel kernel(kSide, kSide, kProjectiles);
    const long lostBefore = battle.refills;
    std::vector<double> ms, kernelMs;
    for (auto _ : state) {
        state.PauseTiming();
        battle.refill();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        engine::Director::instance().tick(nullptr);
        ms.push_back(msSince(t0));
        state.PauseTiming();
        battle.census();
        if (ms.size() % static_cast<size_t>(kStretch) == 0) {
            const double frames = static_cast<double>(battle.frames);
            kernel.follow(static_cast<double>(battle.projectiles) / frames,
                          static_cast<double>(battle.refills - lostBefore) / frames);
            stepKernel(kernel, kStretch, kernelMs);
        }
        state.ResumeTiming();
    }
    const double median = percentile(ms, 0.5);
    const double kernelMedian = percentile(kernelMs, 0.5);
    battleP99Ms.push_back(percentile(ms, 0.99));
    battleXKernel.push_back(median / kernelMedian);
    state.counters["kernel_projectiles"] = kernel.projectiles;
    state.counters["kernel_lost_per_frame"] =
        static_cast<double>(kernel.losses) / static_cast<double>(kernelMs.size());
    state.counters["median_ms"] = median;
    state.counters["p90_ms"] = percentile(ms, 0.90);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["p99_of_budget_pct"] = 100 * percentile(ms, 0.99) / kBudgetMs;
    state.counters["kernel_ms"] = kernelMedian;
    state.counters["x_kernel"] = median / kernelMedian;
    state.counters["projectiles_avg"] =
        static_cast<double>(battle.projectiles) / static_cast<double>(battle.frames);
    state.counters["chain_beams_per_frame"] =
        static_cast<double>(battle.chainBeams) / static_cast<double>(battle.frames);
    state.counters["units_lost_per_frame"] =
        static_cast<double>(battle.refills - lostBefore) / static_cast<double>(battle.frames);
    state.counters["super_missiles_avg"] =
        static_cast<double>(battle.superMissiles) / static_cast<double>(battle.frames);
}
BENCHMARK(BM_BattleFrame)
    ->Iterations(kFrames)
    ->Repetitions(bench::Goals::kMinRounds)
    ->Unit(benchmark::kMicrosecond);

void BM_ReferenceKernel(benchmark::State& state) {
    Kernel k(kSide, kSide, kPlayedProjectiles);
    for (auto _ : state) k.step();
}
BENCHMARK(BM_ReferenceKernel)->Unit(benchmark::kMicrosecond);

void BM_BattleDraw(benchmark::State& state) {
    auto renderer = engine::OffscreenRenderer::create(640, 1136);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        HeavyBattle battle(renderer.get(), {640, 1136});
        // Show the packed middle of the field.
        battle.map().setPosition(0, -700);
        std::vector<double> sim, frame;
        for (auto _ : state) {
            state.PauseTiming();
            battle.refill();
            state.ResumeTiming();
            const auto t0 = Clock::now();
            engine::Director::instance().tick(renderer.get());
            frame.push_back(msSince(t0));
            state.PauseTiming();
            battle.refill();
            const auto t1 = Clock::now();
            engine::Director::instance().tick(nullptr);
            sim.push_back(msSince(t1));
            state.ResumeTiming();
        }
        if (const char* png = std::getenv("TA_BENCH_DRAW_PNG")) {
            battle.refill();
            engine::Director::instance().tick(renderer.get());
            renderer->savePng(png);
        }
        const double f = percentile(frame, 0.5), s = percentile(sim, 0.5);
        state.counters["frame_ms"] = f;
        state.counters["frame_p99_ms"] = percentile(frame, 0.99);
        state.counters["draw_ms"] = f - s;
        state.counters["budget_ms"] = kBudgetMs;
    }
    engine::TextureCache::instance().setRenderer(nullptr);
}
BENCHMARK(BM_BattleDraw)->Iterations(300)->Unit(benchmark::kMillisecond);

// Stage 50 at its fullest: the save owns every tank at level 15, the player's
// side is kept at 64 tanks and the enemy's at its cap by the stage's own
// waves, both sides meet in the middle of the field and fire as they do in
// play (no shot out of turn). After the two crowds have met, frames with both
// sides full are timed in stretches between stretches of the reference
// kernel, whose sides are as large and whose shots in the air are as many as
// this battle's on average. One fresh battle per round.
constexpr int kStage50WarmUp = 900;  // the waves arrive and the crowds meet

std::vector<double> stage50XKernel;  // one per round

void BM_Stage50Battle(benchmark::State& state) {
    openStore();
    Data::SAVE(KEY_GOLD_RATE_LEVEL, "20");
    for (int kind = 1; kind <= 6; ++kind) {
        Data::SET_HAVE_PLAIN(kind, true);
        Data::SET_PLAIN_LEVEL(kind, 15);
    }
    engine::NullRenderer renderer;
    Battle b = startBattle(50, &renderer, {640, 960});
    GameAi& ai = *b.director;
    ai.playerBase()->life = ai.enemyBase()->life = 1 << 30;
    const int cap = ai.maxEnemies();
    int next = 1;
    long lost = 0, projectiles = 0, frames = 0;
    // Fills both sides, untimed: tanks as the build bar makes them, enemies
    // as the waves do, once the first wave has begun (before it, and for a
    // code without art, the wave makes none).
    const auto topUp = [&] {
        lost += kSide - ai.plainList.size() + std::max(0, cap - ai.enemyList.size());
        while (ai.plainList.size() < kSide) {
            ai.createPlain(next);
            next = next % 6 + 1;
        }
        while (ai.wavesBegun() > 0 && ai.enemyList.size() < cap) {
            const int before = ai.enemyList.size();
            ai.beginCreateEnemy();
            if (ai.enemyList.size() == before) break;
        }
    };
    for (int i = 0; i < kStage50WarmUp; ++i) {
        topUp();
        engine::Director::instance().tick(nullptr);
    }
    lost = 0;
    Kernel kernel(kSide, static_cast<size_t>(cap), 0);
    std::vector<double> ms, kernelMs;
    int full = 0;
    for (auto _ : state) {
        state.PauseTiming();
        topUp();
        full += ai.plainList.size() == kSide && ai.enemyList.size() >= cap;
        state.ResumeTiming();
        const auto t0 = Clock::now();
        engine::Director::instance().tick(nullptr);
        ms.push_back(msSince(t0));
        state.PauseTiming();
        projectiles += projectilesInFlight(ai);
        ++frames;
        if (ms.size() % static_cast<size_t>(kStretch) == 0) {
            kernel.follow(static_cast<double>(projectiles) / static_cast<double>(frames),
                          static_cast<double>(lost) / static_cast<double>(frames));
            stepKernel(kernel, kStretch, kernelMs);
        }
        state.ResumeTiming();
    }
    const double median = percentile(ms, 0.5), kernelMedian = percentile(kernelMs, 0.5);
    stage50XKernel.push_back(median / kernelMedian);
    const double n = static_cast<double>(frames);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["fps_at_cap"] = 1000 / median;
    state.counters["kernel_ms"] = kernelMedian;
    state.counters["x_kernel"] = median / kernelMedian;
    state.counters["frames_full"] = full;
    state.counters["enemy_cap"] = cap;
    state.counters["tanks"] = ai.plainList.size();
    state.counters["projectiles_avg"] = static_cast<double>(projectiles) / n;
    state.counters["units_lost_per_frame"] = static_cast<double>(lost) / n;
    state.counters["kernel_lost_per_frame"] =
        static_cast<double>(kernel.losses) / static_cast<double>(kernelMs.size());
    engine::Director::instance().reset();
    engine::TextureCache::instance().setRenderer(nullptr);
}
BENCHMARK(BM_Stage50Battle)
    ->Iterations(kFrames)
    ->Repetitions(bench::Goals::kMinRounds)
    ->Unit(benchmark::kMicrosecond);

// --- instructions under callgrind ---

// Under valgrind: the heavy battle's frames with collection on around each
// tick only.
int callgrindChild(int frames) {
    HeavyBattle battle;
    for (int i = 0; i < 60; ++i) {
        battle.refill();
        engine::Director::instance().tick(nullptr);
    }
    for (int i = 0; i < frames; ++i) {
        battle.refill();
#ifdef TA_HAVE_CALLGRIND
        CALLGRIND_TOGGLE_COLLECT;
#endif
        engine::Director::instance().tick(nullptr);
#ifdef TA_HAVE_CALLGRIND
        CALLGRIND_TOGGLE_COLLECT;
#endif
    }
    return 0;
}

bool onPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

void reportCallgrind(const char* self) {
    const std::string child =
        std::string(self) + " --callgrind-child " + std::to_string(kCallgrindFrames);
    const std::string valgrind = "valgrind --tool=callgrind --collect-atstart=no";
#ifndef TA_HAVE_CALLGRIND
    std::printf("instructions per frame: built without valgrind/callgrind.h\n");
    return;
#endif
    if (std::getenv("TA_BENCH_NO_CALLGRIND") || !onPath("valgrind")) {
        std::printf("instructions per frame: run  %s %s  and divide its total Ir by %d\n",
                    valgrind.c_str(), child.c_str(), kCallgrindFrames);
        return;
    }
    const auto out = std::filesystem::temp_directory_path() /
                     ("bench_battle_callgrind_" + std::to_string(::getpid()) + ".out");
    const std::string command =
        valgrind + " --callgrind-out-file=" + out.string() + " " + child + " > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        std::printf("instructions per frame: valgrind failed on  %s\n", command.c_str());
        return;
    }
    std::ifstream in(out);
    std::string line;
    long long total = -1;
    while (std::getline(in, line)) {
        if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) {
            total = std::atoll(line.c_str() + line.find(':') + 1);
        }
    }
    std::filesystem::remove(out);
    if (total < 0) {
        std::printf("instructions per frame: no total in callgrind's output\n");
        return;
    }
    std::printf("instructions per frame (callgrind, %d frames of BM_BattleFrame's battle): %lld\n",
                kCallgrindFrames, total / kCallgrindFrames);
}

}  // namespace

int main(int argc, char** argv) {
    bench::Goals goals(argc, argv);
    // Without the atlases no unit could be made and the battle would be empty.
    if (!std::filesystem::exists(std::filesystem::path(assetRoot()) / "img/battle.plist")) {
        std::fprintf(stderr, "bench_battle: no assets at '%s'; build them or set TA_ASSET_DIR\n",
                     assetRoot().c_str());
        return 2;
    }
    if (argc == 3 && std::strcmp(argv[1], "--callgrind-child") == 0) {
        const int rc = callgrindChild(std::max(1, std::atoi(argv[2])));
        removeStore();
        return rc;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    removeStore();
    reportCallgrind(argv[0]);
    if (!battleP99Ms.empty()) {
        // A time, so a figure to read rather than a goal to check.
        std::printf(
            "battle frame p99, median of %zu rounds: %.3f ms, %.2f%% of the %.1f ms frame\n",
            battleP99Ms.size(), bench::medianOf(battleP99Ms),
            100 * bench::medianOf(battleP99Ms) / kBudgetMs, kBudgetMs);
    }
    goals.atMost("battle frame median / reference kernel", battleXKernel, kKernelGoal);
    goals.atMost("stage 50 frame median / reference kernel", stage50XKernel, kStage50KernelGoal);
    return goals.exitStatus("bench_battle");
}
