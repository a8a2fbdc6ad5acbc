// Scene changes through a fade: entry and exit order, timing, and what is drawn.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"

namespace actiontest {
namespace {

using namespace engine;

using Log = std::vector<std::string>;

// A scene that writes its life-cycle calls to a shared log.
struct LoggedScene : Scene {
    LoggedScene(const char* name, Log* log) : name_(name), log_(log) {}
    void onEnter() override {
        // Each override writes its note before calling the base, so calls that the base sets off
        // are logged after their cause.
        note("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("entered");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("leaving");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Scene::cleanup();
    }
    void note(const char* what) { log_->push_back(name_ + "." + what); }

    std::string name_;
    Log* log_;
};

// Records the colour of every quad of the last frame.
struct QuadRecorder : NullRenderer {
    // Emptied at the start of a frame, not at its end, so a test can read the quads after tick
    // returns.
    void beginFrame(Color4B clear) override {
        NullRenderer::beginFrame(clear);
        quads.clear();
    }
    void fillQuad(const Vec2 corners[4], Color4B color) override {
        NullRenderer::fillQuad(corners, color);
        // Draw order is kept: a later colour lies on top of an earlier one.
        quads.push_back(color);
    }
    std::vector<Color4B> quads;
};

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};

class FadeTransition : public ::testing::Test {
  protected:
    void SetUp() override {
        director().startNewContext();
        a = makeAutoreleased<LoggedScene>("A", &log);
        b = makeAutoreleased<LoggedScene>("B", &log);
        a->addChild(ColorLayer::create(kRed));
        b->addChild(ColorLayer::create(kGreen));
        director().runWithScene(a.get());
        // A enters in this frame; clearing the log afterwards leaves just what the transition
        // causes.
        director().tick(nullptr);
        log.clear();
    }
    void TearDown() override {
        director().startNewContext();
        a.reset();
        b.reset();
    }
    static Director& director() { return Director::instance(); }

    // The scenes keep a bare pointer to this log. Declared before them, it is destroyed after
    // them.
    Log log;
    Ptr<LoggedScene> a, b;
    QuadRecorder renderer;
};

TEST_F(FadeTransition, SwitchesScenesInOrderAfterItsDuration) {
    // B's own action starts with B's entry, at the transition's start.
    b->runAction(DelayTime::create(0.6f));
    director().replaceScene(TransitionFade::create(0.3f, b.get()));
    director().tick(nullptr);
    // The first tick starts the fade: A is told it is leaving and B enters at once, while A.exit
    // and B.entered wait for the end.
    EXPECT_EQ(log, (Log{"A.leaving", "B.enter"}));
    EXPECT_TRUE(director().isInTransition());
    log.clear();

    int frames = 0;
    while (director().runningScene() != b.get() && frames < 100) {
        director().tick(nullptr);
        ++frames;
    }
    EXPECT_EQ(frames, 9);  // 0.3 s
    EXPECT_EQ(log, (Log{"A.exit", "A.cleanup", "B.entered"}));
    EXPECT_FALSE(director().isInTransition());
    EXPECT_TRUE(b->isRunning());
    EXPECT_FALSE(a->isRunning());

    int more = 0;
    while (b->numberOfRunningActions() > 0 && more < 100) {
        director().tick(nullptr);
        ++more;
    }
    // 0.6 s is 18 frames from B's entry: 9 under the fade and 9 after it. A pause or restart at
    // the hand-over would change the sum.
    EXPECT_EQ(frames + more, 18) << "B's 0.6 s ran on through the switch";
}

TEST_F(FadeTransition, OutgoingFadesToTheColourThenIncomingFadesFromIt) {
    director().replaceScene(TransitionFade::create(0.3f, b.get(), {0, 0, 255}));
    // This tick starts the transition, so drawn[n] below holds frame n + 1 of the fade.
    director().tick(&renderer);
    std::vector<std::vector<Color4B>> drawn;
    for (int frame = 1; frame <= 10; ++frame) {
        director().tick(&renderer);
        drawn.push_back(renderer.quads);
    }
    auto veil = [](uint8_t alpha) { return Color4B{0, 0, 255, alpha}; };
    // 4.5 frames a half: the colour rises over A, then falls over B.
    EXPECT_EQ(drawn[0], (std::vector<Color4B>{kRed, veil(57)}));
    // While rising, frame k has alpha 255 * k / 4.5: 56.7 for k = 1 and 226.7 for k = 4, both
    // rounded. While falling it is 255 * (9 - k) / 4.5, so frame 5 gives 227 again, now over B.
    EXPECT_EQ(drawn[3], (std::vector<Color4B>{kRed, veil(227)}));
    EXPECT_EQ(drawn[4], (std::vector<Color4B>{kGreen, veil(227)}));
    EXPECT_EQ(drawn[7], (std::vector<Color4B>{kGreen, veil(57)}));
    // At frame 9 alpha has reached 0 and no veil quad is drawn.
    EXPECT_EQ(drawn[8], (std::vector<Color4B>{kGreen}));
    EXPECT_EQ(drawn[9], (std::vector<Color4B>{kGreen}));
}

TEST_F(FadeTransition, CutShortItExitsBothScenes) {
    director().replaceScene(TransitionFade::create(0.3f, b.get()));
    director().tick(nullptr);
    director().tick(nullptr);
    log.clear();
    director().reset();
    // A was told it was leaving when the fade began, so that call is not repeated. B has entered
    // and goes through its full exit, without having had B.entered.
    EXPECT_EQ(log, (Log{"A.exit", "A.cleanup", "B.leaving", "B.exit", "B.cleanup"}));
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
}

TEST_F(FadeTransition, ReplacedWithinTheFrameItEndsTheHandedOverSceneExits) {
    Ptr<LoggedScene> c = makeAutoreleased<LoggedScene>("C", &log);
    // B asks for the next scene in the very frame the fade ends.
    b->runAction(Sequence::create(
        {DelayTime::create(0.3f), CallFunc::create([&] { director().replaceScene(c.get()); })}));
    director().replaceScene(TransitionFade::create(0.3f, b.get()));
    // Ten ticks: one to start the fade, nine to run it. B's delay counts from its entry, so its
    // callback comes due in the ninth, together with the end of the fade.
    for (int frame = 0; frame <= 9; ++frame) director().tick(nullptr);
    EXPECT_EQ(director().runningScene(), c.get());
    EXPECT_FALSE(b->isRunning());
    EXPECT_TRUE(c->isRunning());
    // B must exit once, though the hand-over and the next replacement meet in one frame.
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.exit"), 1);
}

}  // namespace
}  // namespace actiontest
