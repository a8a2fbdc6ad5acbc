// Entry point of the desktop program: parses the flags, opens the window (or
// an offscreen frame when headless), the audio and the host services, and runs
// the game.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/backend/null/NullRenderer.h"
#include "engine/backend/sdl/MixRecorder.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlHostWindow.h"
#include "engine/backend/sdl/SdlMessageBox.h"
#include "engine/base/Log.h"
#include "engine/core/HeadlessWindow.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FilePaths.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/TextureCache.h"
#include "game/battle/BattleLog.h"
#include "game/battle/BattleSpeed.h"
#include "game/screens/home/AppShell.h"
#include "game/shell/RemoteSwitch.h"
#include "game/ui/Util.h"
#include "host/desktop/CampaignPlayer.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DataFolder.h"
#include "host/desktop/DesktopUtilHost.h"
#include "host/desktop/Program.h"
#include "host/desktop/QuitSignals.h"
#include "host/desktop/RunReport.h"
#include "host/desktop/WindowPlacement.h"

namespace {

// Pictures decode into blocks of megabytes that live only until their texture
// exists. Left to itself glibc raises its mmap threshold to the largest block
// freed, so later pictures land in the heap and their pages stay with the
// process after they are freed; held low, every large block goes back to the
// system as soon as it is freed.
void returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

// A headless window whose every frame shown also mixes that frame's sound into a recording.
class RecordingWindow : public engine::HeadlessWindow {
  public:
    RecordingWindow(engine::Renderer* renderer, engine::MixRecorder& recorder)
        : HeadlessWindow(renderer), recorder_(recorder) {}
    void present() override {
        HeadlessWindow::present();
        recorder_.advance(kFramesPerShown);
    }

  private:
    static constexpr size_t kFramesPerShown = engine::MixBus::kRate / 60;
    engine::MixRecorder& recorder_;
};

int runHeadless(const host::CommandLine& options, host::ProgramHooks hooks) {
    // Pixels cost time: draw for real only when a screenshot is asked for.
    std::unique_ptr<engine::Renderer> renderer;
    if (host::needsPixels(options)) {
        renderer = engine::OffscreenRenderer::create(static_cast<int>(options.frameSize.width),
                                                     static_cast<int>(options.frameSize.height));
        if (!renderer) {
            std::cerr << "tankascent: cannot create the offscreen frame\n";
            return 2;
        }
    } else {
        renderer = std::make_unique<engine::NullRenderer>();
    }
    engine::Renderer* frame = renderer.get();
    hooks.framePng = [frame](std::string& png) { return frame->encodePng(png); };
    engine::TextureCache::instance().setRenderer(frame);
    std::unique_ptr<engine::HeadlessWindow> window;
    engine::MixRecorder* recorder = nullptr;
    if (!options.recordAudioPath.empty()) {
        auto owned = std::make_unique<engine::MixRecorder>(
            options.recordAudioPath,
            [](const std::string& name) { return engine::AssetPaths::resolve(name); });
        if (std::string error; !owned->ready(error)) {
            std::cerr << "tankascent: " << host::oneLine(error) << '\n';
            return 2;
        }
        recorder = owned.get();
        window = std::make_unique<RecordingWindow>(frame, *recorder);
        engine::Audio::setShared(std::move(owned));
    } else {
        window = std::make_unique<engine::HeadlessWindow>(frame);
    }
    window->setDrawsOnlyWhenAsked(!options.drawEveryFrame && !options.overdraw);
    int status = host::runProgram(options, *window, hooks, std::cerr);
    if (recorder && !recorder->finish() && status == 0) {
        std::cerr << "tankascent: cannot finish the recording '"
                  << host::oneLine(options.recordAudioPath) << "'\n";
        status = 2;
    }
    engine::Audio::setShared(nullptr);
    engine::TextureCache::instance().setRenderer(nullptr);
    return status;
}

int runInWindow(host::CommandLine options, host::ProgramHooks hooks) {
    // The window opens where the last one closed, unless a size was asked
    // for, as far as that fits the display; a first one fits itself to it.
    const std::string placeFile = host::windowPlaceFile(options.dataDir);
    engine::WindowRequest request;
    request.design = hooks.designSize(options.frameSize);
    if (options.frameSizeGiven) {
        request.exactSize = options.frameSize;
    } else {
        request.remembered = host::loadWindowPlace(placeFile);
    }
    request.iconFile = host::windowIconFile(engine::AssetPaths::root());
    bool noDisplay = false;
    auto sdlWindow = engine::SdlWindow::open("Tank Ascent", request, &noDisplay);
    if (!sdlWindow) {
        std::cerr << (noDisplay
                          ? "tankascent: no display; use --headless\n"
                          : "tankascent: cannot open a window (no display?); try --headless\n");
        return 2;
    }
    options.frameSize = sdlWindow->drawableSize();
    engine::SdlHostWindow window(std::move(sdlWindow));
    engine::Renderer* frame = window.renderer();
    hooks.framePng = [frame](std::string& png) { return frame->encodePng(png); };
    engine::TextureCache::instance().setRenderer(frame);
    engine::Audio::setShared(std::make_unique<engine::SdlAudio>(
        [](const std::string& name) { return engine::AssetPaths::resolve(name); }));
    engine::SdlMessageBox::install(window.window().sdlWindow());

    int status = host::runProgram(options, window, hooks, std::cerr);
    host::saveWindowPlace(placeFile, window.window().placeToRemember());

    engine::SdlMessageBox::uninstall();
    engine::Audio::setShared(nullptr);
    engine::TextureCache::instance().setRenderer(nullptr);
    return status;
}

// The assets beside the binary (or in the build tree), else those of the
// install prefix; never a folder named "assets" wherever the game was started.
bool useGameAssets(std::string& error) {
    const std::string exe = engine::FilePaths::executablePath();
    std::string root = engine::FilePaths::findAssetRoot(exe);
    std::error_code ec;
    if (root.empty() && std::filesystem::is_directory(TA_INSTALLED_ASSETS, ec))
        root = TA_INSTALLED_ASSETS;
    if (root.empty()) {
        error = "cannot find the game's assets beside " + (exe.empty() ? "the program" : exe) +
                " or in " + TA_INSTALLED_ASSETS;
        return false;
    }
    engine::AssetPaths::setRoot(root);
    return true;
}

std::optional<Lan_Type> languageFlag(const std::string& flag) {
    if (flag == "zh") return LAN_CHINESE;
    if (flag == "en") return LAN_ENGLISH;
    return std::nullopt;
}

// Each battle of the run, the one still running included.
void addBattlesToReport(host::RunReport& report) {
    report.addSection("battles", [] {
        nlohmann::json battles = nlohmann::json::array();
        for (const BattleReport& b : BattleLog::all()) {
            battles.push_back({{"stage", b.stage},
                               {"outcome", b.outcome},
                               {"frames", b.frames},
                               {"kills", b.kills},
                               {"losses", b.losses},
                               {"wavesBegun", b.wavesBegun},
                               {"enemiesCreated", b.enemiesCreated},
                               {"bossCreated", b.bossCreated},
                               {"gold", b.gold},
                               {"peak",
                                {{"plainList", b.peakPlains},
                                 {"enemyList", b.peakEnemies},
                                 {"bulletList", b.peakBullets},
                                 {"makerList", b.peakMakers},
                                 {"effectList", b.peakEffects},
                                 {"bombList", b.peakBombs}}}});
        }
        return battles;
    });
}

}  // namespace

