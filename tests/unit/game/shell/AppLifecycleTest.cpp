// A phone's lifecycle as SDL reports it on Android, through the window host
// and main loop the Android start runs, with the shell bound the same way:
// going to the background and back reach AppShell, a lost rendering device
// is rebuilt with every texture and announced, and the back key is the
// engine's. The window is SDL's dummy video driver, so no display is needed.

#include <SDL.h>

#include <memory>

#include "ShellFixture.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/MainLoop.h"
#include "engine/core/NotificationCenter.h"
#include "game/data/Data.h"
#include "game/screens/home/MainMenuScene.h"

namespace shell_test {
namespace {

using engine::Image;

class AppLifecycleTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        window_ = engine::SdlWindow::create("phone", 640, 960);
        ASSERT_TRUE(window_);
        // The new window's own shown and hidden notices are not the test's.
        engine::HostEvent drained;
        while (window_->poll(drained)) {
        }
        engine::TextureCache::instance().setRenderer(window_->renderer());
        engine::Director& director = engine::Director::instance();
        director.runWithScene(app_.launch());
        loop_ = std::make_unique<engine::MainLoop>(*window_, director);
        // Frames follow a clock of the test's, so none waits for real time.
        loop_->setClock({[this] { return now_; }, [this](double until) { now_ = until; }});
        loop_->setLifecycle([this] { app_.toBackground(); }, [this] { app_.toForeground(); });
    }

    void TearDown() override {
        loop_.reset();
        engine::Director::instance().startNewContext();
        window_.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        ShellFixture::TearDown();
    }

    static void push(Uint32 type, SDL_Keycode key = SDLK_UNKNOWN) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) loop_->step();
    }

    Image frame() {
        Image pixels;
        window_->renderer()->readPixels(pixels);
        return pixels;
    }

    AppShell app_;
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::MainLoop> loop_;
    double now_ = 100;
};

TEST_F(AppLifecycleTest, BackgroundAndForegroundReachTheShell) {
    Data::SAVE(KEY_FIRST_BATTLE_DONE, "1");
    Data::SAVE(KEY_ENERGY, "40");
    Data::set_ENERGY_RESTORE_TIME(host.now);
    steps(3);

    // Android says both; the shell hears it once, and asks for the reminder.
    push(SDL_APP_WILLENTERBACKGROUND);
    push(SDL_APP_DIDENTERBACKGROUND);
    steps(1);
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    EXPECT_EQ(host.reminders.size(), 1u);

    host.now += 5 * 180;
    push(SDL_APP_WILLENTERFOREGROUND);
    push(SDL_APP_DIDENTERFOREGROUND);
    steps(1);
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    EXPECT_EQ(Data::LOAD(KEY_ENERGY), 45);  // what accrued meanwhile
}

TEST_F(AppLifecycleTest, ADeviceResetRemakesEveryTextureAndIsAnnounced) {
    int announced = 0;
    engine::NotificationCenter::instance().addObserver(this, engine::MainLoop::kDeviceRestored,
                                                       [&announced](engine::Ref*) { ++announced; });
    steps(60);  // the title has faded in and stands still
    const Image before = frame();
    ASSERT_FALSE(before.empty());

    push(SDL_RENDER_DEVICE_RESET);
    steps(1);
    const Image after = frame();
    engine::NotificationCenter::instance().removeAllObservers(this);

    EXPECT_EQ(announced, 1);
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    // The same picture from remade textures; lost ones would leave it dark.
    int differing = 0;
    for (int y = 0; y < before.height; y += 8) {
        for (int x = 0; x < before.width; x += 8)
            differing += after.pixel(x, y) != before.pixel(x, y);
    }
    EXPECT_LT(differing, (before.width / 8) * (before.height / 8) / 50);
}

TEST_F(AppLifecycleTest, TheBackKeyIsTheEnginesBackKey) {
    steps(3);
    auto* title = static_cast<MainMenuScene*>(running()->getChildByTag(MainMenuScene::kTag));
    ASSERT_NE(title, nullptr);
    push(SDL_KEYDOWN, SDLK_AC_BACK);
    steps(1);
    EXPECT_NE(title->getChildByTag(MainMenuScene::kQuitTipTag), nullptr);
}

}  // namespace
}  // namespace shell_test
