/*
 * Puts the process-wide singletons (director, texture cache, host, message box, remote switch)
 * into a known state before a test and detaches them from the fixture afterwards. What the game
 * sends outwards ends up in plain members that a test reads: reminders and quits in the host,
 * message boxes in notices, remote quits in quitFrames. A derived fixture calls this SetUp first
 * and this TearDown last, and may put its own host or renderer in place between them.
 */
#pragma once
// Shared set-up of the shell tests: an empty save store, the generated assets,
// a 640 x 960 software renderer, a host whose clock and network the test
// sets, and message boxes captured instead of shown. Frames run through the
// real director.

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Director.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "game/screens/home/AppShell.h"
#include "game/shell/AllValue.h"
#include "game/shell/RemoteSwitch.h"
#include "game/ui/Globals.h"
#include "game/ui/Util.h"
#include "game/ui/UtilHost.h"
#include "tests/unit/game/data/SaveFixture.h"

namespace shell_test {

// Answers from plain fields that a test may change at any time. Reminders and quits are recorded,
// not carried out.
class FakeHost : public UtilHost {
  public:
    bool network = true;
    double now = 1700000000.25;
    int quits = 0;
    std::vector<std::string> reminders;  // the delays asked for

    bool isNetReachable() override { return network; }
    double datetime() override { return now; }
    void startRemind(const std::string& seconds) override { reminders.push_back(seconds); }
    void quitGame() override { ++quits; }
};

struct Notice {
    std::string title, message;
};

class ShellFixture : public SaveFixture {
  protected:
    void SetUp() override {
        SaveFixture::SetUp();
        host = FakeHost();
        notices.clear();
        quitFrames.clear();
        engine::Director& director = engine::Director::instance();
        director.startNewContext();
        engine::AssetPaths::setRoot(TA_ASSET_DIR);
        renderer_ = engine::OffscreenRenderer::create(640, 960);
        // On failure this returns from SetUp alone; gtest then skips the test body but still runs
        // TearDown, where resetting an empty renderer_ does nothing.
        ASSERT_TRUE(renderer_);
        engine::TextureCache::instance().setRenderer(renderer_.get());
        director.setFrameSize({640, 960});
        director.setDesignSize({640, 960});
        AllValue::InitialAllValues();
        // Passed by address, so a later change to host.now or host.network shows at the next
        // question.
        Util::setHost(&host);
        engine::MessageBox::setPresenter([this](const std::string& title, const std::string& text) {
            notices.push_back({title, text});
        });
        // Notes the frame in which the quit was asked for and lets the test go on.
        RemoteSwitch::setQuitHandler([this] { quitFrames.push_back(frame()); });
        AppShell::setLaunchLanguage(std::nullopt);
        Globals::instance()->cleanWinStack();
    }

    void TearDown() override {
        // Comes first, while the renderer, the host and the handlers are still in place for
        // whatever ends with the old context.
        engine::Director::instance().startNewContext();
        Globals::instance()->cleanWinStack();
        renderer_.reset();
        engine::MessageBox::setPresenter({});
        RemoteSwitch::setQuitHandler({});
        RemoteSwitch::setHttpClient(nullptr);
        RemoteSwitch::setStatusUrl("");
        // The host is a member of the fixture, and the presenter and quit handler above capture
        // it; none of them may stay registered once it is destroyed.
        Util::setHost(nullptr);
        engine::AssetPaths::setRoot("assets");
    }

    static uint64_t frame() { return engine::Director::instance().frameCount(); }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::instance().tick(renderer_.get());
    }

    // Starts `scene` and runs the frame that shows it.
    void run(engine::Scene* scene) {
        engine::Director::instance().runWithScene(scene);
        tick();
    }

    // Can be null, which frameAsDrawn() allows for.
    static engine::Scene* running() { return engine::Director::instance().runningScene(); }

    // The running scene drawn as it stands, without running a frame.
    engine::Image frameAsDrawn() {
        renderer_->beginFrame({0, 0, 0, 255});
        if (running()) running()->visit(*renderer_, engine::RenderState{});
        renderer_->endFrame();
        engine::Image frame;
        // EXPECT and not ASSERT, because gtest's fatal checks can't be used in a function that
        // returns a value.
        EXPECT_TRUE(renderer_->readPixels(frame));
        return frame;
    }

    FakeHost host;
    std::vector<Notice> notices;
    std::vector<uint64_t> quitFrames;

  private:
    // Owned here; the texture cache and the director's tick are handed the bare pointer.
    std::unique_ptr<engine::OffscreenRenderer> renderer_;
};

}  // namespace shell_test