int main(int argc, char** argv) {
    returnLargeBlocksWhenFreed();
    host::ParsedCommandLine parsed = host::parseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::cerr << "tankascent: " << host::oneLine(parsed.error) << '\n';
        return 2;
    }
    host::CommandLine& options = parsed.options;
    if (options.help) {
        std::cout << host::usage();
        return 0;
    }
    if (options.version) {
        std::cout << host::versionLine() << '\n';
        return 0;
    }

    // Before the window: SDL then leaves these handlers in place.
    host::QuitSignals::install();
    // Read once, before anything looks at it: a pipe cannot be read again.
    if (std::string error; !host::loadScript(options, error)) {
        std::cerr << "tankascent: " << host::oneLine(error) << '\n';
        return 2;
    }

    if (std::string error; !useGameAssets(error)) {
        std::cerr << "tankascent: " << host::oneLine(error) << '\n';
        return 2;
    }
    AppShell::setLaunchLanguage(languageFlag(options.language));
    RemoteSwitch::setStatusUrl(options.statusUrl);
    BattleSpeed::setRunSpeed(options.speed);

    AppShell app;
    std::unique_ptr<host::DesktopUtilHost> utilHost;
    host::ProgramHooks hooks;
    hooks.designSize = AppShell::designSizeFor;
    hooks.firstScene = [&app, stage = options.stage] {
        return stage > 0 ? app.launchIntoStage(stage) : app.launch();
    };
    hooks.extendReport = addBattlesToReport;
    hooks.toBackground = [&app] { app.toBackground(); };
    hooks.toForeground = [&app] { app.toForeground(); };
    hooks.lostFocus = [&app] { app.lostFocus(); };
    std::optional<host::CampaignPlayer> campaign;
    if (options.campaign) campaign.emplace(options.campaignTo);
    hooks.campaign = campaign ? &*campaign : nullptr;
    hooks.openDataFolder = [&utilHost, &campaign](const std::string& dataDir, std::string& error) {
        if (campaign && host::holdsSave(dataDir)) {
            error = "--campaign starts from a fresh save, and " + dataDir + " holds one";
            return false;
        }
        if (!host::openDataFolder(dataDir, error)) return false;
        utilHost = std::make_unique<host::DesktopUtilHost>(engine::FilePaths::shared().stateDir());
        if (campaign) utilHost->setClock([&campaign] { return campaign->now(); });
        Util::setHost(utilHost.get());
        return true;
    };

    // The window and the audio say what they found before the data folder opens.
    engine::holdLogLinesForFile();
    int status = options.headless ? runHeadless(options, hooks) : runInWindow(options, hooks);
    Util::setHost(nullptr);
    return host::QuitSignals::exitStatus(status);
}
