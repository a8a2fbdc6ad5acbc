// The engine's own frame cost, headless: a scene tree of 2,000 nodes updated
// and drawn (through the null renderer) each frame, and 500 nodes with timers.
// Each prints its cost per frame beside the 33.3 ms a frame may take: a time,
// so a figure to read; the benches that pass or fail hold ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Director;
using engine::Node;

constexpr double kFrameBudgetMs = 1000.0 / 30.0;

// Moves a little every frame and draws one quad, like a small sprite.
class Mover : public Node {
  public:
    void update(float dt) override {
        setRotation(rotation() + 90 * dt);
        setPosition(position().x + dt, position().y);
    }
    void draw(engine::Renderer& renderer, const engine::RenderState& state) override {
        const engine::AffineTransform& t = state.transform;
        engine::Vec2 corners[4] = {t.apply({0, 0}), t.apply({8, 0}), t.apply({8, 8}),
                                   t.apply({0, 8})};
        renderer.fillQuad(corners, {255, 255, 255, state.opacity});
    }
};

double worstFrameMs = 0;

// Runs one director tick per iteration and reports the mean frame time.
void runFrames(benchmark::State& state, engine::Scene* scene) {
    Director& director = Director::instance();
    director.runWithScene(scene);
    engine::NullRenderer renderer;
    director.tick(&renderer);  // enter the scene outside the timing
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) director.tick(&renderer);
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    double perFrame = ms / static_cast<double>(state.iterations());
    worstFrameMs = std::max(worstFrameMs, perFrame);
    state.counters["frame_ms"] = perFrame;
    state.counters["budget_ms"] = kFrameBudgetMs;
    state.counters["budget_used_%"] = 100 * perFrame / kFrameBudgetMs;
    state.counters["draws"] = renderer.drawCallCount();
    director.reset();
}

// 40 groups of 49 movers under the scene: 2,000 nodes with the groups.
void BM_NodeTree2000(benchmark::State& state) {
    Director::instance().reset();
    engine::Scene* scene = engine::Scene::create();
    int nodes = 0;
    for (int g = 0; g < 40; ++g, ++nodes) {
        Node* group = Node::create();
        group->setPosition(g * 16.0f, 100);
        scene->addChild(group, g % 3);
        for (int i = 0; i < 49; ++i, ++nodes) {
            auto* mover = engine::makeAutoreleased<Mover>();
            mover->setPosition(0, i * 16.0f);
            mover->setAnchorPoint({0.5f, 0.5f});
            group->addChild(mover, i % 5 - 2);
            mover->scheduleUpdate();
        }
    }
    state.SetLabel(std::to_string(nodes) + " nodes");
    runFrames(state, scene);
}
BENCHMARK(BM_NodeTree2000)->Unit(benchmark::kMicrosecond);

// 500 nodes, each with a timer every frame, one every 0.1 s and one every second.
void BM_Timers500(benchmark::State& state) {
    Director::instance().reset();
    engine::Scene* scene = engine::Scene::create();
    static int fired = 0;
    for (int i = 0; i < 500; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        node->schedule(
            "frame", [](float) { ++fired; }, 0);
        node->schedule(
            "tenth", [](float) { ++fired; }, 0.1f);
        node->schedule(
            "second", [](float) { ++fired; }, 1.0f, engine::Scheduler::kRepeatForever, i * 0.002f);
    }
    state.SetLabel("500 targets, 1500 timers");
    runFrames(state, scene);
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_Timers500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf(
        "engine frame, the dearer of 2,000 nodes and 1,500 timers: %.3f ms, %.2f%% of the "
        "%.1f ms frame\n",
        worstFrameMs, 100 * worstFrameMs / kFrameBudgetMs, kFrameBudgetMs);
    return 0;
}
