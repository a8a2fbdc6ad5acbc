#include "engine/core/MainLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/FrameInput.h"
#include "engine/core/FrameTiming.h"
#include "engine/core/HeadlessWindow.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Director;
using engine::HeadlessWindow;
using engine::HostEvent;
using engine::MainLoop;
using engine::Ptr;
using engine::Vec2;
using Type = HostEvent::Type;

constexpr double kFrame = 1.0 / 30.0;

HostEvent event(Type type, Vec2 pixel = {}) {
    HostEvent e;
    e.type = type;
    e.position = pixel;
    return e;
}

// Records what reaches it, with the frame it arrived in.
struct Probe : engine::Layer {
    bool touchBegan(const engine::Touch& t) override {
        downs.push_back(t.location);
        return true;
    }
    void backKeyPressed() override { backAt.push_back(Director::instance().frameCount()); }
    void update(float dt) override {
        ++updates;
        if (onUpdate) onUpdate();
        if (updates == endAtUpdate) Director::instance().end();
    }
    std::vector<Vec2> downs;
    std::vector<uint64_t> backAt;
    int updates = 0;
    int endAtUpdate = -1;
    std::function<void()> onUpdate;
};

struct PacedWindow : HeadlessWindow {
    bool paced() const override { return true; }
};

class MainLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        director.startNewContext();
        director.setFrameSize({640, 960});
        director.setDesignSize({640, 960});
        Ptr<engine::Scene> scene = engine::Scene::create();
        probe = Ptr<Probe>::adopt(new Probe);
        probe->setTouchEnabled(true);
        probe->setBackKeyEnabled(true);
        probe->scheduleUpdate();
        scene->addChild(probe.get());
        director.runWithScene(scene.get());
    }
    void TearDown() override { director.startNewContext(); }

    // A clock that only moves when the loop sleeps or a frame "works".
    MainLoop::Clock fakeClock() {
        return {[this] { return now; },
                [this](double until) {
                    ++sleeps;
                    if (until > now) now = until;
                }};
    }

    Director& director = Director::instance();
    Ptr<Probe> probe;
    double now = 100;
    int sleeps = 0;
};

TEST_F(MainLoopTest, EndsAtTheFrameLimitOrWhenTheGameEndsIt) {
    engine::NullRenderer renderer;
    HeadlessWindow window(&renderer);
    MainLoop limited(window);
    limited.setFrameLimit(90);
    EXPECT_EQ(limited.run(), 90u);
    EXPECT_EQ(renderer.framesDrawn(), 90);
    EXPECT_EQ(window.framesPresented(), 90);

    probe->endAtUpdate = probe->updates + 7;
    MainLoop unlimited(window);
    EXPECT_EQ(unlimited.run(), 7u);  // end() lets its own frame finish
}

// Asks for frames 3 and 7 to be drawn, and notes which frames were.
struct ShotInput : engine::FrameInput {
    explicit ShotInput(const engine::NullRenderer& r) : renderer(r) {}
    bool poll(uint64_t, HostEvent&) override { return false; }
    bool wantsDrawn(uint64_t frame) const override { return frame == 3 || frame == 7; }
    void frameDrawn(uint64_t frame) override { drawnSoFar.push_back(renderer.framesDrawn()); }
    const engine::NullRenderer& renderer;
    std::vector<int> drawnSoFar;
};

TEST_F(MainLoopTest, AWindowNobodyWatchesDrawsOnlyTheFramesAskedFor) {
    for (bool onlyWhenAsked : {false, true}) {
        engine::NullRenderer renderer;
        HeadlessWindow window(&renderer);
        window.setDrawsOnlyWhenAsked(onlyWhenAsked);
        ShotInput input(renderer);
        MainLoop loop(window);
        loop.setInput(&input);
        loop.setFrameLimit(10);
        EXPECT_EQ(loop.run(), 10u);
        EXPECT_EQ(window.framesPresented(), 10);
        if (onlyWhenAsked) {
            EXPECT_EQ(input.drawnSoFar, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2}));
        } else {
            EXPECT_EQ(renderer.framesDrawn(), 10);
        }
    }
}

