#include "host/web/WebGame.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlMessageBox.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/MainLoop.h"
#include "engine/platform/Audio.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "game/battle/BattleSpeed.h"
#include "game/screens/home/AppShell.h"
#include "game/shell/RemoteSwitch.h"
#include "game/ui/Util.h"
#include "host/web/PageCalls.h"
#include "host/web/WebPacer.h"
#include "host/web/WebSave.h"
#include "host/web/WebUtilHost.h"
#include "host/web/WebWindow.h"

// The maintenance switch's server is a setting of the build; none by default.
#ifndef TA_STATUS_URL
#define TA_STATUS_URL ""
#endif

namespace host {

namespace {

// Where the page's preloaded files are (the packed assets folder).
constexpr const char* kAssetRoot = "/assets";
// The canvas takes the page's size; this only seeds SDL's window.
constexpr int kRequestedWidth = 640;
constexpr int kRequestedHeight = 960;

// The page's clock: the loop never sleeps in a browser, the pacer keeps time.
engine::MainLoop::Clock pageClock() {
    return {[] { return emscripten_get_now() / 1000.0; }, [](double) {}};
}

// Everything the browser's calls reach after main() has returned.
struct Page {
    explicit Page(std::unique_ptr<engine::SdlWindow> sdlWindow)
        : window(std::move(sdlWindow)),
          loop(window, engine::Director::instance()),
          pacer(engine::Director::instance().frameInterval()) {}

    WebWindow window;
    engine::MainLoop loop;
    WebPacer pacer;
    WebSave save;
    WebUtilHost util;
    AppShell app;
    bool over = false;
};

Page* page = nullptr;

void seedRandomSources() {
    std::random_device device;
    const uint64_t seed = (uint64_t{device()} << 32) | device();
    engine::Random::game().setSeed(seed);
    engine::Random::visual().setSeed(~seed);
}

// The game asked to quit: the save is kept and the page says the game is over.
void endGame() {
    page->over = true;
    emscripten_cancel_main_loop();
    page->save.flushNow();
    engine::Audio::shared().pauseMusic();
    engine::Audio::shared().pauseAllEffects();
    ta_game_ended();
}

void reportToThePage() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    ta_show_the_page(static_cast<double>(page->loop.framesRun()),
                     scene ? scene->name().c_str() : "");
}

void runAnimationFrame() {
    if (page->over || !page->pacer.due(emscripten_get_now() / 1000.0)) return;
    const bool going = page->loop.step();
    page->save.mirrorIfWritten();
    reportToThePage();
    if (!going) endGame();
}

}  // namespace

int runWebGame(const WebLaunch& launch) {
    engine::AssetPaths::setRoot(kAssetRoot);
    AppShell::setLaunchLanguage(launch.language);
    RemoteSwitch::setStatusUrl(TA_STATUS_URL);
    BattleSpeed::setRunSpeed(launch.speed);

    engine::Director& director = engine::Director::instance();
    director.reset();
    auto sdlWindow = engine::SdlWindow::create("Tank Ascent", kRequestedWidth, kRequestedHeight);
    if (!sdlWindow) return EXIT_FAILURE;
    page = new Page(std::move(sdlWindow));
    page->save.open();
    Util::setHost(&page->util);
    engine::TextureCache::instance().setRenderer(page->window.renderer());
    engine::Audio::setShared(std::make_unique<engine::SdlAudio>(
        [](const std::string& name) { return engine::AssetPaths::resolve(name); }));
    engine::SdlMessageBox::install(page->window.window().sdlWindow());
    seedRandomSources();

    director.runWithScene(launch.stage > 0 ? page->app.launchIntoStage(launch.stage)
                                           : page->app.launch());
    page->loop.setClock(pageClock());
    page->loop.setLifecycle([] { page->app.toBackground(); }, [] { page->app.toForeground(); });
    // After SDL's own listeners, so that the window's hidden event is already
    // waiting when the loop is run for it.
    ta_listen_to_the_page();
    ta_game_started();
    // Through the browser's animation frames; main() does not return.
    emscripten_set_main_loop(runAnimationFrame, 0, 1);
    return EXIT_SUCCESS;
}

void webPageHidden() {
    if (!page || page->over) return;
    page->loop.step();
    page->save.flushNow();
}

void webPageLeaving() {
    if (!page || page->over) return;
    page->save.flushNow();
}

}  // namespace host