TEST_F(MainLoopTest, AQuitEventEndsTheLoopBeforeItsFrame) {
    HeadlessWindow window;
    window.queue({});
    window.queue({});
    window.queue({event(Type::Quit)});
    MainLoop loop(window);
    loop.setFrameLimit(50);
    EXPECT_EQ(loop.run(), 2u);
}

TEST_F(MainLoopTest, InTheBackgroundNoFrameRunsButEventsArePolled) {
    HeadlessWindow window;
    window.queue({});
    window.queue({event(Type::Background)});
    window.queue({event(Type::Back)});
    window.queue({});
    window.queue({event(Type::Foreground)});
    MainLoop loop(window);
    loop.setClock(fakeClock());
    loop.setFrameLimit(4);
    EXPECT_EQ(loop.run(), 4u);
    // Frame 0 ran (the scene entered), then three passes in the background, then
    // frames 1 to 3.
    EXPECT_EQ(probe->backAt, (std::vector<uint64_t>{1}));
    EXPECT_EQ(probe->updates, 3);
    // The first background pass polls at once, the next two wait a frame each
    // instead of spinning.
    EXPECT_EQ(sleeps, 2);
    EXPECT_NEAR(now, 100 + 2 * kFrame, 1e-6);
}

// Records which input clock it was asked at.
struct RecordingInput : engine::FrameInput {
    bool poll(uint64_t frame, HostEvent&) override {
        asked.push_back({frame, Director::instance().frameCount()});
        return false;
    }
    std::vector<std::pair<uint64_t, uint64_t>> asked;  // (frame asked, steps run then)
};

TEST_F(MainLoopTest, FastForwardRunsWholeStepsAndAsksStepInputBeforeEach) {
    engine::NullRenderer renderer;
    HeadlessWindow window(&renderer);
    RecordingInput shown, steps;
    MainLoop loop(window);
    loop.setInput(&shown);
    loop.setStepInput(&steps);
    loop.setFrameLimit(3);
    director.tick(nullptr);  // the scene enters
    director.setStepsPerFrame(4);
    const int before = probe->updates;
    const uint64_t stepsBefore = director.frameCount();
    EXPECT_EQ(loop.run(), 3u);
    EXPECT_EQ(probe->updates - before, 12);
    EXPECT_EQ(renderer.framesDrawn(), 3);
    EXPECT_EQ(loop.stepsRun(), 12u);
    EXPECT_EQ(director.frameCount(), stepsBefore + 12);
    // Replayed input sees shown frames; step input every step, just before it.
    ASSERT_EQ(shown.asked.size(), 3u);
    EXPECT_EQ(shown.asked[2].first, 2u);
    ASSERT_EQ(steps.asked.size(), 12u);
    for (uint64_t i = 0; i < 12; ++i) {
        EXPECT_EQ(steps.asked[i].first, i);
        EXPECT_EQ(steps.asked[i].second, stepsBefore + i);
    }

    // A game that ends mid-frame ends there, and the frame is still shown.
    probe->endAtUpdate = probe->updates + 2;
    MainLoop ending(window);
    EXPECT_EQ(ending.run(), 1u);
    EXPECT_EQ(probe->endAtUpdate, probe->updates);
    EXPECT_EQ(renderer.framesDrawn(), 4);
}

// A script's way back from the background comes when it is due: its frames go
// on counting while no frame runs.
TEST_F(MainLoopTest, ReplayedInputCountsOnInTheBackground) {
    struct Script : engine::FrameInput {
        bool poll(uint64_t frame, HostEvent& e) override {
            if (frame != 1 && frame != 4) return false;
            if (frame == done) return false;
            done = frame;
            e = event(frame == 1 ? Type::Background : Type::Foreground);
            return true;
        }
        uint64_t done = 0;
    } script;
    HeadlessWindow window;
    MainLoop loop(window);
    loop.setClock(fakeClock());
    loop.setInput(&script);
    loop.setFrameLimit(3);
    EXPECT_EQ(loop.run(), 3u);
    EXPECT_EQ(script.done, 4u);
    EXPECT_EQ(loop.inputFrame(), 6u);  // three frames run, three passes in the background
}

TEST_F(MainLoopTest, PacedFramesFollowTheClockAndAStallIsNotCaughtUp) {
    PacedWindow window;
    MainLoop loop(window);
    loop.setClock(fakeClock());
    std::vector<double> starts;
    for (int i = 0; i < 12; ++i) {
        loop.step();
        starts.push_back(now);
        now += i == 5 ? 1.0 : 0.004;  // frame 5 stalls for a second
    }
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(starts[i] - starts[i - 1], kFrame, 1e-6) << i;
    // After the stall the next frame starts at once and the rest keep the pace,
    // instead of thirty frames back to back to make up the second.
    EXPECT_NEAR(starts[6] - starts[5], 1.0, 1e-6);
    for (int i = 7; i < 12; ++i) EXPECT_NEAR(starts[i] - starts[i - 1], kFrame, 1e-6) << i;
}

TEST_F(MainLoopTest, APacedLoopTimesEachFramesWorkAndThePresentToPresentInterval) {
    PacedWindow window;
    MainLoop loop(window);
    loop.setClock(fakeClock());
    engine::FrameTiming timing;
    loop.setFrameTiming(&timing);
    // Each update works 5 ms on the clock; frame 6 works 50 ms and so is shown
    // late, and frame 7 is shown on its own deadline again.
    probe->onUpdate = [this] { now += probe->updates == 6 ? 0.050 : 0.005; };
    for (int i = 0; i < 10; ++i) loop.step();
    EXPECT_EQ(timing.frames(), 10u);
    const auto work = timing.work();
    EXPECT_NEAR(work.medianMs, 5, 1e-6);
    EXPECT_NEAR(work.maxMs, 50, 1e-6);
    const auto shown = timing.presentToPresent();
    // The interval is a float: within 1e-4 ms of a thirtieth.
    EXPECT_NEAR(shown.medianMs, 1000 * kFrame, 1e-4);
    EXPECT_NEAR(shown.maxMs, 50, 1e-4);  // the slow frame
    EXPECT_NEAR(shown.p95Ms, 50, 1e-4);
}

TEST(FrameTiming, SummariesAreNearestRankPercentiles) {
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);
    struct Case {
        std::vector<double> ms;
        double median, p95, p99, max;
    };
    const Case cases[] = {
        {{}, 0, 0, 0, 0},
        {{7}, 7, 7, 7, 7},
        {{1, 2, 3, 40}, 2, 40, 40, 40},
        {hundred, 50, 95, 99, 100},
    };
    for (const Case& c : cases) {
        const auto s = engine::FrameTiming::summarize(c.ms);
        EXPECT_EQ(s.medianMs, c.median) << c.ms.size();
        EXPECT_EQ(s.p95Ms, c.p95) << c.ms.size();
        EXPECT_EQ(s.p99Ms, c.p99) << c.ms.size();
        EXPECT_EQ(s.maxMs, c.max) << c.ms.size();
    }
}

struct MappingCase {
    engine::Size frame;
    Vec2 pixel;
    Vec2 design;
};

TEST_F(MainLoopTest, WindowTouchesInPixelsReachHandlersInLetterboxedDesignPoints) {
    // 1080x1920 shows 640x960 at scale 1.6875: 1620 pixels high, 150 of border
    // above and below.
    const MappingCase cases[] = {
        {{640, 960}, {0, 0}, {0, 960}},
        {{640, 960}, {100, 900}, {100, 60}},
        {{1080, 1920}, {540, 960}, {320, 480}},
        {{1080, 1920}, {0, 150}, {0, 960}},
        {{1080, 1920}, {1080, 1770}, {640, 0}},
        {{1080, 1920}, {540, 100}, {320, 960 + 50 / 1.6875f}},  // in the top border
    };
    for (const MappingCase& c : cases) {
        director.setFrameSize(c.frame);
        probe->downs.clear();
        HeadlessWindow window;
        window.queue({});  // the scene enters during the first frame
        window.queue({event(Type::TouchDown, c.pixel), event(Type::TouchUp, c.pixel)});
        MainLoop loop(window);
        loop.setFrameLimit(3);
        loop.run();
        ASSERT_EQ(probe->downs.size(), 1u);
        EXPECT_NEAR(probe->downs[0].x, c.design.x, 1e-3) << c.frame.width;
        EXPECT_NEAR(probe->downs[0].y, c.design.y, 1e-3) << c.frame.width;
    }
}

}  // namespace
